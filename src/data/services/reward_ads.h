// The free reward buttons' one road to their payout, as the buttons below the online layer
// reach it, and the registry of the payouts their owners provide.
//
// A free reward button hands its `RewardAdType` to the dispatcher (`Reward_Ads`, installed by
// the online bundle: `FullAD_Ingame`), which pays at once: it counts the view, tells the quest
// counters and runs the grant that the button's owner registered for that type. An owner
// registers its grant while it lives:
//
//     grant_ = Reward_Grants::Register(RewardAdType::Daily_Item, [this] { tovideo_daily_item_end(); });
//
// The registration lets go when it is destroyed (with its owner). A type with no grant
// registered (an owner not in the scene, or type 5) pays nothing beyond the count.
#pragma once
#include <cstdint>
#include <functional>

#include "data/game_types.h"
#include "data/services/service.h"

class Reward_Ads : public Service<Reward_Ads> {
public:
    static constexpr const char* kServiceName = "reward dispatch";
    // Pays the reward of `type` at once; `key` is not used. Callers test the input gate first.
    virtual void Show_Video_Ads_Admob(int /*type*/, int /*key*/) { Skipped("Show_Video_Ads_Admob"); }
};

// The backup video that the lobby asks to preload when it starts (`ReQuest_Datas_Main`);
// no advertisement is ever shown, so nothing the game uses is prepared.
class Backup_Video : public Service<Backup_Video> {
public:
    static constexpr const char* kServiceName = "backup video";
    virtual void LoadAd() { Skipped("LoadAd"); }
};

class Reward_Grants {
public:
    // One registered grant; it lets go when destroyed or reset. Movable, not copyable.
    class Registration {
    public:
        Registration() = default;
        ~Registration() { Reset(); }
        Registration(Registration&& other) noexcept : id_(other.id_) { other.id_ = 0; }
        Registration& operator=(Registration&& other) noexcept;
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;
        void Reset();
        bool Active() const { return id_ != 0; }

    private:
        friend class Reward_Grants;
        explicit Registration(uint64_t id) : id_(id) {}
        uint64_t id_ = 0;
    };

    // Makes `grant` the payout of `type` while the registration lives; the newest
    // registration of a type is the one paid, and the one before it comes back when it goes.
    [[nodiscard]] static Registration Register(RewardAdType type, std::function<void()> grant);
    // Runs the grant of `type`; false when none is registered.
    static bool Grant(int type);
    static bool Registered(int type);
};
