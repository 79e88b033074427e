// The consent step: Korean players tick the two boxes of the Korean terms, players on a
// European network see the privacy notice, everybody else passes at once. Passing stores
// "GDPR_COUNTY_AGREE" = 1, so later starts skip the step.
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
    std::string URL_GDPR;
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

    void SetUI_View();
    void SetUI_Kor_Check();
    void SetUI();
    void Update_BackBtn();
    void CheckLanguage();

    const eh::MessageTable* messages() const override;

private:
    void Show_Notice();
    eh::Routine Wait_Next();
    bool passing_ = false;  // consent is passed at most once per start of the scene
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
