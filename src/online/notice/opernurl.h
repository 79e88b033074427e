// The notice screen of the way in: fetches the notice document from the file store, picks
// one of its six pictures at random and shows it; a tap on the picture opens its link (an
// allowed https link only), the close button goes on. Any failed request goes on at once;
// otherwise the next scene comes 15 s after the start. It also sets the game's language
// from the system language, when none is stored yet.
#pragma once
#include <string>

#include "online/online_hosts.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace eh {
class Image;
}

class opernurl : public eh::Component {
public:
    // ---- set by the scene
    bool Android_Game = true;
    std::string server_get;
    std::string server_get_ios;
    eh::Ref<eh::Image> uitexture;
    std::string NEXTSCENE;

    // ---- working fields
    int lang = 0;
    std::string severin;
    std::string uuid_img;
    std::string url_game;

    // ++++ added by this project beside the named fields
    Online_Hosts Hosts;  // the file store, the links a tap may open, the caps
    float Auto_Seconds = 15;

    void start() override;
    const eh::MessageTable* messages() const override;

    void CheckLanguage();
    void intoad();
    void exitbtn();

private:
    eh::Routine Auto_Next();
    eh::Routine Fetch();
    void Go_Next();
    bool left_ = false;
};
