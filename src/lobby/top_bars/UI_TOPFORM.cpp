/*
 * Fills the full top bar from the purse. Bind looks the labels up by name on the screen, Texts
 * turns the balances into strings without touching a label, and SetUI puts those strings on the
 * labels each frame. Strings and labels are matched by position alone, so the order in Texts and
 * the order of the label list in SetUI must change together.
 */
#include "lobby/top_bars/UI_TOPFORM.h"

#include "data/game_types.h"
#include "data/rules/DataBaseScript.h"
#include "data/rules/number_text.h"
#include "data/services/purse.h"
#include "frontend/screens/Screen.h"
#include "platform/ui/label.h"

void UI_TOPFORM::Bind(Screen& screen) {
    LABEL_GOLD = screen.widget<eh::Label>("LABEL_GOLD", kName);
    LABEL_GEM = screen.widget<eh::Label>("LABEL_GEM", kName);
    LABEL_RUBY = screen.widget<eh::Label>("LABEL_RUBY", kName);
    LABEL_ESTONE = screen.widget<eh::Label>("LABEL_ESTONE", kName);
    LABEL_P_COIN = screen.widget<eh::Label>("LABEL_P_COIN", kName);
    LABEL_L_COIN = screen.widget<eh::Label>("LABEL_L_COIN", kName);
    LABEL_Blue_Lens = screen.widget<eh::Label>("LABEL_Blue_Lens", kName);
    for (size_t i = 0; i < kUpgradeStones; ++i)
        Label_Now_Upgrade_Stone[i] = screen.widget<eh::Label>("Label_Now_Upgrade_Stone_" + std::to_string(i), kName);
}

std::array<std::string, 7 + UI_TOPFORM::kUpgradeStones> UI_TOPFORM::Texts(const DataBaseScript& r, const Purse& p) {
    auto grouped = [&r](double v) { return r.Get_String_Number_Gold(v); };
    auto material = [&p](int index) { return p.Balance(BuyType::Material, index); };
    // Slots 0 to 6 follow the label list in SetUI: Stone lands on LABEL_ESTONE and S_Coin on
    // LABEL_L_COIN, whose names differ from the materials they show.
    std::array<std::string, 7 + kUpgradeStones> t{grouped(p.Gold()),
                                                  grouped(p.Balance(BuyType::Gem)),
                                                  grouped(p.Balance(BuyType::Ruby)),
                                                  grouped(material(material::Stone)),
                                                  grouped(material(material::P_Coin)),
                                                  grouped(material(material::S_Coin)),
                                                  grouped(material(material::Lens))};
    // The stones take the slots after the first seven, through Int_Text instead of `grouped`: i =
    // 2 reads material 13 into t[9].
    for (size_t i = 0; i < kUpgradeStones; ++i) t[7 + i] = rules::Int_Text(material(kFirstUpgradeStone + static_cast<int>(i)));
    return t;
}

void UI_TOPFORM::SetUI() {
    const DataBaseScript* rules = DataBaseScript::instance.get();
    // Until the rules are there the labels keep the text they have; the next frame tries again.
    if (!rules) return;
    const auto t = Texts(*rules, Purse::Get());
    const std::array<eh::Label*, 7> first{LABEL_GOLD.get(),   LABEL_GEM.get(),    LABEL_RUBY.get(),     LABEL_ESTONE.get(),
                                          LABEL_P_COIN.get(), LABEL_L_COIN.get(), LABEL_Blue_Lens.get()};
    // A label that is not bound is skipped, and the others still get their own slot.
    for (size_t i = 0; i < first.size(); ++i)
        if (first[i]) first[i]->set_text(t[i]);
    for (size_t i = 0; i < kUpgradeStones; ++i)
        if (eh::Label* l = Label_Now_Upgrade_Stone[i].get()) l->set_text(t[7 + i]);
}
