// The full top bar, shown with every open panel in the strip between the panel and the bottom
// bar (the compact bar stands over the field view instead): gold, gems and rubies, the
// enchant stones, the two exchange coins, the lenses and the six upgrade stones, redrawn every
// frame from the purse (the lobby's wallet while the lobby runs, so a gain shows before a save).
#pragma once
#include <array>
#include <cstddef>
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

class DataBaseScript;
class Purse;
class Screen;
namespace eh {
class Label;
}

class UI_TOPFORM : public eh::Component {
public:
    static constexpr const char* kName = "UI_TOPFORM";
    static constexpr size_t kUpgradeStones = 6;
    // Material 11 + i for stone i.
    static constexpr int kFirstUpgradeStone = 11;

    eh::Ref<eh::Label> LABEL_GOLD, LABEL_GEM, LABEL_RUBY, LABEL_ESTONE, LABEL_P_COIN, LABEL_L_COIN, LABEL_Blue_Lens;
    std::array<eh::Ref<eh::Label>, kUpgradeStones> Label_Now_Upgrade_Stone;

    void Bind(Screen& screen);
    void start() override { SetUI(); }
    void update() override { SetUI(); }
    void SetUI();

    // The bar's texts, in the order of its labels above (the stones last).
    static std::array<std::string, 7 + kUpgradeStones> Texts(const DataBaseScript& rules, const Purse& purse);
};
