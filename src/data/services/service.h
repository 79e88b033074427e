// The one shape of every service that a layer above installs for a layer below to call (the
// lobby's hooks, the cloud slot, the toast sink, the daily draw, the stage sheet download and
// the online services to come).
//
//     class LobbyHooks : public Service<LobbyHooks> {
//     public:
//         static constexpr const char* kServiceName = "lobby hooks";
//         virtual void SaveData_Lobby() { Skipped("SaveData_Lobby"); }
//     };
//     LobbyHooks::Install(&my_hooks);        // the lobby, when it wakes
//     LobbyHooks::Get().SaveData_Lobby();    // the data core
//
// Each operation's own body is what the empty slot does: nothing, or a neutral answer, with
// a log line saying that no implementation is installed. The installer removes its own
// (`Install(nullptr)`) when it goes; an implementation that is destroyed while installed
// empties its slot itself, so the slot never points at something gone.
#pragma once
#include <string>
#include <string_view>

#include "platform/core/log.h"

template <class T>
class Service {
public:
    virtual ~Service() {
        if (installed_ && static_cast<Service*>(installed_) == this) installed_ = nullptr;
    }

    // The installed implementation, or the empty slot.
    static T& Get() { return installed_ ? *installed_ : empty(); }
    static bool Installed() { return installed_ != nullptr; }
    // Installs `service` (nullptr empties the slot) and returns the one it replaces.
    static T* Install(T* service) {
        T* old = installed_;
        installed_ = service;
        return old;
    }

protected:
    // The log line of an operation called on the empty slot.
    static void Skipped(std::string_view operation) {
        eh::log::info(std::string("services: no ") + T::kServiceName + " installed; " + std::string(operation) +
                      " does nothing");
    }

private:
    static T& empty() {
        static T none;
        return none;
    }
    static inline T* installed_ = nullptr;
};

// Puts `service` in the slot of T for the guard's own life, and the one it replaced back after:
//     Installed<LobbyHooks> hooks_slot{&my_hooks};
template <class T>
class Installed {
public:
    explicit Installed(T* service) : previous_(T::Install(service)) {}
    ~Installed() { T::Install(previous_); }
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;

private:
    T* previous_;
};
