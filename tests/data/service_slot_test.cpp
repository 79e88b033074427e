// The service slot: an empty slot does nothing and says so, an installed implementation
// serves until it is replaced or goes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/services/cloud_save_services.h"
#include "data/services/lobby_hooks.h"
#include "platform/core/log.h"
#include "support/fake_services.h"

namespace {

TEST(ServiceSlot, AnEmptySlotIsANoOpWithALogLineAndAnImplementationServesWhileItLives) {
    std::vector<std::string> log;
    auto old_sink = eh::log::set_sink([&](eh::log::Level, std::string_view text) { log.emplace_back(text); });
    ASSERT_FALSE(CloudSaveServices::Installed());
    EXPECT_FALSE(CloudSaveServices::Get().SocialManager_IsLogined());
    CloudSaveServices::Get().GPC_Save_Cloud("bytes", 0);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "services: no cloud save services installed; SocialManager_IsLogined does nothing");
    EXPECT_EQ(log[1], "services: no cloud save services installed; GPC_Save_Cloud does nothing");

    {
        test_support::FakeCloudSave first;
        EXPECT_EQ(CloudSaveServices::Install(&first), nullptr);
        auto second = std::make_unique<test_support::FakeCloudSave>();
        EXPECT_EQ(CloudSaveServices::Install(second.get()), &first);
        CloudSaveServices::Get().GPC_Save_Cloud("to second", 0);
        EXPECT_EQ(second->sent, std::vector<std::string>{"to second"});
        EXPECT_TRUE(first.sent.empty());
        second.reset();  // gone while installed: the slot is empty again, not dangling
        EXPECT_FALSE(CloudSaveServices::Installed());
        CloudSaveServices::Install(&first);
    }
    EXPECT_FALSE(CloudSaveServices::Installed()) << "the first one went too";
    // Another kind of service has a slot of its own.
    EXPECT_FALSE(LobbyHooks::Installed());
    eh::log::set_sink(std::move(old_sink));
}

}  // namespace
