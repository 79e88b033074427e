// The lobby's first frame is drawn before any of its parts has started: the loader's look
// covers it whole, and goes once the parts have set themselves up.
#include <gtest/gtest.h>

#include <cstdlib>
#include <utility>

#include "lobby_world.h"
#include "platform/input/input.h"
#include "platform/render/canvas.h"
#include "platform/runner/presenter.h"
#include "platform/ui/label.h"
#include "platform/ui/widget.h"
#include "support/ui_world.h"

namespace {

using lobby_test::LobbyWorld;

// The picture of the frame as it stands now.
eh::Bitmap drawn(LobbyWorld& w) {
    test_support::no_display();
    eh::Bitmap picture;
    {
        eh::Presenter presenter(eh::Presenter::Mode::Offscreen);
        presenter.draw(*w.engine);
        picture = presenter.device().read_pixels();
    }
    eh::Input::install(&w.input);  // the presenter brought its own
    return picture;
}

TEST(LoadingCover, TheLoadersLookCoversTheLobbyUntilItsPartsHaveStartedThenGoes) {
    LobbyWorld w;
    w.engine->load_scene_now("0_Logo");
    w.frames(1);
    w.engine->load_scene_now("GAME_Lobby");
    // Loaded, not yet started: the combat power has no words yet, and the cover lies over all.
    eh::GameObject* power = w.engine->find("Label_Top_Left_Power_Rank");
    ASSERT_NE(power, nullptr);
    EXPECT_EQ(power->get_component<eh::Label>()->text(), "");
    eh::GameObject* cover = w.engine->find("Cover_Back");
    ASSERT_NE(cover, nullptr) << "no loading cover over the lobby's first frame";
    const eh::Rect r = cover->get_component<eh::Widget>()->drawn_bounds();
    EXPECT_TRUE(r.x <= 0 && r.y <= 0 && r.x + r.w >= eh::kCanvasWidth && r.y + r.h >= eh::kCanvasHeight);
    {
        const eh::Bitmap picture = drawn(w);
        // The bottom bar's place and the HUD's corner show the cover's colour (#101418).
        for (const auto [x, y] : {std::pair{640, 670}, std::pair{1180, 600}, std::pair{60, 60}}) {
            const eh::Pixel p = picture.at(x, y);
            EXPECT_LE(std::abs(p.r - 0x10) + std::abs(p.g - 0x14) + std::abs(p.b - 0x18), 6) << x << "," << y;
        }
    }
    w.frames(1);
    EXPECT_EQ(w.engine->find("Cover_Back"), nullptr) << "the cover goes at the first update";
    EXPECT_NE(power->get_component<eh::Label>()->text(), "");
}

}  // namespace
