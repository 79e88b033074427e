// The lobby's wallet: prices met and refused, balances that never go below 0, and the
// save that writes it back, raises the best stage and chapter and ends in its refresh chain.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "battle/field/Lobby_Enemey_Manager.h"
#include "data/game_types.h"
#include "data/services/purse.h"
#include "lobby/Lobby_Wallet.h"
#include "lobby/lobby_world.h"

namespace {

using lobby_test::LobbyWorld;

TEST(LobbyWallet, APriceIsMetWhenTheBalanceReachesItGoldByItsWholePart) {
    GameData record;
    // The skin materials have to be sized before index 12 is written, since assign is what creates
    // the 500 entries.
    record.Materials_Skin.assign(500, 0);
    record.Materials_Skin[12] = 3;
    Lobby_Wallet w;
    w.Load(record);
    w.P_Gem = 50;
    w.P_Materials[20] = 9;
    struct Case {
        double gold;
        int type, price, index;
        bool met;
    } cases[] = {
        {999.9, BuyType::Gold, 1000, 0, false},
        {1000.0, BuyType::Gold, 1000, 0, true},
        {3.0e9, BuyType::Gold, std::numeric_limits<int32_t>::max(), 0, true},  // above 2^31 counts as 2^31 - 1
        {0, BuyType::Gem, 50, 0, true},
        {0, BuyType::Gem, 51, 0, false},
        {0, BuyType::Material, 9, 20, true},
        {0, BuyType::Material, 10, 20, false},
        {0, BuyType::Material, 1, 500, false},  // outside the array: a balance of 0
        {0, BuyType::Skin_Material, 3, 12, true},
        {0, BuyType::Skin_Material, 4, 12, false},
        {0, 7, 0, 0, true},  // another type passes only at a price of 0 or less
        {0, 7, 1, 0, false},
    };
    for (const Case& c : cases) {
        // Gold changes with the case, while the other balances stay as set above: 50 gems, 9 of
        // material 20 and 3 of skin material 12. A price of 50 gems is therefore met and 51 is
        // not.
        w.P_Gold = c.gold;
        EXPECT_EQ(w.Can_Pay(c.type, c.price, c.index), c.met) << c.gold << " type " << c.type << " price " << c.price;
    }
}

// One wallet goes through the whole sequence, so each step starts from what the one before left. A
// refusal is followed by a look at the balance or by a payment of the full amount, which would
// fail if the refusal had taken anything.
TEST(LobbyWallet, APaymentThatWouldGoBelowZeroIsRefusedAndChangesNothing) {
    GameData record;
    record.Materials_Skin.assign(500, 0);
    record.Materials_Skin[12] = 3;
    Lobby_Wallet w;
    // Gold, gems and materials are then set on the wallet, but skin materials stay in the record:
    // the payment of 3 further down empties record.Materials_Skin[12] itself. The record must
    // therefore outlive the wallet loaded from it.
    w.Load(record);
    w.P_Gold = 999.9;
    w.P_Ruby = 10;
    w.P_Materials[63] = 4;
    EXPECT_FALSE(w.Pay(BuyType::Gold, 1000));
    EXPECT_DOUBLE_EQ(w.P_Gold, 999.9);
    EXPECT_TRUE(w.Pay(BuyType::Gold, 999));
    // The payment comes off the full value and keeps the fraction: 999.9 - 999 leaves 0.9. The
    // comparison allows a small error because 999.9 has no exact binary form.
    EXPECT_NEAR(w.P_Gold, 0.9, 1e-9);
    // Pay_Gold takes a fractional amount and is refused too, as 0.9 does not cover 1.0.
    EXPECT_FALSE(w.Pay_Gold(1.0));
    EXPECT_FALSE(w.Pay(BuyType::Ruby, 11));
    EXPECT_FALSE(w.Pay(BuyType::Ruby, -5));  // a negative payment would be a gain
    EXPECT_EQ(w.P_Ruby, 10);
    EXPECT_TRUE(w.Pay(BuyType::Ruby, 10));
    EXPECT_EQ(w.P_Ruby, 0);
    EXPECT_FALSE(w.Pay(BuyType::Material, 5, 63));
    EXPECT_FALSE(w.Pay(BuyType::Skin_Material, 4, 12));
    // Read from the record and not from the wallet, to show that the refused payment of 4 left the
    // 3 in place.
    EXPECT_EQ(record.Materials_Skin[12], 3);
    EXPECT_TRUE(w.Pay(BuyType::Skin_Material, 3, 12));
    EXPECT_EQ(record.Materials_Skin[12], 0);
    EXPECT_FALSE(w.Pay(BuyType::Gem, -1));
    EXPECT_FALSE(w.Grant(BuyType::Gem, -3));
    EXPECT_FALSE(w.Grant(BuyType::Material, 1, 500));
    // Every comparison with NaN is false, so a test for a negative amount would let it through,
    // and adding it would turn the whole gold balance into NaN.
    EXPECT_FALSE(w.Grant_Gold(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_EQ(w.P_Gem, 0);
    // Counts stop at the largest int.
    w.P_Gem = std::numeric_limits<int32_t>::max() - 1;
    // Adding 5 to the largest int less 1 would overflow. The grant still reports success, though
    // just 1 of the 5 gems fits.
    EXPECT_TRUE(w.Grant(BuyType::Gem, 5));
    EXPECT_EQ(w.P_Gem, std::numeric_limits<int32_t>::max());
    // A draw machine levels once its need is reached, at most once a call, never past the top.
    EXPECT_TRUE(w.Add_Draw_Exp(1, 25, 10, 10));
    EXPECT_EQ(w.Draw_Level(1), 1);
    // The gain of 25 against a need of 10 buys one level and leaves 25 - 10 = 15. That remainder
    // would cover a second level, but it waits for a later call.
    EXPECT_EQ(w.Draw_Exp(1), 15);
    w.P_Draw_Lv[1] = 10;
    EXPECT_TRUE(w.Add_Draw_Exp(1, 10, 10, 10));
    // The 15 left over and 10 more reach the need again, yet at level 10 the call is accepted and
    // the level stays where it is.
    EXPECT_EQ(w.Draw_Level(1), 10);
    // Index 50 has no draw machine, so the call is refused.
    EXPECT_FALSE(w.Add_Draw_Exp(50, 1, 10, 10));
}

// Outside the lobby the purse is the record: a payment comes out of the live record and the
// save stores it; inside, the lobby's wallet takes the payment and the record waits for the
// lobby's save.
TEST(Purse, OutsideTheLobbyItPaysFromTheRecordAndSavesItInsideTheWalletDoes) {
    LobbyWorld w;
    w.engine->load_scene_now("0_Logo");
    w.frames(1);
    // Without this check the first half could run against a lobby wallet and still pass some of
    // its lines. Nothing may be installed as the purse here.
    ASSERT_FALSE(Purse::Installed());
    w.record().gem = 30;
    w.record().Material_Have[91] = 2;
    Purse& record = Purse::Get();
    EXPECT_FALSE(record.Pay(BuyType::Gem, 31));
    EXPECT_TRUE(record.Pay(BuyType::Gem, 30));
    EXPECT_TRUE(record.Grant(BuyType::Material, 3, 91));
    // The live record changes with the payment itself, before any save. The stored copy is
    // compared after Save below.
    EXPECT_EQ(w.record().gem, 0);
    EXPECT_EQ(record.Balance(BuyType::Material, 91), 5);
    record.Save();
    EXPECT_EQ(w.stored_record().gem, 0);
    EXPECT_EQ(w.stored_record().Material_Have[91], 5);

    w.enter([](GameData& d) { d.gem = 40; });
    // The addresses are compared because equal balances would not prove that the lobby put its own
    // wallet in the place of the record's purse.
    ASSERT_EQ(&Purse::Get(), &w.lobby().Wallet);
    EXPECT_TRUE(Purse::Get().Pay(BuyType::Gem, 15));
    EXPECT_EQ(w.record().gem, 40) << "the wallet holds it until the lobby saves";
    // Saving through the purse inside the lobby brings the wallet's balance into the stored
    // record: 40 - 15 = 25.
    Purse::Get().Save();
    EXPECT_EQ(w.stored_record().gem, 25);
}

// Two saves are made from one lobby, first from a stage below the best and then from a chapter
// above it. The current chapter and stage follow the field both times, while the best values can
// only rise.
TEST(LobbySave, TheSaveWritesTheWalletBackAndNeverLowersTheBestStageOrChapter) {
    LobbyWorld w;
    w.enter([](GameData& r) {
        r.gold = 500;
        r.Now_Lobby_Chapter = 3;
        r.Now_Lobby_Stage = 7;
        // Chapter 3 has its best at stage 9, above the current stage 7, and the best chapter is 5,
        // above the current chapter 3. A save that copied the current place over the best would
        // lower both.
        r.Max_Stage_in_Chapter_Clear_New[3] = 9;
        r.Max_Dungeon_Clear[0] = 5;
    });
    GameScript_UI_Lobby& lobby = w.lobby();
    EXPECT_DOUBLE_EQ(Purse::Get().Gold(), 500);
    lobby.Get_Gold(250);
    lobby.Get_Materials(20, 4, false);
    lobby.Plus_Kill_Mon(3, 2);
    EXPECT_EQ(w.record().gold, 500) << "nothing saves by itself";
    // The save takes the chapter and stage from the field manager, not from the record, so moving
    // the field is enough to change what is stored.
    Lobby_Enemey_Manager& field = *Lobby_Enemey_Manager::instance;
    field.Now_Stage = 2;  // back to a lower stage of a lower chapter
    field.Now_Chapter = 2;
    lobby.SaveData_Lobby();
    GameData stored = w.stored_record();
    EXPECT_DOUBLE_EQ(stored.gold, 750);
    EXPECT_EQ(stored.Material_Have[20], 4);
    EXPECT_EQ(stored.KILL_MON[3], 2);
    EXPECT_EQ(stored.Now_Lobby_Chapter, 2);
    EXPECT_EQ(stored.Now_Lobby_Stage, 2);
    EXPECT_EQ(stored.Max_Stage_in_Chapter_Clear_New[3], 9);
    // Each chapter keeps a best of its own: saving at stage 2 of chapter 2 raises that chapter's
    // entry and leaves the 9 of chapter 3 alone.
    EXPECT_EQ(stored.Max_Stage_in_Chapter_Clear_New[2], 2);
    EXPECT_EQ(stored.Max_Dungeon_Clear[0], 5);
    field.Now_Chapter = 6;
    field.Now_Stage = 4;
    lobby.SaveData_Lobby();
    // The earlier copy does not follow later saves, so the stored record has to be read again.
    stored = w.stored_record();
    EXPECT_EQ(stored.Max_Stage_in_Chapter_Clear_New[6], 4);
    // Chapter 6 passes the best chapter of 5 and replaces it, where chapter 2 in the first save
    // did not.
    EXPECT_EQ(stored.Max_Dungeon_Clear[0], 6);
}

TEST(LobbySave, AfterACloudLoadNothingIsWrittenAndNothingRefreshed) {
    LobbyWorld w;
    w.enter();
    GameScript_UI_Lobby& lobby = w.lobby();
    int refreshed = 0;
    lobby.Register_Refresh(GameScript_UI_Lobby::Refresh::Rank_Label, [&] { ++refreshed; });
    // This switch is what holds the save back. The wallet is then given 99 gems that the record
    // lacks, so there is something a save would have written.
    lobby.Bool_Possible_Save = false;
    Purse::Get().Grant(BuyType::Gem, 99);
    // Counted after the grant, so that an increase could come only from the direct save, the pause
    // or the scene change that follow.
    const size_t saves = w.recording->saves.size();
    lobby.SaveData_Lobby();
    w.lobby().on_application_pause(true);
    w.engine->load_scene("9_Loading_tolobby");  // a road out of the lobby
    w.frames(1);
    EXPECT_EQ(w.recording->saves.size(), saves);
    EXPECT_EQ(refreshed, 0);
}

TEST(LobbySave, EveryRoadOutOfTheLobbySavesFirst) {
    // Each road gets a fresh world, otherwise the record stored by one road would satisfy the
    // check of the next.
    for (const char* road : {"pause", "quit", "scene"}) {
        LobbyWorld w;
        w.enter();
        // The grant reaches the wallet alone. The 11 rubies can be in the stored record only if
        // leaving the lobby saved first.
        Purse::Get().Grant(BuyType::Ruby, 11);
        if (std::string(road) == "pause") w.engine->app_pause(true);
        if (std::string(road) == "quit") w.engine->app_quit();
        if (std::string(road) == "scene") {
            // The change of scene is requested here and carried out while the next frame runs, so
            // without that frame the lobby would not have been left.
            w.engine->load_scene("9_Loading_tolobby");
            w.frames(1);
        }
        EXPECT_EQ(w.stored_record().ruby, 11) << road;
    }
}

TEST(LobbySave, TheRefreshChainRunsAfterTheSaveInItsOwnOrderWhateverTheRegistrationOrder) {
    LobbyWorld w;
    w.enter();
    GameScript_UI_Lobby& lobby = w.lobby();
    std::vector<std::string> ran;
    size_t saves_before = 0;
    using R = GameScript_UI_Lobby::Refresh;
    // The steps are registered in an order unlike the expected one, so a chain that simply ran
    // them as registered would fail.
    const std::pair<R, const char*> steps[] = {
        {R::Quick_Quest, "quick quest"},   {R::Unlocks_And_Red_Dots, "red dots"}, {R::Rank_Label, "rank"},
        {R::Draw_Tab, "draw tab"},         {R::Skill_Buttons, "skill buttons"},   {R::Potion_Shop, "potion shop"},
        {R::Reset_Panel, "reset panel"},   {R::Daily_Shop, "daily shop"},         {R::Tickets, "tickets"}};
    // Each callback owns a copy of its name and shares the list of names run, which lets the order
    // across all nine be compared at once.
    for (const auto& [step, name] : steps)
        lobby.Register_Refresh(step, [&ran, &w, &saves_before, n = std::string(name)] {
            // Only the first refresh to run notes the number of saves. A count taken after the
            // chain could not tell whether the record was stored before it or during it.
            if (ran.empty()) saves_before = w.recording->saves.size();
            ran.push_back(n);
        });
    const size_t saves = w.recording->saves.size();
    lobby.SaveData_Lobby();
    EXPECT_EQ(ran, (std::vector<std::string>{"red dots", "potion shop", "draw tab", "daily shop", "reset panel", "rank",
                                             "skill buttons", "quick quest", "tickets"}));
    EXPECT_EQ(saves_before, saves + 1) << "the record is stored before the first refresh";
}

}  // namespace
