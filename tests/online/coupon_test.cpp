// Coupons against the real server: the code typed into the lobby's coupon box, what each
// reply pays, refusals and their toast, and one redemption at a time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "data/data_manager.h"
#include "data/services/coupon_grants.h"
#include "data/services/purse.h"
#include "online/coupon/Backend_Quillmoth.h"
#include "online/coupon/Coupon_Quillmoth.h"
#include "online/online_world.h"
#include "platform/runner/presenter.h"
#include "platform/ui/label.h"
#include "platform/ui/text_field.h"

namespace {

using online_test::OnlineLobby;
using test_support::ServerData;
using test_support::ServerProcess;

constexpr const char* kBox = "UI Root/Canvas/UI_NORMAL_MODE/Panels/Inven_6/Coupon";

// What the shop would be asked to grant.
struct RecordingGrants : Coupon_Grants {
    std::vector<std::string> calls;
    void GET_COUPON(int index) override { calls.push_back("GET_COUPON " + std::to_string(index)); }
    void Get_Gem_Success(int gems) override { calls.push_back("Get_Gem_Success " + std::to_string(gems)); }
};

class Coupons : public ::testing::Test {
protected:
    void enter(OnlineLobby& w) {
        w.enter();
        w.lobby().State_UI = state_ui::Option;
        w.lobby().SetUI();
        w.frames(1);
        ASSERT_TRUE(w.shown(kBox));
    }
    // Types the code into the field and presses the button, as the player would.
    void redeem(OnlineLobby& w, const std::string& code) {
        w.click(std::string(kBox) + "/Input_UIINPUT");
        w.input.begin_frame();
        w.input.text_typed(code);
        w.engine->step(1.0f / 60);
        w.click(std::string(kBox) + "/Btn_Coupon");
    }
    int toasts(OnlineLobby& w) { return w.standing("Toast_Error"); }
    std::string toast(OnlineLobby& w) {
        eh::GameObject* t = w.newest("Toast_Error");
        return t ? t->get_component_in_children<eh::Label>()->text() : "";
    }
};

TEST_F(Coupons, AGiftCodeCallsTheShopsCouponGrantAndAGemCodeItsGems) {
    ServerProcess server;
    RecordingGrants grants;
    Coupon_Grants::Install(&grants);
    {
        OnlineLobby w(server.base());
        enter(w);
        redeem(w, "ember-start");  // worth 2; typed in lower case, sent in upper
        w.net_frames(2);
        redeem(w, "GEMS30");
        w.net_frames(2);
        EXPECT_EQ(grants.calls, (std::vector<std::string>{"GET_COUPON 2", "Get_Gem_Success 30"}));
        EXPECT_EQ(toasts(w), 0);
        EXPECT_EQ(Coupon_Quillmoth::instance->getdata, "30");
        EXPECT_EQ(w.find(std::string(kBox) + "/Input_UIINPUT")->get_component<eh::TextField>()->text(), "");
    }
    Coupon_Grants::Install(nullptr);
}

TEST_F(Coupons, UntilTheShopComesTheStandInPaysIntoTheWalletAndAUsedOrExpiredCodeIsRefusedWithTheToast) {
    ServerProcess server;
    OnlineLobby w(server.base());
    enter(w);
    const int gems = Purse::Get().Balance(BuyType::Gem);
    const int boxes = Purse::Get().Balance(BuyType::Material, 91);
    redeem(w, "EMBER-START");
    w.net_frames(2);
    EXPECT_EQ(Purse::Get().Balance(BuyType::Gem), gems + 400);
    EXPECT_EQ(Purse::Get().Balance(BuyType::Material, 91), boxes + 4);
    ASSERT_EQ(w.standing("Reward_3"), 1);
    w.click("Popup Root/Reward_3/Panel/Btn_OK");
    // The same player again: the server refuses, nothing more is paid, the toast tells it.
    redeem(w, "EMBER-START");
    w.net_frames(2);
    EXPECT_EQ(Purse::Get().Balance(BuyType::Gem), gems + 400);
    EXPECT_EQ(toast(w), "ERROR : None");
    w.frames(200);  // the toast goes
    redeem(w, "OLD-LANTERN");  // expired in 2001
    w.net_frames(2);
    EXPECT_EQ(toast(w), "ERROR : None");
    redeem(w, "NO-SUCH-CODE");
    w.net_frames(2);
    EXPECT_EQ(Purse::Get().Balance(BuyType::Gem), gems + 400);
    EXPECT_NE(server.output().find("refused (expired)"), std::string::npos);
}

TEST_F(Coupons, AnEmptyFieldSendsNothingAndASecondPressWhileWaitingSendsNothingMore) {
    ServerProcess server;
    RecordingGrants grants;
    Coupon_Grants::Install(&grants);
    {
        OnlineLobby w(server.base());
        enter(w);
        w.click(std::string(kBox) + "/Btn_Coupon");
        EXPECT_EQ(eh::WebRequests::active(), 0u);
        // Typed, sent, and typed again while the answer is awaited: the second press waits.
        redeem(w, "EVERYONE");
        EXPECT_TRUE(Coupon_Quillmoth::instance->Waiting());
        EXPECT_TRUE(w.shown(std::string(kBox) + "/Label_Waiting"));
        // Pressed again before any frame can bring the answer in.
        ASSERT_TRUE(Coupon_Quillmoth::instance->Waiting());
        Coupon_Quillmoth::instance->toinput_coupon();
        w.net_frames(3);
        EXPECT_EQ(grants.calls, (std::vector<std::string>{"GET_COUPON 1"}));
        EXPECT_NE(server.output().find("coupon: redeemed"), std::string::npos);
        EXPECT_EQ(server.output().find("coupon: redeemed", server.output().find("coupon: redeemed") + 1), std::string::npos);
        // The player is known by the record's id; the nickname is never that id.
        const Backend_Client& client = *Backend_Quillmoth::instance->plugin;
        EXPECT_EQ(client.Player_Id(), DataManager::Instance()->gameData.UserID.value_or(""));
        EXPECT_FALSE(client.Player_Id().empty());
        EXPECT_NE(client.Nickname(), client.Player_Id());
    }
    Coupon_Grants::Install(nullptr);
}

TEST_F(Coupons, AWorthThatDoesNotReadOrLiesOutsideTheCapGrantsNothing) {
    ServerData data;
    data.write("coupons.tsv",
               "ZERO\tgem\t0\tunlimited\t-\nMINUS\tgem\t-5\tunlimited\t-\nWORDS\tgem\t2x\tunlimited\t-\n"
               "HUGE\tgem\t100001\tunlimited\t-\nCAP\tgem\t100000\tunlimited\t-\n");
    ServerProcess server(data.path());
    RecordingGrants grants;
    Coupon_Grants::Install(&grants);
    {
        OnlineLobby w(server.base());
        enter(w);
        for (const char* code : {"ZERO", "MINUS", "WORDS", "HUGE", "CAP"}) {
            redeem(w, code);
            w.net_frames(2);
        }
        EXPECT_EQ(grants.calls, (std::vector<std::string>{"Get_Gem_Success 100000"}));
        EXPECT_EQ(toast(w), "ERROR : None");
    }
    Coupon_Grants::Install(nullptr);
    // The reply's text as the client delivers it: one quote each side, digits only.
    const std::pair<const char*, int> counts[] = {
        {"\"2\"", 2}, {"\"030\"", 30}, {"\"100000\"", 100000}, {"2", 0}, {"\"\"", 0}, {"'2'", 0}, {"\"2", 0},
        {"\"+2\"", 0}, {"\" 2\"", 0}, {"\"1e3\"", 0}, {"\"100001\"", 0}, {"\"99999999999\"", 0}, {"null", 0},
    };
    for (const auto& [text, n] : counts) EXPECT_EQ(Coupon_Quillmoth::Parse_Count(text, 100000), n) << text;
}

TEST_F(Coupons, OfflineARedemptionIsRefusedWithTheToast) {
    OnlineLobby w("");
    enter(w);
    redeem(w, "EMBER-START");
    w.net_frames(2);
    EXPECT_EQ(toast(w), "ERROR : None");
    EXPECT_FALSE(Coupon_Quillmoth::instance->Waiting());
}

// The options panel with the coupon box, a code typed and after a refusal, drawn offscreen
// (EH_SCREENSHOT_DIR=DIR to write them).
TEST_F(Coupons, TheCouponBoxDrawsOffscreen) {
    const char* dir = std::getenv("EH_SCREENSHOT_DIR");
    if (!dir) GTEST_SKIP() << "EH_SCREENSHOT_DIR not set";
    ServerProcess server;
    eh::Presenter presenter(eh::Presenter::Mode::Offscreen);
    OnlineLobby w(server.base());
    enter(w);
    w.click(std::string(kBox) + "/Input_UIINPUT");
    w.input.begin_frame();
    w.input.text_typed("old-lantern");
    w.engine->step(1.0f / 60);
    w.frames(2);
    presenter.draw(*w.engine);
    EXPECT_TRUE(presenter.save_screenshot(std::string(dir) + "/coupon_typed.png"));
    w.click(std::string(kBox) + "/Btn_Coupon");
    w.net_frames(10);
    presenter.draw(*w.engine);
    EXPECT_TRUE(presenter.save_screenshot(std::string(dir) + "/coupon_refused.png"));
}

}  // namespace
