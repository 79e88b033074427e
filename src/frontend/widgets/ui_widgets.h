// Small components of the 2D screens: clip players (at once, after a delay with an optional
// pop-in scale, or after hiding an element a while), a delayed reveal with a skip, the
// tall-screen layout, a switch between two object lists, two diagnostic labels, and a
// component that keeps its object across scene loads. Their objects, clips and times are
// scene data.
#pragma once
#include <string>
#include <vector>

#include "data/scene_singleton.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace eh {
class Anchor;
class GameObject;
class Label;
}  // namespace eh

// What the three clip players share: the clip, its name and speed, and the play (speed 0
// counts as 1; the object's clip animation plays it, stopping every other).
class Clip_Player : public eh::Component {
public:
    std::string Animation_Move;  // the clip
    std::string Animation_Name;
    float Animation_Speed = 1;
    void StarAnimation();
};

// Plays its clip when its object is enabled, while Bool_OnEnable.
class UI_MOVE : public Clip_Player {
public:
    bool Bool_OnEnable = true;
    void on_enable() override {
        if (Bool_OnEnable) StarAnimation();
    }
};

// Enabled: the clip at once, or with WaitAnimation after Wait_Time seconds (the scale
// (0, 0, 0) during the wait with Scale_Change, then (1, 1, 1)).
class UI_MOVE_Enable : public Clip_Player {
public:
    bool WaitAnimation = false;
    float Wait_Time = 1;
    bool Scale_Change = false;
    void on_enable() override;

private:
    eh::Routine Wait_Play();
};

// Enabled: OB_ACTIVE hidden, WaitTime seconds, OB_ACTIVE shown and the clip.
class UI_MOVE_Wait : public Clip_Player {
public:
    float WaitTime = 1;
    eh::Ref<eh::GameObject> OB_ACTIVE;
    void on_enable() override;

private:
    eh::Routine Wait_Play();
};

// A reveal: enabled, it shows OB_DEACTIVE and hides OB_ACTIVE, and after WaitTime seconds
// shows OB_ACTIVE, makes FX_OUT under itself and hides OB_DEACTIVE. A skip (toAutoPass) does
// the end at once, and the end never runs twice in one reveal (a skip after the wait ran out
// does nothing); a skipped reveal stays as the skip left it.
class UI_Wait_Effect : public eh::Component {
public:
    float WaitTime = 1;
    std::string FX_OUT;  // a template, may be empty
    eh::Ref<eh::GameObject> OB_ACTIVE;
    eh::Ref<eh::GameObject> OB_DEACTIVE;  // may be empty
    bool AutoPass = false;

    void toAutoPass();
    void START_EFFECT();
    void END_EFFECT();
    void on_enable() override;
    const eh::MessageTable* messages() const override;

private:
    eh::Routine Reveal();
    bool ended_ = false;  // this reveal's end has run
};

// The layout of tall screens (width / height below 0.5): Y_POS_OB at y -60 and the bottom
// anchors raised by 0.025 of the screen; otherwise both at 0.
class IOS_Norch : public SceneSingleton<IOS_Norch> {
public:
    std::vector<eh::Ref<eh::GameObject>> Y_POS_OB;
    std::vector<eh::Ref<eh::Anchor>> Anchor_Bot;
    void CheckUI();
    // ++++ added by this project beside the named operations: the rule for a screen size,
    // and the window's own size by default.
    static bool Check_Norch(float width, float height);
    bool Check_Norch() const;
    void CheckUI(float width, float height);
};

// Hides every Deactive_Ob, then shows every Active_Ob.
class Ios_Active : public eh::Component {
public:
    std::vector<eh::Ref<eh::GameObject>> Active_Ob, Deactive_Ob;
    void Active_All();
};

// The device's date and time, " - ", and its system language.
class LABEL_TIME_LANG : public eh::Component {
public:
    eh::Ref<eh::Label> LABEL_DATA;
    void SetUI_LABEL();
    void start() override { SetUI_LABEL(); }
};

// "V " and the text preference "VERSION".
class Label_Version : public eh::Component {
public:
    eh::Ref<eh::Label> Label_This_Version;
    void start() override;
};

// Keeps its object across scene loads.
class Main_DontDes : public eh::Component {
public:
    void start() override;
};

// Components that do nothing a player sees.
class InGame_EffectManager : public eh::Component {};
class BackGroundManager : public eh::Component {};
