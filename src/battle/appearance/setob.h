// The hero's look: a fixed rig of models under the hero, every weapon, glow tier, shield,
// wing and, per body part, every skin, switched on or off by index each time the hero
// derives its numbers; so a player sees the gear they wear.
//
// `setob` shows one model of its list by item index: element i is item i's model (0 the look
// of nothing worn). An index at or beyond the list's end, or below 0, shows none.
// `setob_glow_wp` shows the weapon's glow by the tier of its upgrade plus, none while the
// preference "GLOW_WP" is not 0. `setob_parnets` holds the rig's parts. `Player_Skin_Set`
// spawns one model of a template list in place of the one before. `skin_test_sc` is a
// preview of the skins with arrows to step through them, its number kept at 0 or above.
#pragma once
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace eh {
class Label;
}

// Shows exactly element [index] of `models` (none for an index outside the list).
void Show_Only(const std::vector<eh::Ref<eh::GameObject>>& models, int index);

class setob : public eh::Component {
public:
    std::vector<eh::Ref<eh::GameObject>> Object_in;
    void SetOb(int index) { Show_Only(Object_in, index); }
};

class setob_glow_wp : public eh::Component {
public:
    static constexpr int kTiers = 7;
    std::vector<eh::Ref<eh::GameObject>> Object_Glow;  // tier 0..6
    int glow_index = 0;

    // 0 or less: 0; 1-4: 1; 5-9: 2; 10-14: 3; 15-19: 4; 20-24: 5; 25 or more: 6.
    static int Check_Glow_Index_By_Plus(int plus);
    void SetOb_Glow(int plus);
};

class setob_parnets : public eh::Component {
public:
    eh::Ref<setob> Ob_Weapon;
    eh::Ref<setob_glow_wp> Ob_Weapon_Glow;
    eh::Ref<setob> Ob_Shield;
    eh::Ref<setob> Ob_Wing;
    std::vector<eh::Ref<setob>> Ob_Scripts;  // one per body part that changes with the skin

    void SetOB_Weapon(int index);
    void SetOB_Glow_Weapon(int plus);
    void SetOB_Shield(int index);
    void SetOB_Wing(int index);
    void SetOB_Skin(int index);
};

class Player_Skin_Set : public eh::Component {
public:
    std::vector<std::string> OB_PARTS;  // templates by index
    eh::Ref<eh::GameObject> OB_INS;
    void Set_Ob(int index);
};

class skin_test_sc : public eh::Component {
public:
    eh::Ref<setob_parnets> ob_skins;
    eh::Ref<eh::Label> Label_Numb;
    int numb = 1;

    void start() override;
    void toright();
    void toleft();
    void setui();
    const eh::MessageTable* messages() const override;
};
