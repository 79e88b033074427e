/*
 * Answers the game services' sign-in question from the shared SocialManager.
 */
#include "online/cloud/Game_Cloud.h"

#include "online/social/SocialManager.h"

bool Game_Cloud::SocialManager_IsLogined() { return SocialManager::Get().IsLogined(); }
