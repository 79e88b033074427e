// The lobby's event banner: when the lobby starts it reads the event switch and the notice
// the start scene stored ("EVENT1", "NOTICE1"), turns on the matching bonus of `Event_Main`
// (1 double drops, 2 double gold, 3 double experience; any other non-zero switch shows the
// banner without a bonus) and, for every hero from level 2, the material event (material 81
// drops in fights). The banner opens and closes by its two buttons; its state is kept in
// "EVENT_OPENCLOSE". The flags stay in `Event_Main`, which outlives the scene, so the battle
// reads them too.
#pragma once
#include <array>
#include <string>

#include "data/scene_singleton.h"
#include "platform/engine/ref.h"

namespace eh {
class GameObject;
class Label;
class Sprite;
}  // namespace eh
class Screen;

class Lobby_Event : public SceneSingleton<Lobby_Event> {
public:
    static constexpr const char* kScreen = "Lobby_Event";

    std::array<eh::Ref<eh::GameObject>, 2> OB_EVENT_1;
    std::array<eh::Ref<eh::Label>, 2> Label_Event_1;  // 0 two lines, 1 one line
    eh::Ref<eh::GameObject> OB_EVENT_2;
    eh::Ref<eh::Label> Label_Event_2;
    eh::Ref<eh::Sprite> Sprite_Event_2_Mat;
    std::array<eh::Ref<eh::GameObject>, 2> OB_OPENCLOSE;
    int State_OpenClose = 0;
    std::string String_Get_Name;
    std::string String_Get_Date;

    // ++++ added by this project beside the named fields
    // The material of the material event and its picture.
    static constexpr int kEventMaterial = 81;
    // Whether the hero sees any banner (from level 2): the open and close buttons go with it.
    bool Any_Banner = false;

    void start() override;
    const eh::MessageTable* messages() const override;

    void CheckUI();
    void SetUI();
    void toopenclose(int state);

    // Binds the banner's objects by name from its screen.
    void Bind(Screen& screen);
};
