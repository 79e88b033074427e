/*
 * Calls are kept in memory for later reading, with signed_in deciding what the social half
 * accepts. Asking for a sign-in only counts the request and never changes signed_in; whoever owns
 * the object sets it.
 */
#include "online/services/recording_social.h"

#include <string>

#include "platform/core/log.h"

void Recording_Social::Login_Go() {
    ++logins;
    eh::log::info("game services: sign-in asked (recorded)");
}

void Recording_Social::RankEnd(int slot, int64_t score) {
    // Signed out, the report leaves no trace: no entry, no best score and no log line.
    if (!IsLogined()) return;
    reports_.emplace_back(slot, score);
    auto [it, added] = best_.emplace(slot, score);
    if (!added && score > it->second) it->second = score;
    eh::log::info("game services: leaderboard " + std::to_string(slot) + " reported " + std::to_string(score) +
                  " (recorded)");
}

int64_t Recording_Social::Best(int slot) const {
    auto it = best_.find(slot);
    return it == best_.end() ? 0 : it->second;
}

void Recording_Social::AchieveEnd(int slot) {
    if (!IsLogined()) return;
    achieved_.push_back(slot);
    eh::log::info("game services: achievement " + std::to_string(slot) + " unlocked (recorded)");
}

void Recording_Social::Show_Leaderboard() {
    // Signed out, this counts a sign-in request instead of a screen, and the screen is not opened
    // afterwards.
    if (!IsLogined()) return Login_Go();
    ++leaderboard_screens;
}

void Recording_Social::Show_Achievement() {
    if (!IsLogined()) return Login_Go();
    ++achievement_screens;
}

void Recording_Analytics::Send_Event(const Analytics_Event& event) {
    sent_.push_back(event);
    eh::log::info("analytics: event " + event.name + " (recorded)");
}

std::vector<std::string> Recording_Analytics::Names() const {
    std::vector<std::string> out;
    // Only the parameter's value is written, not its name: event "CLEAR" with ("stage", 3) gives
    // "CLEAR:3".
    for (const Analytics_Event& e : sent_)
        out.push_back(e.parameter ? e.name + ":" + std::to_string(e.parameter->second) : e.name);
    return out;
}
