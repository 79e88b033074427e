// The coupon panel: a field for the code and a send button. The code goes to the backend
// (one at a time: a press while a reply is outstanding does nothing); a redeemed coupon pays
// by its worth, `GET_COUPON` for 1 to 3 and that many gems for any other worth up to the
// cap; a refusal, or a worth that does not read, shows "ERROR : None" with the fail sound.
#pragma once
#include <map>
#include <string>

#include "data/scene_singleton.h"
#include "data/state_main.h"
#include "online/coupon/Coupon_Grants_Standin.h"
#include "platform/engine/ref.h"

namespace eh {
class Label;
class TextField;
}  // namespace eh

class Coupon_Quillmoth : public SceneSingleton<Coupon_Quillmoth> {
public:
    eh::Ref<eh::TextField> Input_UIINPUT;
    eh::Ref<eh::Label> Label_Text_Coupon;  // not written
    std::string getdata;

    // ++++ added by this project beside the named fields
    int Coupon_Max_Count = 100000;  // the largest worth granted
    eh::Ref<eh::Label> Label_Waiting;  // shown while a reply is outstanding

    // The field's placeholder, a text of the language table.
    int Placeholder_Text_Id = 2305;

    const eh::MessageTable* messages() const override;
    void start() override;
    void update() override;
    void on_destroy() override;

    void toinput_coupon();
    void CouponSucceed(const std::map<std::string, std::string>& reply);
    void CouponFailed(const std::string& reason);
    void Reset_Text();

    // ++++ added by this project beside the named operations
    // The worth of a reply's "item_count" text: the digits between one wrapping quote on
    // each side, from 1 to `cap`; 0 for anything else.
    static int Parse_Count(const std::string& text, int cap);
    // The backend's reply came (granted or not): another code may be sent.
    void Reply_Arrived() { waiting_ = false; }
    bool Waiting() const { return waiting_; }

    // The field and its button are bound and the stand-in grants installed when no shop
    // grants are.
    void Bind_Field(eh::TextField* field);

protected:
    void on_awake() override;

private:
    bool waiting_ = false;
    Coupon_Grants_Standin standin_;
    // While the field has the focus the game's other keys and buttons wait.
    State_Main::Gate_Hold typing_;
};
