/*
 * Decides which consent view a player must pass and loads the next scene once nothing is left to
 * accept. awake reads the stored answers, start routes by them and by language and country, and
 * the buttons, reached by message name, lead on to tonext, the one way out to the next scene.
 * State_Policy selects the view and is drawn when it changes; State_All selects the main interface
 * or the exit prompt and is drawn every frame. The small scripts at the end route by consent, go
 * back a scene or set the number culture.
 */
#include "frontend/consent/Policy_Main.h"

#include <algorithm>
#include <string_view>

#include "data/game_types.h"
#include "data/globals/get_country_code.h"
#include "data/globals/global_gamedata.h"
#include "data/globals/system_language.h"
#include "frontend/links/open_link.h"
#include "frontend/widgets/part_setters.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/device/locale.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/input/input.h"
#include "platform/store/prefs.h"

namespace {
// The 31 countries whose players see the privacy notice: the European Union, Iceland, Norway,
// Liechtenstein and the United Kingdom.
constexpr std::string_view kRegion[] = {"gr", "nl", "dk", "de", "lv", "ro", "lu", "lt", "mt", "be", "bg",
                                        "se", "es", "sk", "is", "no", "si", "ie", "gb", "at", "it", "cz",
                                        "hr", "cy", "pt", "pl", "fr", "fi", "hu", "li", "ee"};

using part::Show;
}  // namespace

bool Policy_Main::Is_Consent_Region(const std::string& code) {
    // All lower case or all upper case; a mixed-case code is outside the list.
    for (std::string_view c : kRegion) {
        if (code == c) return true;
        std::string upper(c);
        // Subtracting 32 turns an ASCII lower-case letter into its capital ('g' 103 becomes 'G'
        // 71); it holds because the list has lower-case letters only.
        std::transform(upper.begin(), upper.end(), upper.begin(), [](char ch) { return static_cast<char>(ch - 32); });
        if (code == upper) return true;
    }
    return false;
}

bool Policy_Main::Check_Eu() { return Is_Consent_Region(GetCountryCode::GetGDPRCoumtryCode()); }

// 1 is a Korean system language, 2 a listed country, 0 neither. Korean is tested first and hides
// the country, so the Korean path has to call Check_Eu itself.
int Policy_Main::Get_Numb_Lanaguage() {
    int kind = 0;
    if (eh::Device::get().system_language() == "Korean")
        kind = 1;
    else if (Check_Eu())
        kind = 2;
    eh::log::info("Language Type : " + std::to_string(kind));
    return kind;
}

void Policy_Main::awake() {
    Agreed_ = eh::Prefs::GetInt("GDPR_COUNTY_AGREE");
    Agreed_Korean = eh::Prefs::GetInt("GDPR_AGREE_KOREA");
}

void Policy_Main::start() {
    State_All = 0;
    State_Policy = 0;
    // Replaces whatever the scene set in URL_GDPR; an empty address here makes togdpr_site open
    // the reader.
    URL_GDPR = URL_GDPR_ANDROID;
    SetUI_View();
    SetUI_Kor_Check();
    if (Agreed_ != 0) {
        tonext();
        return;
    }
    Check_Language();
}

void Policy_Main::Check_Language() {
    switch (Get_Numb_Lanaguage()) {
        case 0:
            tonext();
            break;
        case 1:
            // The Korean terms come first. Once they are stored, a player in a listed country
            // still gets the notice, and the others pass.
            if (Agreed_Korean == 0) {
                State_Policy = 1;
                SetUI_View();
            } else if (Check_Eu()) {
                Show_Notice();
            } else {
                tonext();
            }
            break;
        default:
            Show_Notice();
            break;
    }
}

void Policy_Main::Show_Notice() {
    // Records that the notice applies, not that it was accepted; acceptance is the separate key
    // written in tonext.
    eh::Prefs::SetInt("GDPR_COUNTY", 1);
    State_Policy = 2;
    SetUI_View();
}

void Policy_Main::btn_korea_check(int numb) {
    // The number comes from a button's message and indexes an array of two, so other values are
    // dropped. The flag also keeps Hold_Ticks from being started twice.
    if (numb < 0 || numb > 1 || both_ticked_) return;
    checked_kor[numb] = !checked_kor[numb];
    SetUI_Kor_Check();
    if (checked_kor[0] && checked_kor[1]) {
        both_ticked_ = true;
        eh::Prefs::SetInt("GDPR_AGREE_KOREA", 1);
        start_routine(Hold_Ticks());
    }
}

eh::Routine Policy_Main::Hold_Ticks() {
    // The second tick shows before the view changes.
    co_await eh::WaitSeconds{Tick_Hold};
    if (Check_Eu())
        Show_Notice();
    else
        tonext();
}

void Policy_Main::tonext() {
    // A second press during the short wait would otherwise start another scene load.
    if (passing_) return;
    passing_ = true;
    State_Policy = 0;
    SetUI_View();
    eh::Prefs::SetInt("GDPR_COUNTY_AGREE", 1);
    start_routine(Wait_Next());
}

eh::Routine Policy_Main::Wait_Next() {
    co_await eh::WaitSeconds{0.2f};
    engine().load_scene(Next_Scene);
}

void Policy_Main::toexit() {
    // The new state becomes visible at the next update, through SetUI.
    if (State_All == 0) State_All = 1;
}

void Policy_Main::tox() {
    if (State_All == 1) State_All = 0;
}

void Policy_Main::toquit() { eh::Device::get().quit(); }

void Policy_Main::togdpr_site() {
    if (URL_GDPR.empty())
        toread_gdpr();
    else
        Open_Link(URL_GDPR);
}

void Policy_Main::toread_gdpr() {
    Show(UI_GDPR_SUMMARY, false);
    Show(UI_GDPR_TEXT, true);
}

void Policy_Main::toclose_gdpr() {
    Show(UI_GDPR_TEXT, false);
    Show(UI_GDPR_SUMMARY, true);
}

// The reader's own active flag can stay set while its view is hidden or the exit prompt is up, so
// both states are checked too. With the prompt open, back therefore closes the prompt and leaves
// the reader as it was.
bool Policy_Main::Reading_Gdpr() const {
    const eh::GameObject* text = UI_GDPR_TEXT.get();
    return text && text->active_self() && State_Policy == 2 && State_All == 0;
}

void Policy_Main::tomoregames() {
    if (Global_GameData* g = Global_GameData::instance.get()) Open_Link(g->URL_MOREGAMES);
}

void Policy_Main::SetUI_View() {
    // For states 0 to 2 exactly one of the three views is on.
    Show(UI_NONE, State_Policy == 0);
    Show(UI_CHECKIMG_KOREA, State_Policy == 1);
    Show(UI_CHECKING_GDPR, State_Policy == 2);
}

void Policy_Main::SetUI_Kor_Check() {
    for (size_t i = 0; i < 2; ++i) Show(OB_CHECK_BTN_KOR[i], checked_kor[i]);
}

void Policy_Main::SetUI() {
    Show(UI_0_ALL, State_All == 0);
    Show(UI_1_EXIT, State_All == 1);
}

void Policy_Main::Update_BackBtn() {
    // Swaps 0 and 1; any other state is left alone.
    if (eh::Input::get().back_pressed() && (State_All == 0 || State_All == 1)) State_All = State_All == 0 ? 1 : 0;
}

void Policy_Main::update() {
    SetUI();
    if (Reading_Gdpr() && eh::Input::get().back_pressed()) {
        toclose_gdpr();  // back from the reader to the notice, not to the exit prompt
        // Without this return the same press would also reach Update_BackBtn and open the exit
        // prompt.
        return;
    }
    Update_BackBtn();
}

void Policy_Main::CheckLanguage() {
    const std::string lang = eh::Device::get().system_language();
    eh::Prefs::SetInt("Language", Language_Of_System(lang));
    eh::log::info("system language: " + lang);
}

const eh::MessageTable* Policy_Main::messages() const {
    static const eh::MessageTable table = eh::MessageTable::of<Policy_Main>()
                                              .on("btn_korea_check", &Policy_Main::btn_korea_check)
                                              .on("tonext", &Policy_Main::tonext)
                                              .on("toexit", &Policy_Main::toexit)
                                              .on("tox", &Policy_Main::tox)
                                              .on("toquit", &Policy_Main::toquit)
                                              .on("togdpr_site", &Policy_Main::togdpr_site)
                                              .on("toread_gdpr", &Policy_Main::toread_gdpr)
                                              .on("toclose_gdpr", &Policy_Main::toclose_gdpr)
                                              .on("tomoregames", &Policy_Main::tomoregames);
    return &table;
}

// ---- the small scene scripts of the start-up chain


void GDPR_YET_SCENE::toscene_go() {
    engine().load_scene(eh::Prefs::GetInt("GDPR_COUNTY_AGREE") != 0 ? NextScne_Agreed : NextScne);
}

void RewardScene::update() {
    if (eh::Input::get().back_pressed()) Toback();
}

void RewardScene::Toback() { engine().load_scene(BackScene); }

void Quillmoth_Culture::start() {
    // "RU" names the Russian culture of the language alone.
    if (Bool_Ru) eh::Device::get().set_number_culture(eh::culture_from_locale("ru"));
    // Logged after the possible switch, so the line names the culture now in effect.
    eh::log::info("LAN:" + eh::Device::get().number_culture().english_name);
}
