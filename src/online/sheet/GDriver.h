// The start scene's script: asks the sheet for the promotion slots and the event rows,
// shows one other game's promotion picture with its store link while the scene waits,
// writes this game's event switches and notice into the preferences ("EVENT1", "EVENT3",
// "NOTICE1") and goes on to the next scene: 2 s after the first start of the game (nothing
// downloaded), otherwise at the latest 6.5 s after the start.
#pragma once
#include <array>
#include <string>

#include "online/online_hosts.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace eh {
class GameObject;
class Image;
}  // namespace eh
class GoSheets;

class GDriver : public eh::Component {
public:
    struct EventClass {
        std::string APP_ID_ = "NULL";
        std::string EVENT1 = "NULL";
        std::string EVENT3 = "NULL";
        std::string ACTIVE = "TRUE";
    };
    static constexpr int kSlots = 5;
    static constexpr int kEvents = 100;

    // ---- set by the scene
    std::string APPID;
    std::string URL_GSHEET;
    bool Portrait = false;
    eh::Ref<eh::GameObject> AD_OB;
    eh::Ref<eh::Image> Img_Texture;
    eh::Ref<GoSheets> sheets;
    std::string NextScene;
    std::string URL_GSHEET_IOS;  // not used

    // ---- working fields
    std::array<std::string, kSlots> APP_ID, URL_IMG_P, URL_IMG_L, URL_STORE;
    std::array<EventClass, kEvents> EVENT;
    int randnum = 0;
    int MoveNumber = 20;

    // ++++ added by this project beside the named fields
    Online_Hosts Hosts;  // the sheet's host, the links the promotion may open, the caps

    void start() override;
    void update() override;
    const eh::MessageTable* messages() const override;

    void OnCheck(const std::string& url, int column, int row, const std::string& value);
    void SelectAds();
    void CheckEvent();
    void NextGo(float seconds);
    void NextSceneGo();
    void OpenURL();
    void ToX();

    // ++++ added by this project beside the named operations
    // The sheet's export address on the sheet host.
    std::string Sheet_Address() const;

private:
    eh::Routine After(float seconds);
    eh::Routine Leave();
    eh::Routine Show_Picture(std::string url);
    void Ask(int column, int row);
    bool left_ = false;
};
