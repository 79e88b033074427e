// The consent step: Korean players tick the two boxes of the Korean terms, players on a
// European network see the privacy notice, everybody else passes at once. Passing stores
// "GDPR_COUNTY_AGREE" = 1, so later starts skip the step.
//
// The notice's text ships with the game: its link opens it in a scrollable reader on the
// notice view, unless the scene's settings give the address of a web page of the notice.
#pragma once
#include <array>
#include <string>

#include "data/scene_singleton.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace eh {
class GameObject;
}

class Policy_Main : public eh::Component {
public:
    std::string Next_Scene;
    std::string URL_GDPR_ANDROID;
    std::string URL_GDPR_IOS;
    std::string URL_GDPR;  // "" opens the shipped text in the reader
    eh::Ref<eh::GameObject> UI_0_ALL;           // the whole consent interface
    eh::Ref<eh::GameObject> UI_1_EXIT;          // the exit prompt
    eh::Ref<eh::GameObject> UI_NONE;            // view 0: nothing to accept
    eh::Ref<eh::GameObject> UI_CHECKIMG_KOREA;  // view 1: Korean terms
    eh::Ref<eh::GameObject> UI_CHECKING_GDPR;   // view 2: privacy notice
    int State_All = 0;
    int State_Policy = 0;
    std::array<bool, 2> checked_kor{false, false};
    std::array<eh::Ref<eh::GameObject>, 2> OB_CHECK_BTN_KOR;
    int Agreed_ = 0;
    int Agreed_Korean = 0;
    // ++++ added by this project beside the named fields
    eh::Ref<eh::GameObject> UI_GDPR_SUMMARY;  // the notice's short text and its buttons
    eh::Ref<eh::GameObject> UI_GDPR_TEXT;     // the reader with the whole notice
    // Seconds both ticks stay on screen before the step moves on, so the second tick is seen.
    float Tick_Hold = 0.3f;

    void awake() override;
    void start() override;
    void update() override;

    void Check_Language();
    int Get_Numb_Lanaguage();
    bool Check_Eu();
    static bool Is_Consent_Region(const std::string& country_code);

    // Buttons.
    void btn_korea_check(int numb);
    void tonext();
    void toexit();
    void tox();
    void toquit();
    void togdpr_site();
    void tomoregames();
    // The reader of the shipped notice; Escape closes it too.
    void toread_gdpr();
    void toclose_gdpr();
    bool Reading_Gdpr() const;

    void SetUI_View();
    void SetUI_Kor_Check();
    void SetUI();
    void Update_BackBtn();
    void CheckLanguage();

    const eh::MessageTable* messages() const override;

private:
    void Show_Notice();
    eh::Routine Wait_Next();
    eh::Routine Hold_Ticks();
    bool passing_ = false;  // consent is passed at most once per start of the scene
    bool both_ticked_ = false;  // the boxes are done with: no click changes them any more
};

// A button that routes by the stored consent.
class GDPR_YET_SCENE : public SceneSingleton<GDPR_YET_SCENE> {
public:
    std::string NextScne;
    std::string NextScne_Agreed;
    void toscene_go();
};

// A scene with a back button (and the Escape key) to BackScene.
class RewardScene : public eh::Component {
public:
    std::string BackScene;
    void update() override;
    void Toback();
};

// Logs the culture the numbers are written in (and, with Bool_Ru, asks for the Russian one).
class Quillmoth_Culture : public eh::Component {
public:
    bool Bool_Ru = false;
    void start() override;
};
