/*
 * Writes the gem and gold balances to the compact bar's two labels, which Bind has to find on the
 * screen before SetUI can show anything.
 */
#include "lobby/top_bars/UI_TOPFORM_SM.h"

#include "data/game_types.h"
#include "data/rules/DataBaseScript.h"
#include "data/services/purse.h"
#include "frontend/screens/Screen.h"
#include "platform/ui/label.h"

void UI_TOPFORM_SM::Bind(Screen& screen) {
    LABEL_GEM = screen.widget<eh::Label>("LABEL_GEM", kName);
    LABEL_GOLD = screen.widget<eh::Label>("LABEL_GOLD", kName);
}

void UI_TOPFORM_SM::SetUI() {
    const DataBaseScript* rules = DataBaseScript::instance.get();
    // Number grouping comes from the rules, so without them both labels stay as they are until a
    // later frame.
    if (!rules) return;
    const Purse& purse = Purse::Get();
    if (eh::Label* l = LABEL_GEM.get()) l->set_text(rules->Get_String_Number_Gold(purse.Balance(BuyType::Gem)));
    if (eh::Label* l = LABEL_GOLD.get()) l->set_text(rules->Get_String_Number_Gold(purse.Gold()));
}
