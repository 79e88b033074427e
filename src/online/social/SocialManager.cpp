#include "online/social/SocialManager.h"

#include "platform/core/log.h"

void SocialManager::AchieveEnd(int slot) {
    Achieved.push_back(slot);
    eh::log::info("online: achievement " + std::to_string(slot) + " recorded (no game service yet)");
}

void Analy_Events::Level_Up_Event(int level) {
    Sent.push_back("LvUp:" + std::to_string(level));
    eh::log::info("online: event LvUp " + std::to_string(level) + " recorded (no analytics service yet)");
}
