// The reward dispatch of the free reward buttons: every reward type pays its owner's grant
// once at the press and counts the view; a type nobody pays grants nothing; a closed gate
// pays nothing at all.
#include <gtest/gtest.h>

#include <map>

#include "data/game_types.h"
#include "data/services/reward_ads.h"
#include "economy/quests/TrackingManager.h"
#include "online/online_services.h"
#include "support/data_world.h"

namespace {

constexpr int kAdsQuest = 7;  // the daily counter of free rewards

struct Dispatch : test_support::DataCoreWorld {
    Online_Services online;
    std::map<int, int> paid;
    std::vector<Reward_Grants::Registration> grants;
    Dispatch() {
        extra = [](eh::Engine& e) { e.create("TrackingManager").add_component<TrackingManager>(); };
        start();
        frames(1);
    }
    void own(RewardAdType type) {
        grants.push_back(Reward_Grants::Register(type, [this, type] { ++paid[type]; }));
    }
    void press(int type) { Reward_Ads::Get().Show_Video_Ads_Admob(type, 0); }
};

TEST(RewardDispatch, EveryTypePaysItsOwnersGrantOnceAndCountsTheView) {
    const RewardAdType owned[] = {RewardAdType::Daily_Item,    RewardAdType::Draw_Weapon, RewardAdType::Draw_Armour,
                                  RewardAdType::Draw_Accessory, RewardAdType::Potion_Refill, RewardAdType::Free_Shop_1,
                                  RewardAdType::Free_Shop_2,   RewardAdType::Free_Shop_3, RewardAdType::Free_Shop_4};
    Dispatch w;
    for (RewardAdType t : owned) w.own(t);
    double views = w.record().Infor_ViewVideo;
    int daily = w.record().Quest_Daily_Value[kAdsQuest];
    for (RewardAdType t : owned) {
        SCOPED_TRACE(static_cast<int>(t));
        w.press(t);
        EXPECT_EQ(w.paid[t], 1);
        EXPECT_DOUBLE_EQ(w.record().Infor_ViewVideo, ++views);
        EXPECT_EQ(w.record().Quest_Daily_Value[kAdsQuest], ++daily);
    }
    EXPECT_EQ(w.paid.size(), std::size(owned)) << "no press paid another type";
    // The lobby video panel's type and a type nobody knows count the view and grant nothing.
    const int video_views = w.record().Daily_Video_View;
    for (int t : {5, 7}) {
        w.press(t);
        EXPECT_DOUBLE_EQ(w.record().Infor_ViewVideo, ++views);
        EXPECT_EQ(w.record().Quest_Daily_Value[kAdsQuest], ++daily);
    }
    EXPECT_EQ(w.record().Daily_Video_View, video_views);
    EXPECT_EQ(w.paid.size(), std::size(owned));
}

TEST(RewardDispatch, AClosedGateOrAnOwnerGonePaysNothing) {
    Dispatch w;
    w.own(RewardAdType::Daily_Item);
    const GameData before = w.record();
    {
        auto hold = State_Main::Gate_Hold::Take();
        w.press(RewardAdType::Daily_Item);
    }
    EXPECT_EQ(w.paid[RewardAdType::Daily_Item], 0);
    EXPECT_DOUBLE_EQ(w.record().Infor_ViewVideo, before.Infor_ViewVideo) << "nothing counted either";
    // The newest owner of a type is paid; when it goes, the one before it is paid again.
    int newer = 0;
    {
        auto second = Reward_Grants::Register(RewardAdType::Daily_Item, [&] { ++newer; });
        w.press(RewardAdType::Daily_Item);
    }
    w.press(RewardAdType::Daily_Item);
    EXPECT_EQ(newer, 1);
    EXPECT_EQ(w.paid[RewardAdType::Daily_Item], 1);
    w.grants.clear();
    w.press(RewardAdType::Daily_Item);
    EXPECT_EQ(w.paid[RewardAdType::Daily_Item], 1) << "an owner not present pays nothing";
    EXPECT_FALSE(Reward_Grants::Registered(RewardAdType::Daily_Item));
}

TEST(OnlineServices, TheBundleInstallsEverySlotAndPutsThePreviousOnesBack) {
    Recording_Social earlier;
    Installed<SocialManager> earlier_slot{&earlier};
    {
        Online_Services online;
        EXPECT_EQ(&SocialManager::Get(), static_cast<SocialManager*>(&online.Social()));
        EXPECT_EQ(&Analy_Events::Get(), static_cast<Analy_Events*>(&online.Analytics()));
        EXPECT_EQ(&Reward_Ads::Get(), static_cast<Reward_Ads*>(&online.Rewards()));
        EXPECT_TRUE(StageSheetDownload::Installed());
    }
    EXPECT_EQ(&SocialManager::Get(), static_cast<SocialManager*>(&earlier));
    EXPECT_FALSE(Analy_Events::Installed());
    EXPECT_FALSE(Reward_Ads::Installed());
    EXPECT_FALSE(StageSheetDownload::Installed());
}

}  // namespace
