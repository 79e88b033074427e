// Every online service slot of a run, installed together by one object and put back
// together when it goes: the stage sheet download, the game services (`SocialManager`), the
// analytics (`Analy_Events`), the cloud copy (`CloudSaveServices`) and the reward dispatch
// (`Reward_Ads`) with its backup video (`Backup_Video`).
//
// Made plain, it installs the recording stand-ins (tests, and a run that wants nothing
// written). Made with a `Desktop`, it installs the desktop services: a local profile whose
// scores and achievements stay in the preference store, the saved-game slot as a folder
// (default `cloud/` in the data folder), and the analytics as JSON lines in the data folder.
//
// A new online service is one more member here: its implementation and the `Installed`
// guard that puts it in its slot (see docs/architecture.md, "Adding an online service").
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "data/services/cloud_save_services.h"
#include "online/rewards/FullAD_Ingame.h"
#include "online/rewards/Video_Ads_Backup.h"
#include "online/services/recording_social.h"
#include "online/web_sheet_download.h"

namespace eh {
class LocalGameServices;
class FolderSavedGames;
class FileAnalytics;
}  // namespace eh
class GPC_SaveLoad;
class Game_Social;
class Game_Analytics;
class Game_Cloud;

class Online_Services {
public:
    struct Desktop {
        std::string data_dir;
        std::string cloud_dir;  // empty: the shipped setting, under the data folder
    };

    Online_Services();
    explicit Online_Services(const Desktop& where);
    ~Online_Services();
    Online_Services(const Online_Services&) = delete;
    Online_Services& operator=(const Online_Services&) = delete;

    // The recording stand-ins (a plain bundle installs these).
    Recording_Social& Social() { return social_; }
    Recording_Analytics& Analytics() { return analytics_; }
    FullAD_Ingame& Rewards() { return rewards_; }
    Video_Ads_Backup& Backup_Videos() { return backup_video_; }

    // The desktop services (null in a plain bundle).
    eh::LocalGameServices* Local_Services() { return local_.get(); }
    eh::FolderSavedGames* Slot_Folder() { return slots_.get(); }
    GPC_SaveLoad* Gpc() { return gpc_.get(); }
    Game_Social* Game() { return game_social_.get(); }
    // Where the slot folder and the analytics file are ("" in a plain bundle).
    std::string Cloud_Dir() const;
    std::string Analytics_File() const;

    // The slot folder of a data folder: `cloud_dir` when given, else the shipped setting
    // (relative to the data folder, or absolute).
    static std::string Cloud_Dir_Of(const std::string& data_dir, const std::string& cloud_dir);

private:
    // The implementations first, so they outlive the guards that restore the slots.
    WebSheetDownload sheet_download_;
    Recording_Social social_;
    Recording_Analytics analytics_;
    FullAD_Ingame rewards_;
    Video_Ads_Backup backup_video_;
    std::unique_ptr<eh::LocalGameServices> local_;
    std::unique_ptr<eh::FolderSavedGames> slots_;
    std::unique_ptr<eh::FileAnalytics> file_analytics_;
    std::unique_ptr<GPC_SaveLoad> gpc_;
    std::unique_ptr<Game_Social> game_social_;
    std::unique_ptr<Game_Analytics> game_analytics_;
    std::unique_ptr<Game_Cloud> game_cloud_;

    Installed<StageSheetDownload> sheet_slot_{&sheet_download_};
    Installed<Reward_Ads> rewards_slot_{&rewards_};
    Installed<Backup_Video> backup_video_slot_{&backup_video_};
    std::optional<Installed<SocialManager>> social_slot_;
    std::optional<Installed<Analy_Events>> analytics_slot_;
    std::optional<Installed<CloudSaveServices>> cloud_slot_;
};
