// The save-record owner reached through Singleton::Instance: found when one lives, else made
// on a persistent object of its own, awake when it is returned, and never creating a record.
#include <gtest/gtest.h>

#include "support/data_world.h"

namespace {

using test_support::DataCoreWorld;

// A world whose boot scene is the shipped one's settings (its "DataManager" names the boot
// scene as the one that creates records) with no owner in it.
class SingletonWorld : public DataCoreWorld {
public:
    SingletonWorld() {
        EncryptedPrefs::Reset();
        stub_scenes({"0_Logo", "Next"});
    }
};

TEST(Singleton, AMadeOwnerIsPersistentAwakeAndTheSameOnTheNextRequest) {
    SingletonWorld w;
    w.engine->load_scene_now("0_Logo");
    DataManager* made = DataManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->game_object().name(), "_DataManager");
    EXPECT_TRUE(made->game_object().persistent());
    EXPECT_TRUE(EncryptedPrefs::IsKeyed()) << "it woke before it was returned";
    EXPECT_EQ(DataManager::Instance(), made);
    w.engine->load_scene_now("Next");
    EXPECT_EQ(DataManager::Instance(), made);
}

TEST(Singleton, AMadeOwnerLoadsAStoredRecordButNeverCreatesOne) {
    {
        SingletonWorld w;
        w.engine->load_scene_now("0_Logo");  // the scene whose settings name it as the creator
        DataManager::Instance();
        w.frames(0);
        EXPECT_STREQ(DataManager::LastLoadOutcome(), "none");
        EXPECT_FALSE(EncryptedPrefs::HasKey("gameData"));
        EXPECT_FALSE(eh::Prefs::HasKey("Language"));
    }
    SingletonWorld w;
    w.store_json("{\"gem\":321,\"Data_Update_20220323\":true}");
    w.engine->load_scene_now("0_Logo");
    DataManager::Instance();
    w.frames(0);
    EXPECT_STREQ(DataManager::LastLoadOutcome(), "loaded");
    EXPECT_EQ(DataManager::Instance()->gameData.gem, 321);
}

TEST(Singleton, AnOwnerAskedForWhileASceneIsAssembledHasWokenAlready) {
    SingletonWorld w;
    bool keyed_at_return = false;
    w.engine->register_scene("Asks", [&](eh::Engine&) {
        DataManager::Instance();
        keyed_at_return = EncryptedPrefs::IsKeyed();
    });
    w.engine->load_scene_now("Asks");
    EXPECT_TRUE(keyed_at_return);
}

TEST(Singleton, AFoundOwnerIsNotMadePersistentAndGoesWithItsScene) {
    SingletonWorld w;
    DataManager* found = nullptr;
    w.engine->register_scene("WithOwner", [&](eh::Engine& e) { found = e.create("Owner").add_component<DataManager>(); });
    w.engine->load_scene_now("WithOwner");
    ASSERT_EQ(DataManager::Instance(), found);
    EXPECT_EQ(found->game_object().name(), "Owner");
    EXPECT_FALSE(found->game_object().persistent());

    w.engine->load_scene_now("Next");
    DataManager* made = DataManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->game_object().name(), "_DataManager");
    EXPECT_TRUE(made->game_object().persistent());
}

TEST(Singleton, AfterItsObjectIsDestroyedTheNextRequestMakesANewOwner) {
    SingletonWorld w;
    w.engine->load_scene_now("0_Logo");
    DataManager* first = DataManager::Instance();
    ASSERT_NE(first, nullptr);
    eh::Ref<DataManager> first_ref(first);
    w.engine->destroy(&first->game_object());
    w.frames(0);
    ASSERT_FALSE(first_ref) << "the old owner is gone";
    DataManager* second = DataManager::Instance();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(eh::Ref<DataManager>(second));
    EXPECT_EQ(second->game_object().name(), "_DataManager");
    EXPECT_TRUE(second->game_object().persistent());
    EXPECT_EQ(w.engine->find_objects_of_type<DataManager>().size(), 1u);
    EXPECT_EQ(DataManager::Instance(), second);
}

}  // namespace
