// The artifact panel (bottom panel 9): the charm, artifact, Tb, soul, wing, sword-soul and
// rune tabs, each tab's page holding its kind's screen (the charm's its own, the others the
// equipment screen class on their page entries). Each tab clears the new-item mark of the
// kind it shows; its badges are the artifact tabs' of the badge pass and its tab locks follow
// the artifact tabs' unlock levels.
#pragma once
#include <array>
#include <cstdint>

#include "lobby/panels/Lobby_Panel.h"
#include "platform/engine/ref.h"

namespace eh {
class GameObject;
}

class Artifact_Panel : public Lobby_Panel {
public:
    static constexpr int kTabs = 7;
    int32_t State_Inven_9_Artifact = 0;
    int32_t State_Inven_9_0_Charm = 0;
    int32_t State_Inven_9_0_Infor = 0;
    int32_t State_Inven_9_2_Infor = 0;
    // The page of each tab, where its kind's screen is built.
    std::array<eh::Ref<eh::GameObject>, kTabs> Pages;

    void Bind(Screen& screen) override;
    const eh::MessageTable* messages() const override;

    void totap_inven_9(int numb_);
    void totap_9_0(int numb_);
    void totap_9_0_infor(int numb_);
    void totap_9_2_infor(int numb_);
    // The kind shown by tab `tab` (0: none).
    static int Artifact_Tab_Kind(int tab);
};
