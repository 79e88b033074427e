// The base of a scene component that others reach through its class: `T::instance` is the
// live one, stored when it wakes (the newest to wake wins). It is a weak reference, so it
// reads none once that component is destroyed, with its scene or on its own.
//
//     class Scene_Manager : public SceneSingleton<Scene_Manager> { ... };
//     if (Scene_Manager* m = Scene_Manager::instance.get()) m->LoadScene_Btn_String("GAME_Lobby");
//
// A class with wake work of its own puts it in `on_awake`, which runs right after the
// instance is stored. (The save-record owner, which is found or made on demand, has its own
// base in singleton.h.)
#pragma once
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

template <class T>
class SceneSingleton : public eh::Component {
public:
    static inline eh::Ref<T> instance;

    void awake() final {
        instance = static_cast<T*>(this);
        on_awake();
    }

protected:
    virtual void on_awake() {}
};
