/*
 * Counts each preload request for Loads() and logs it.
 */
#include "online/rewards/Video_Ads_Backup.h"

#include "platform/core/log.h"

void Video_Ads_Backup::LoadAd() {
    ++loads_;
    eh::log::info("rewards: the backup video has nothing to preload; free rewards pay at once");
}
