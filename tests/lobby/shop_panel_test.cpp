// The shop panel in the lobby as the game assembles it: its tabs and pages from the shipped
// screen, played by tapping and by keys; every purchase pays through the lobby's wallet at
// the tap, saves, and redraws its prices green or red from the live wallet.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "battle/hero/Player_Control.h"
#include "data/clock/data_stream_manager.h"
#include "data/game_types.h"
#include "data/services/purse.h"
#include "lobby/lobby_world.h"
#include "lobby/panels/shop/Shop_Panel.h"
#include "platform/engine/engine.h"
#include "platform/input/input.h"
#include "platform/runner/presenter.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

namespace {

using lobby_test::LobbyWorld;

const std::string kShop = std::string(lobby_test::kPanels) + "/Inven_5/Lobby_Panel_Shop/Shop_Panel";
const std::string kDaily = kShop + "/Page_Shop/";
const std::string kFree = kDaily + "Sub_Free/";
const std::string kGold = kShop + "/Page_Gold/";

class ShopWorld : public LobbyWorld {
public:
    template <class Edit>
    void open(Edit edit) {
        enter([&](GameData& r) {
            r.playerLevel = 30;
            edit(r);
        });
        lobby().SelectBot(state_ui::Shop);
        frames(1);
    }
    // A tab and one of its sub-tabs, tapped.
    void page(int tab, int sub = -1) {
        close_popups();
        click(kShop + "/Tab_Shop_" + std::to_string(tab));
        const char* pages[] = {"Page_Shop", "Page_Gold", "Page_Draw", "Page_Exchange"};
        if (sub >= 0) click(kShop + "/" + pages[tab] + "/Tab_Shop_" + std::to_string(tab) + "_" + std::to_string(sub));
        frames(1);
    }
    void close_popups() {
        if (eh::GameObject* root = find("Popup Root"))
            for (eh::GameObject* c : root->transform().children())
                if (!c->destroyed()) c->send("DesThis");
        frames(1);
    }
    void key(eh::Key k) {
        input.begin_frame();
        input.key_down(k);
        engine->step(1.0f / 60);
        input.key_up(k);
        frames(1);
    }
    std::string text(const std::string& path) const { return find(path)->get_component<eh::Label>()->text(); }
    const eh::Label& label(const std::string& path) const { return *find(path)->get_component<eh::Label>(); }
    float alpha(const std::string& path) const { return find(path)->get_component<eh::Sprite>()->alpha(); }
    Purse& wallet() { return Purse::Get(); }
    Player_Control& hero() { return *Player_Control::instance; }
    DataStreamManager& clock() { return *DataStreamManager::instance; }
    Shop_Panel& shop() { return lobby_test::panel<Shop_Panel>(); }
};

bool Green(const eh::Label& l) { return l.color().g > 0.9f && l.color().r < 0.5f; }
bool Red(const eh::Label& l) { return l.color().r > 0.9f && l.color().g < 0.5f; }

// Level 30: the slots read ~4000 .. ~20000. The 30-minute slot, claimed through its reward
// button, pays and waits with its countdown; when the countdown ends the button is back.
TEST(ShopPanel, AFreeSlotPaysThenCountsDownAndComesBack) {
    ShopWorld w;
    w.open([](GameData&) {});
    w.page(0, 0);
    const char* labels[] = {"~4,000", "~8,000", "~12,000", "~20,000"};
    for (int s = 15; s <= 18; ++s)
        EXPECT_EQ(w.text(kFree + "FreeShop_" + std::to_string(s) + "/Label_FREESHOP_GOLD_" + std::to_string(s)), labels[s - 15]);
    const double gold = w.wallet().Gold();
    const int32_t rubies = w.wallet().Balance(BuyType::Ruby);
    w.click(kFree + "FreeShop_16/BTN_FREESHOP_16_0");
    w.frames(1);
    EXPECT_GE(w.wallet().Gold() - gold, 7800);
    EXPECT_LT(w.wallet().Gold() - gold, 8000);
    EXPECT_GE(w.wallet().Balance(BuyType::Ruby) - rubies, 1);
    EXPECT_LE(w.wallet().Balance(BuyType::Ruby) - rubies, 5);
    EXPECT_FALSE(w.shown(kFree + "FreeShop_16/BTN_FREESHOP_16_0"));
    EXPECT_EQ(w.text(kFree + "FreeShop_16/BTN_FREESHOP_16_1/Label_Timer_FreeShop_16").substr(0, 5), "00:29");
    EXPECT_TRUE(w.stored_record().gold >= gold + 7800) << "the claim saved";
    // The last second of the countdown runs out.
    w.clock().TimeBuff[16] = 0.5f;
    w.frames(60);
    EXPECT_TRUE(w.shown(kFree + "FreeShop_16/BTN_FREESHOP_16_0"));
}

// The daily item twice a day: free, then through its reward button; then the taken mark.
TEST(ShopPanel, TheDailyItemIsTakenTwiceThenMarked) {
    ShopWorld w;
    w.open([](GameData&) {});
    w.page(0, 0);
    const int32_t gems = w.wallet().Balance(BuyType::Gem);
    w.click(kFree + "Daily_Item/BTN_FREE_DAILY");
    w.close_popups();
    w.click(kFree + "Daily_Item/BTN_FREE_DAILY_ADS");
    w.close_popups();
    EXPECT_EQ(w.wallet().Balance(BuyType::Gem), gems + 100);
    EXPECT_TRUE(w.shown(kFree + "Daily_Item/BTN_FREE_GETED_DAILY"));
    EXPECT_FALSE(w.shown(kFree + "Daily_Item/BTN_FREE_DAILY"));
    EXPECT_FALSE(w.shown(kFree + "Daily_Item/BTN_FREE_DAILY_ADS"));
}

// Level 20 with three levels on the stat-point rows: the reset leaves 23 points and every
// stat at 0, for 10 gems; the price is red at 9 gems and the tap does nothing.
TEST(ShopPanel, TheStatResetGivesTheLevelAndTheStatPointRows) {
    ShopWorld w;
    w.open([](GameData& r) {
        r.playerLevel = 20;
        r.gem = 9;
        r.SP = 0;
        r.LV_Ability[2] = 12, r.LV_Ability[5] = 3;
        r.LV_Ability[15] = 2, r.LV_Ability[18] = 1;
    });
    w.page(0, 1);
    const std::string card = kDaily + "Sub_Reset/Reset_Stat/";
    EXPECT_EQ(w.text(card + "Label_Total_Sp"), "SP 23");
    EXPECT_TRUE(Red(w.label(card + "BTN_RESET_STAT_0/Label_Price_Stat_Reset")));
    EXPECT_FLOAT_EQ(w.alpha(card + "BTN_RESET_STAT_0/Sprite_Alpha_Stat_Reset"), 0.5f);
    w.click(card + "BTN_RESET_STAT_0");
    EXPECT_EQ(w.record().LV_Ability[2], 12);
    w.wallet().Grant(BuyType::Gem, 1);
    w.frames(61);  // the page follows the wallet within a second
    EXPECT_TRUE(Green(w.label(card + "BTN_RESET_STAT_0/Label_Price_Stat_Reset")));
    w.click(card + "BTN_RESET_STAT_0");
    EXPECT_EQ(w.wallet().Balance(BuyType::Stat_Point), 23);
    EXPECT_EQ(w.wallet().Balance(BuyType::Gem), 0);
    EXPECT_EQ(w.stored_record().LV_Ability[2], 0);
    EXPECT_EQ(w.stored_record().SP, 23);
    EXPECT_TRUE(w.shown(card + "BTN_RESET_STAT_1")) << "nothing left to reset";
}

// Carry weight 74: the red potion stops at 24 (its buy button gives way to the full mark);
// tickets of mode 3 cost 50, then 100 gems, then the day's lock shows.
TEST(ShopPanel, PotionsStopAtTheCarryLimitAndTicketsAtTheDaysLimit) {
    ShopWorld w;
    w.open([](GameData& r) {
        r.LV_Ability[26] = 12;
        r.Potion_Have[0] = 23;
        r.gold = 1000;
        r.gem = 150;
        r.Now_Use_Ticket_Daily[3] = 4;
    });
    w.page(0, 2);
    const std::string red = kDaily + "Sub_Potion/Potion_0/";
    EXPECT_EQ(w.text(red + "Label_Potion_Have_0"), "23 / 24");
    EXPECT_EQ(w.text(kDaily + "Sub_Potion/Potion_1/Label_Potion_Have_1"), "0 / 2");
    w.click(red + "BTN_BUY_POTION_0");
    EXPECT_EQ(w.hero().Potion_Have[0], 24);
    EXPECT_FALSE(w.shown(red + "BTN_BUY_POTION_0"));
    EXPECT_TRUE(w.shown(red + "BTN_BUY_LOCK_0"));
    EXPECT_EQ(w.stored_record().Potion_Have[0], 24);

    w.page(0, 3);
    const std::string row = kDaily + "Sub_Ticket/Ticket_3/";
    EXPECT_EQ(w.text(row + "Label_Ticket_Have_3"), "0 / 4");
    EXPECT_EQ(w.text(row + "BTN_BUY_Ticket_3/Label_Ticket_Price_3"), "50");
    w.click(row + "BTN_BUY_Ticket_3");
    EXPECT_EQ(w.text(row + "BTN_BUY_Ticket_3/Label_Ticket_Price_3"), "100");
    EXPECT_EQ(w.text(row + "Label_Ticket_Today_3"), "Today : 1 / 2");
    w.click(row + "BTN_BUY_Ticket_3");
    EXPECT_EQ(w.wallet().Balance(BuyType::Gem), 0);
    EXPECT_TRUE(w.shown(row + "BTN_BUY_LOCK_Ticket_3"));
    EXPECT_FALSE(w.shown(row + "BTN_BUY_Ticket_3"));
    EXPECT_EQ(w.stored_record().Now_Buyed_Ticket_Daily[3], 2);
}

// The shipped offers: number 16 costs 300 gems from level 20, number 11 is locked below 30.
// Bought with exactly 300 gems it leaves 0 and stays sold until the new day.
TEST(ShopPanel, TheMagicShopSellsAnOfferOnceForTheExactGemsAndLocksByLevel) {
    ShopWorld w;
    w.open([](GameData& r) {
        r.playerLevel = 29;
        r.gem = 300;
        r.bcoin = 100;
    });
    w.page(0, 4);
    const std::string magic = kDaily + "Sub_Magic/";
    EXPECT_EQ(w.text(magic + "MS_11/Btn_LOCK/Label_Lock_Lv"), "LV.30");
    EXPECT_TRUE(w.shown(magic + "MS_11/Btn_LOCK"));
    w.click(magic + "MS_11/Btn_Buy");
    EXPECT_EQ(w.wallet().Balance(BuyType::BCoin), 100) << "locked below its level";
    EXPECT_EQ(w.text(magic + "MS_16/Btn_Buy/Label_Price"), "300");
    const int32_t held = w.wallet().Balance(BuyType::Material, 95);
    w.click(magic + "MS_16/Btn_Buy");
    EXPECT_EQ(w.wallet().Balance(BuyType::Gem), 0);
    EXPECT_EQ(w.wallet().Balance(BuyType::Material, 95), held + 1);
    EXPECT_TRUE(w.shown(magic + "MS_16/Btn_Soldout"));
    EXPECT_FALSE(w.shown(magic + "MS_16/Btn_Buy"));
    w.frames(61);
    EXPECT_TRUE(w.shown(magic + "MS_16/Btn_Soldout")) << "still sold at the next redraw";
    EXPECT_TRUE(w.stored_record().Magic_Shop_Bool[16]);
    // The new day puts every offer on sale again.
    w.owner().Reset_All_Daily_Quest();
    w.frames(61);
    EXPECT_TRUE(w.shown(magic + "MS_16/Btn_Buy"));
    EXPECT_FALSE(w.shown(magic + "MS_16/Btn_Soldout"));
}

// Twelve views of the panel's own button: 120 gems, tiers 0 and 1 open. At 33 views the last
// tier pays one box and leaves 3, every tier locked again.
TEST(ShopPanel, VideoTiersOpenAtTwelveViewsAndTheLastClaimLeavesThree) {
    ShopWorld w;
    w.open([](GameData&) {});
    w.page(0, 5);
    const std::string video = kDaily + "Sub_Video/";
    const int32_t gems = w.wallet().Balance(BuyType::Gem);
    for (int v = 0; v < 12; ++v) {
        w.click(video + "Video_Head/BTN_VIEW_VIDEO");
        w.close_popups();
    }
    EXPECT_EQ(w.wallet().Balance(BuyType::Gem), gems + 120);
    EXPECT_EQ(w.text(video + "Video_Head/Label_Viewed_Numb"), "12");
    for (int k = 0; k < 4; ++k) {
        const std::string tier = video + "Video_Tier_" + std::to_string(k) + "/";
        EXPECT_EQ(w.shown(tier + "BTN_GET_VIDEO_" + std::to_string(k)), k < 2) << k;
        EXPECT_EQ(w.shown(tier + "BTN_LOCK_VIDEO_" + std::to_string(k)), k >= 2) << k;
    }
    w.record().Daily_Video_View = 33;
    w.frames(61);  // the page follows the record within a second
    const int32_t boxes = w.wallet().Balance(BuyType::Material, 91);
    w.click(video + "Video_Tier_3/BTN_GET_VIDEO_3");
    w.close_popups();
    EXPECT_EQ(w.record().Daily_Video_View, 3);
    EXPECT_EQ(w.wallet().Balance(BuyType::Material, 91), boxes + 1);
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(w.shown(video + "Video_Tier_" + std::to_string(k) + "/BTN_LOCK_VIDEO_" + std::to_string(k))) << k;
}

// The keys: Right opens the next tab, Down the next sub-tab, Tab puts the cursor on the first
// button of the page and Return presses it (the first gold pack, with exactly its 100 gems).
TEST(ShopPanel, KeysChangeTabsAndBuyWhatTheCursorIsOn) {
    ShopWorld w;
    w.open([](GameData& r) { r.gem = 100; });
    EXPECT_EQ(w.shop().State_Inven_5_Shop, 1);
    w.key(eh::Key::Right);
    EXPECT_EQ(w.shop().State_Inven_5_Shop, 2);
    w.key(eh::Key::Left);
    w.key(eh::Key::Up);
    EXPECT_EQ(w.shop().State_Inven_5_1_Shop, 0);
    w.key(eh::Key::Down);
    EXPECT_EQ(w.shop().State_Inven_5_1_Shop, 1);
    const std::string pack = kGold + "Sub_Gold/Gold_Pack_0/BTN_BUY_GOLD_0/";
    EXPECT_TRUE(Green(w.label(pack + "Label_Gold_Price_0")));
    const double gold = w.wallet().Gold();
    w.key(eh::Key::Tab);
    EXPECT_TRUE(w.shown(kShop + "/Key_Cursor"));
    w.key(eh::Key::Return);
    EXPECT_EQ(w.wallet().Balance(BuyType::Gem), 0);
    EXPECT_DOUBLE_EQ(w.wallet().Gold(), gold + 20000);
    w.close_popups();
    EXPECT_TRUE(Red(w.label(pack + "Label_Gold_Price_0")));
    w.key(eh::Key::Return);  // short now: nothing
    EXPECT_DOUBLE_EQ(w.wallet().Gold(), gold + 20000);
}

// With EH_SCREENSHOT_DIR set: every tab and sub-tab of the shop.
TEST(ShopPanel, EveryTabDrawsOffscreen) {
    const char* dir = std::getenv("EH_SCREENSHOT_DIR");
    if (!dir) GTEST_SKIP() << "EH_SCREENSHOT_DIR not set";
    eh::Presenter presenter(eh::Presenter::Mode::Offscreen);
    ShopWorld w;
    w.open([](GameData& r) {
        r.playerLevel = 30;
        r.gem = 450;
        r.gold = 30000;
        r.Daily_Item_End[0] = true;
        r.Daily_Item_End[3] = true;
        r.LV_Ability[1] = 4, r.LV_Ability[15] = 2, r.LV_Ability[26] = 12;
        r.Potion_Have[0] = 24, r.Potion_Have[2] = 3;
        r.Now_Buyed_Ticket_Daily[5] = 1, r.Now_Use_Ticket_Daily[3] = 2;
        r.Magic_Shop_Bool[2] = true;
        r.Daily_Video_View = 12;
        r.GOALPACK_END[0] = true;
        r.Material_Have[20] = 320, r.Material_Have[40] = 15;
    });
    w.clock().TimeBuff[17] = 1234, w.clock().BuffBool[17] = true;
    struct Shot {
        int tab, sub;
        const char* name;
    } shots[] = {{0, 0, "free"}, {0, 1, "resets"}, {0, 2, "potions"}, {0, 3, "tickets"}, {0, 4, "magic"}, {0, 5, "videos"},
                 {1, 0, "goals"}, {1, 1, "gold"},    {2, -1, "draw"},   {3, 0, "stones"}, {3, 1, "pcoins"}, {3, 3, "lenses"}};
    for (const Shot& s : shots) {
        w.page(s.tab, s.sub);
        w.frames(2);
        presenter.draw(*w.engine);
        EXPECT_TRUE(presenter.save_screenshot(std::string(dir) + "/shop_" + s.name + ".png"));
    }
}

}  // namespace
