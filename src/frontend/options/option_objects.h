// Objects shown or hidden by a setting when they start (and again when called): the objects
// for Korean players, and a blob shadow under the quality presets' "ShadowOn".
#pragma once
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace eh {
class GameObject;
}

class Option_Korean_On : public eh::Component {
public:
    std::vector<eh::Ref<eh::GameObject>> OB_KOREA;
    // Shown exactly when "Language" is 1 (Korean).
    void Check_Language_OB_Active();
    void start() override { Check_Language_OB_Active(); }
};

class Shadow_Active : public eh::Component {
public:
    eh::Ref<eh::GameObject> Shadow_Ob;
    // Shown exactly when "ShadowOn" is not 0.
    void Set_Quality();
    void start() override { Set_Quality(); }
};
