// The platform's game services as the game uses them: an account to sign in to, leaderboards
// that keep the player's best score, achievements, and the service's own screens of both.
//
// Sign-in is asynchronous: `sign_in` returns at once and the outcome arrives later on the main
// loop (`ServiceReplies`); `signed_in` tells it from then on. Reports and unlocks are sent and
// forgotten. Signed out, every report is dropped.
//
// `LocalGameServices` is the desktop one: a local profile signed in to at once, scores and
// achievements kept in the preference store, and the screens shown by the game's own viewer.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace eh {

class GameServices {
public:
    virtual ~GameServices() = default;
    virtual bool signed_in() const = 0;
    virtual void sign_in() = 0;
    virtual void sign_out() = 0;
    // The player's display name; "" signed out.
    virtual std::string player_name() const = 0;
    virtual void report_score(std::string_view board, int64_t score) = 0;
    virtual void unlock_achievement(std::string_view id) = 0;
    // The service's screens: every leaderboard, one board, the achievements.
    virtual void show_leaderboards() = 0;
    virtual void show_leaderboard(std::string_view board) = 0;
    virtual void show_achievements() = 0;
};

class LocalGameServices : public GameServices {
public:
    // How a sign-in ends, as a test scripts it (the next outcomes, in order; then `Succeed`).
    enum class SignIn { Succeed, Fail, Cancel, NeverAnswer };
    std::deque<SignIn> scripted_sign_ins;

    // `profile_name` gives the profile's name when asked (the game's player name, else the
    // system user's); the viewer shows the screens (the game's own screens of the boards).
    explicit LocalGameServices(std::function<std::string()> profile_name = {});

    bool signed_in() const override { return signed_in_; }
    void sign_in() override;
    void sign_out() override { signed_in_ = false; }
    std::string player_name() const override;
    void report_score(std::string_view board, int64_t score) override;
    void unlock_achievement(std::string_view id) override;
    void show_leaderboards() override;
    void show_leaderboard(std::string_view board) override;
    void show_achievements() override;

    enum class View { Leaderboards, Achievements };
    // Who shows the screens; with none, the screens are asked of nobody (logged).
    void set_viewer(std::function<void(View, std::string_view board)> viewer) { viewer_ = std::move(viewer); }

    // What the local screens list: the best score of a board (none reported: empty), and
    // whether an achievement is unlocked. Kept in the preference store.
    static std::optional<int64_t> best_score(std::string_view board);
    static bool unlocked(std::string_view id);
    // The sign-ins started and not yet answered.
    int sign_ins_waiting() const { return waiting_; }

private:
    std::function<std::string()> profile_name_;
    std::function<void(View, std::string_view)> viewer_;
    bool signed_in_ = false;
    int waiting_ = 0;
};

// The name of the user running the game, from the system; "" when none is known.
std::string system_user_name();

}  // namespace eh
