// The persistent singleton base of a scene component class T.
//
// `Instance()` returns the live T: the stored one while its object lives, else an existing
// T found in the loaded scenes, else a new T on a new object named "_" + the class name
// ("_DataManager") that survives scene loads. A found T is not marked persistent: it lives
// as long as the object it sits on. A made T has woken when Instance returns, also when it
// is asked for while a scene is being assembled; it carries none of the scene's settings.
#pragma once
#include <string>

#include "platform/engine/component.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/engine/ref.h"

template <class T>
class Singleton : public eh::Component {
public:
    static T* Instance() {
        if (T* live = instance.get()) return live;
        eh::Engine* engine = eh::Engine::current();
        if (!engine) return nullptr;
        if (T* found = engine->template find_object_of_type<T>()) {
            instance = found;
            return found;
        }
        eh::GameObject& object = engine->create("_" + class_name());
        engine->dont_destroy_on_load(&object);
        T* made = object.template add_component<T>();
        instance = made;
        engine->wake_now(*made);  // during an assembly it would wake only after the scene
        return made;
    }

    void on_application_quit() override { instance = nullptr; }

protected:
    static inline eh::Ref<T> instance;

private:
    static std::string class_name() {
        std::string name = typeid(T).name();
        // Itanium mangling of a plain global class: the length, then the name.
        size_t i = 0;
        while (i < name.size() && name[i] >= '0' && name[i] <= '9') ++i;
        return name.substr(i);
    }
};
