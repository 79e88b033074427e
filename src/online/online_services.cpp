/*
 * One object builds the services and fills their slots, in one of two shapes. The desktop shape
 * stacks them: the local profile and the slot folder feed GPC_SaveLoad, and the social and cloud
 * services stand on that, while the analytics write to a file of their own. A slot is filled only
 * once its implementation exists and is given back before that implementation is destroyed. The
 * plain shape leaves the desktop pointers null and the cloud slot untouched.
 */
#include "online/online_services.h"

#include <filesystem>

#include "data/data_manager.h"
#include "online/cloud/Game_Cloud.h"
#include "online/social/GPC_SaveLoad.h"
#include "online/social/Game_Analytics.h"
#include "online/social/Game_Service_Screens.h"
#include "online/social/Game_Social.h"
#include "online/social/game_services_settings.h"
#include "platform/services/analytics.h"
#include "platform/services/game_services.h"
#include "platform/services/saved_games.h"
#include "platform/services/service_replies.h"

namespace {

// The local profile's name: the player's name in the record, else the system user's.
std::string Profile_Name() {
    if (DataManager* owner = DataManager::Instance()) {
        const std::string name = owner->gameData.UserName.value_or("");
        // "PLAYER" counts as no name, just like an absent or empty one.
        if (!name.empty() && name != "PLAYER") return name;
    }
    return eh::system_user_name();
}

}  // namespace

Online_Services::Online_Services() {
    social_slot_.emplace(&social_);
    analytics_slot_.emplace(&analytics_);
}

Online_Services::Online_Services(const Desktop& where) {
    const Game_Services_Settings& settings = Game_Services_Settings::Shipped();
    local_ = std::make_unique<eh::LocalGameServices>(&Profile_Name);
    // The screens are looked up at each call rather than captured, so the viewer holds no pointer
    // to them and does nothing while none exist.
    local_->set_viewer([](eh::LocalGameServices::View view, std::string_view) {
        if (Game_Service_Screens* screens = Game_Service_Screens::instance.get())
            screens->Open(view == eh::LocalGameServices::View::Leaderboards ? Game_Service_Screens::View::Leaderboards
                                                                             : Game_Service_Screens::View::Achievements);
    });
    slots_ = std::make_unique<eh::FolderSavedGames>(Cloud_Dir_Of(where.data_dir, where.cloud_dir));
    file_analytics_ = std::make_unique<eh::FileAnalytics>(
        (std::filesystem::path(where.data_dir) / settings.analytics_file).string());
    // Each object from here on keeps to what was built above it, so this order cannot be shuffled:
    // the constructors dereference those pointers.
    gpc_ = std::make_unique<GPC_SaveLoad>(*local_, *slots_);
    game_social_ = std::make_unique<Game_Social>(*gpc_);
    game_analytics_ = std::make_unique<Game_Analytics>(*file_analytics_);
    game_cloud_ = std::make_unique<Game_Cloud>(*gpc_);
    social_slot_.emplace(game_social_.get());
    analytics_slot_.emplace(game_analytics_.get());
    cloud_slot_.emplace(game_cloud_.get());
}

Online_Services::~Online_Services() {
    // Replies still on their way would reach services that are gone.
    if (local_) eh::ServiceReplies::clear();
    // The slots first, then what they pointed at.
    cloud_slot_.reset();
    analytics_slot_.reset();
    social_slot_.reset();
}

std::string Online_Services::Cloud_Dir() const { return slots_ ? slots_->folder() : std::string(); }
std::string Online_Services::Analytics_File() const { return file_analytics_ ? file_analytics_->path() : std::string(); }

std::string Online_Services::Cloud_Dir_Of(const std::string& data_dir, const std::string& cloud_dir) {
    // With data_dir "save" and a shipped setting of "cloud", an empty cloud_dir gives
    // "save/cloud". A given cloud_dir of "backup" comes back as "backup", not joined to the data
    // folder even though it is relative.
    const std::filesystem::path dir = cloud_dir.empty() ? Game_Services_Settings::Shipped().cloud_dir : cloud_dir;
    if (dir.is_absolute() || !cloud_dir.empty()) return dir.string();
    return (std::filesystem::path(data_dir) / dir).string();
}
