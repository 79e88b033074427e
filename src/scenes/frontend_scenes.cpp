/*
 * Builds the logo, consent and loading scenes from code, taking values from the scene's settings
 * with fallbacks for many of them. Each function lays out its objects under the interface root,
 * then hands pointers and values to one component that runs the scene afterwards: the fader,
 * Policy_Main or the chosen loader. On the consent screens control comes back through button
 * callbacks into Policy_Main, so that component is made before the buttons that capture it.
 */
#include "scenes/frontend_scenes.h"

#include "frontend/boot/NextScene_Alpha.h"
#include "frontend/consent/Policy_Main.h"
#include "frontend/loaders/loaders.h"
#include "platform/core/log.h"
#include "platform/engine/object.h"
#include "platform/settings/settings.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"
#include "scenes/ui_build.h"

namespace emberhunt {

namespace {
// The middle of a 1280 by 720 layout counted from its bottom-left corner. It suits direct children
// of the root and full-screen holders; a child of a placed sprite counts from that sprite instead,
// as the logo's title at 0, 0 does.
constexpr eh::Vec2 kCentre{640, 360};
// Waits and fades of the way in are seconds within an hour.
constexpr double kMaxSeconds = 3600;

// Names match exactly, including case, and the fallback passes through the same tests as a
// configured value.
SceneFader::TYPE fade_type(const eh::Settings& s, const char* key, const char* fallback) {
    const std::string name = s.text(key, fallback);
    if (name == "FadeIn") return SceneFader::TYPE::FadeIn;
    if (name == "FadeOut") return SceneFader::TYPE::FadeOut;
    if (name == "R4") return SceneFader::TYPE::R4;
    // R3 is tested last: it skips the failure and reaches the final return, while a name outside
    // the four is reported with its key.
    if (name != "R3") s.fail(key, "must be one of FadeIn, FadeOut, R3, R4, not \"" + name + "\"");
    return SceneFader::TYPE::R3;
}
}  // namespace

void assemble_logo(eh::Engine& engine) {
    const eh::Settings s = eh::Settings::of_scene(engine);
    eh::GameObject& root = ui::root(engine);
    eh::Sprite& logo = ui::sprite(root, "Logo", s.text("logo_sprite", "logo"), kCentre,
                                  ui::size(s, "logo_size", {480, 240}));
    ui::label(logo.game_object(), "Logo Title", s.text("title", "EMBERHUNT"), {0, 0}, {480, 80}, 56);
    auto* fader = engine.create("Fader", &root).add_component<NextScene_Alpha_Main>();
    fader->ThisSprite = &logo;
    fader->TransTime = s.number("TransTime", 1.0f, 0, kMaxSeconds);
    fader->WaitTime = s.number("WaitTime", 1.0f, 0, kMaxSeconds);
    fader->NextScne = s.text("NextScne", "1_Check_GDPR");
    fader->NextScne_Agreed = s.text("NextScne_Agreed", "2_Start");
    fader->ThisType = fade_type(s, "ThisType", "FadeIn");
}

void assemble_consent(eh::Engine& engine) {
    const eh::Settings s = eh::Settings::of_scene(engine);
    const eh::Settings t = s.section("texts");
    // Returns a whole settings section per key, not a string, because the translated labels and
    // buttons take the section and pick the text from it.
    auto text = [&](const char* key) { return t.section(key); };
    // The long texts (the terms, the privacy notice) ship in every language beside the scenes.
    const eh::Settings long_texts = eh::Settings::file("texts/consent.json", true);

    eh::GameObject& root = ui::root(engine);
    eh::GameObject& all = engine.create("UI_0_ALL", &root);
    eh::GameObject& exit = engine.create("UI_1_EXIT", &root);
    // The buttons below keep this raw pointer in their callbacks. Policy and the buttons share one
    // root, so they should be kept and destroyed together.
    auto* policy = engine.create("Policy", &root).add_component<Policy_Main>();
    policy->Next_Scene = s.text("Next_Scene", "2_Start");
    // An address here opens the maker's web page of the notice instead of the shipped text.
    policy->URL_GDPR_ANDROID = s.text("URL_GDPR_ANDROID");
    policy->URL_GDPR_IOS = s.text("URL_GDPR_IOS");
    policy->Tick_Hold = s.number("Tick_Hold", 0.3f, 0, kMaxSeconds);
    policy->UI_0_ALL = &all;
    policy->UI_1_EXIT = &exit;
    const eh::Color panel = eh::Color::rgba8(28, 34, 44);

    // View 0: nothing to accept.
    eh::GameObject& none = engine.create("UI_NONE", &all);
    policy->UI_NONE = &none;

    // View 1: the Korean terms, each with its text and a box to tick. The whole line of an
    // item (box and words) ticks it; a double tap counts once.
    eh::GameObject& korea = engine.create("UI_CHECKIMG_KOREA", &all);
    policy->UI_CHECKIMG_KOREA = &korea;
    ui::sprite(korea, "Panel", "panel", kCentre, {1040, 690}, panel);
    ui::translated_label(korea, "Title", text("korea_title"), {640, 664}, {980, 50}, 32);
    const char* kTerms[] = {"terms_of_service", "personal_information"};
    for (int i = 0; i < 2; ++i) {
        // The first block is centred at 548 and the second at 548 - 256 = 292. A text 170 high
        // spans 463 to 633, and its row, 60 high and 123 lower at 425, spans 395 to 455, which
        // leaves a gap of 8. Changing a height or the step means checking these sums again.
        const float middle = 548.0f - 256.0f * static_cast<float>(i);
        ui::scroll_text(korea, "Terms", long_texts.section(kTerms[i]), {640, middle}, {940, 170}, 20);
        eh::GameObject& item = engine.create("Item", &korea);
        item.transform().set_local_position({640, middle - 123, 0});
        // The row has no picture of its own, so this widget gives it the 940 by 60 area. Children
        // count from its centre: the box spans -466 to -414 and the words -400 to 470, inside the
        // row's -470 to 470.
        auto* row = item.add_component<eh::Widget>();
        row->set_size({940, 60});
        eh::Sprite& box = ui::sprite(item, "Box", "cell", {-440, 0}, {52, 52});
        eh::Sprite& tick = ui::sprite(box.game_object(), "Tick", "tick", {4, 6}, {50, 50}, eh::Color::rgba8(120, 230, 110));
        // Only the tick is handed over, not the box, so it can be shown or hidden while the box
        // stays. The index must match the one passed to btn_korea_check below, and the order of
        // kTerms and the term labels.
        policy->OB_CHECK_BTN_KOR[static_cast<size_t>(i)] = &tick.game_object();
        eh::Label& words = ui::translated_label(item, "Term", text(i == 0 ? "korea_term_1" : "korea_term_2"), {35, 0},
                                                {870, 56}, 24);
        words.set_align(eh::HAlign::Left);
        auto* b = item.add_component<eh::Button>();
        // The button sits on the row, which has no sprite, so the press tint is sent to the box.
        b->set_tint_target(&box);
        b->set_double_click_counts_once(true);
        // The index is captured by value; the loop variable is gone by the time the button is
        // pressed.
        b->on_click.push_back([policy, i] { policy->btn_korea_check(i); });
    }
    ui::translated_label(korea, "Hint", text("korea_hint"), {640, 62}, {980, 40}, 22);

    // View 2: the privacy notice, in short with its buttons, and the whole text in a reader.
    eh::GameObject& notice = engine.create("UI_CHECKING_GDPR", &all);
    policy->UI_CHECKING_GDPR = &notice;
    // The summary and the reader are separate branches of one view, so Policy_Main can swap them
    // without leaving the notice.
    eh::GameObject& summary = engine.create("Summary", &notice);
    policy->UI_GDPR_SUMMARY = &summary;
    ui::sprite(summary, "Panel", "panel", kCentre, {900, 560}, panel);
    ui::translated_label(summary, "Title", text("notice_title"), {640, 580}, {860, 60}, 36);
    ui::translated_label(summary, "Body", text("notice_body"), {640, 400}, {820, 240}, 24);
    ui::button(summary, "Link", text("notice_link"), {440, 180}, {320, 72}, [policy] { policy->togdpr_site(); },
               "cell");
    ui::button(summary, "Accept", text("notice_accept"), {840, 180}, {320, 72}, [policy] { policy->tonext(); });
    eh::GameObject& reader = engine.create("Reader", &notice);
    policy->UI_GDPR_TEXT = &reader;
    ui::sprite(reader, "Panel", "panel", kCentre, {1040, 690}, panel);
    ui::translated_label(reader, "Title", text("notice_title"), {640, 664}, {980, 50}, 32);
    ui::scroll_text(reader, "Notice", long_texts.section("privacy_notice"), {640, 360}, {980, 520}, 21);
    ui::button(reader, "Close", text("notice_close"), {640, 55}, {280, 60}, [policy] { policy->toclose_gdpr(); });
    // Hidden once its children are built, so the notice opens on the summary.
    reader.set_active(false);

    // The exit prompt, opened with Escape: a lit panel in an ember frame, the answer to the
    // question in the game's button and the way back as a plain one.
    ui::sprite(exit, "Frame", "panel", kCentre, {672, 352}, eh::Color::rgba8(232, 135, 74));
    ui::sprite(exit, "Panel", "panel", kCentre, {660, 340}, eh::Color::rgba8(62, 72, 90));
    ui::translated_label(exit, "Question", text("exit_question"), {640, 420}, {600, 80}, 30);
    ui::button(exit, "Quit", text("exit_yes"), {500, 290}, {220, 72}, [policy] { policy->toquit(); });
    ui::button(exit, "Stay", text("exit_no"), {780, 290}, {220, 72}, [policy] { policy->tox(); }, "cell");
    exit.set_active(false);
}

void assemble_loader(eh::Engine& engine) {
    const eh::Settings s = eh::Settings::of_scene(engine);
    eh::GameObject& root = ui::root(engine);
    // The setting picks one component by exact name. The caption, bar and holder object are common
    // to all the loaders and are made before the choice.
    const std::string kind = s.text("loader", "loading");
    ui::translated_label(root, "Loading", s.section("caption"), {640, 300}, {800, 60}, 32);
    // Every loading scene shows how far its wait has come.
    eh::GameObject& b = engine.create("persent_bar", &root);
    b.transform().set_local_position({640, 220, 0});
    eh::ProgressBar* bar = b.add_component<eh::ProgressBar>();
    bar->set_size({720, 24});
    eh::GameObject& o = engine.create("Loader", &root);
    // Whole seconds for the timed loaders; the routine loader reads fractions.
    auto time_next = [&] { return s.whole("Time_Next", 1, 0, static_cast<int64_t>(kMaxSeconds)); };
    const std::string next = s.text("NextScene");
    if (kind == "loading") {
        auto* l = o.add_component<loading>();
        l->Time_Next = time_next();
        l->NextScene = next;
        // Both flags are off unless set, and this is the only loader that receives them.
        l->toLobby = s.flag("toLobby", false);
        l->toDungeon = s.flag("toDungeon", false);
        l->persent_bar = bar;
    } else if (kind == "loading_Start") {
        auto* l = o.add_component<loading_Start>();
        l->Time_Next = time_next();
        l->NextScene = next;
        l->persent_bar = bar;
    } else if (kind == "loading_tolobby") {
        auto* l = o.add_component<loading_tolobby>();
        l->Time_Next = time_next();
        l->NextScene = next;
        l->persent_bar = bar;
    } else if (kind == "loading_togame_mission") {
        // This loader is given no next scene from the settings, unlike the other four.
        auto* l = o.add_component<loading_togame_mission>();
        l->Time_Next = time_next();
        l->persent_bar = bar;
    } else if (kind == "loading_wait") {
        auto* l = o.add_component<loading_wait>();
        l->Time_Next = s.number("Time_Next", 1.0f, 0, kMaxSeconds);
        l->NextScene = next;
        l->persent_bar = bar;
    } else {
        // A new loader needs its own branch above, with the bar handed over, and its name in this
        // message.
        s.fail("loader", "must name a loader (loading, loading_Start, loading_tolobby, loading_togame_mission, "
                         "loading_wait), not \"" + kind + "\"");
    }
}

}  // namespace emberhunt
