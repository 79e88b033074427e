/*
 * Plays the game service on one machine: sign-ins are answered through `ServiceReplies`, while
 * scores and achievements go straight to `Prefs`. signed_in_ gates the reports, the player's name
 * and the screens, and it turns true only when a posted sign-in reply runs at a poll. The static
 * readers best_score and unlocked do not look at it, so they answer signed out too.
 */
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/core/log.h"
#include "platform/services/game_services.h"
#include "platform/services/service_replies.h"
#include "platform/store/prefs.h"

#if defined(__unix__) || defined(__APPLE__)
#include <pwd.h>
#include <unistd.h>
#endif

namespace eh {
namespace {

std::string score_key(std::string_view board) { return "GameServices.Score." + std::string(board); }
std::string achievement_key(std::string_view id) { return "GameServices.Achievement." + std::string(id); }

// Only a whole decimal number within 64 bits counts: "1200" gives 1200, while "12x", an overflow
// or empty text gives none. errno is cleared first because strtoll sets it on overflow but does
// not reset it.
std::optional<int64_t> parse_score(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    long long v = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || !end || *end != '\0') return std::nullopt;
    return static_cast<int64_t>(v);
}

}  // namespace

// A variable that is set but empty is passed over; the password database is asked only when none
// has a value.
std::string system_user_name() {
    for (const char* var : {"USER", "USERNAME", "LOGNAME"})
        if (const char* v = std::getenv(var); v && *v) return v;
#if defined(__unix__) || defined(__APPLE__)
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_name) return pw->pw_name;
#endif
    return {};
}

LocalGameServices::LocalGameServices(std::function<std::string()> profile_name)
    : profile_name_(std::move(profile_name)) {}

void LocalGameServices::sign_in() {
    if (signed_in_) return;
    SignIn outcome = SignIn::Succeed;
    if (!scripted_sign_ins.empty()) {
        outcome = scripted_sign_ins.front();
        scripted_sign_ins.pop_front();
    }
    if (outcome == SignIn::NeverAnswer) {
        log::info("game services: a sign-in was started and will not be answered");
        return;
    }
    ++waiting_;
    // The reply holds `this`, so the object must outlive it, or the queue be cleared first.
    ServiceReplies::post([this, outcome] {
        --waiting_;
        if (outcome == SignIn::Succeed) {
            signed_in_ = true;
            log::info("game services: signed in to the local profile");
        } else {
            log::info(std::string("game services: the sign-in ") + (outcome == SignIn::Fail ? "failed" : "was cancelled"));
        }
    });
}

std::string LocalGameServices::player_name() const {
    if (!signed_in_) return {};
    std::string name = profile_name_ ? profile_name_() : std::string();
    return name.empty() ? system_user_name() : name;
}

void LocalGameServices::report_score(std::string_view board, int64_t score) {
    if (!signed_in_ || board.empty()) return;
    const std::optional<int64_t> best = best_score(board);
    // With a best of 500, another 500 is dropped and 501 is stored. With no readable best, any
    // score is stored, even a negative one.
    if (best && *best >= score) return;
    Prefs::SetString(score_key(board), std::to_string(score));
}

void LocalGameServices::unlock_achievement(std::string_view id) {
    if (!signed_in_ || id.empty() || unlocked(id)) return;
    Prefs::SetInt(achievement_key(id), 1);
}

void LocalGameServices::show_leaderboards() {
    if (!signed_in_) return;
    if (viewer_) viewer_(View::Leaderboards, {});
    else log::info("game services: no screen to show the leaderboards");
}

// The viewer gets the caller's view of the name, not a copy, so one that keeps the board after the
// call must copy it.
void LocalGameServices::show_leaderboard(std::string_view board) {
    if (!signed_in_) return;
    if (viewer_) viewer_(View::Leaderboards, board);
}

void LocalGameServices::show_achievements() {
    if (!signed_in_) return;
    if (viewer_) viewer_(View::Achievements, {});
    else log::info("game services: no screen to show the achievements");
}

std::optional<int64_t> LocalGameServices::best_score(std::string_view board) {
    return parse_score(Prefs::GetString(score_key(board)));
}

bool LocalGameServices::unlocked(std::string_view id) { return Prefs::GetInt(achievement_key(id)) == 1; }

}  // namespace eh
