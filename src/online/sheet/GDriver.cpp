/*
 * Reads a published sheet cell by cell while timers count down to the next scene. start() asks for
 * one cell, its answer in OnCheck() asks for the rest, and the last cell of each block sets off
 * SelectAds() or CheckEvent(). SelectAds() leaves its choice in randnum, which Show_Picture() and
 * OpenURL() read later. The timed exit, the exit after a failed draw and ToX() can overlap, so
 * left_ lets just one of them load the scene.
 */
#include "online/sheet/GDriver.h"

#include "online/downloaded_picture.h"
#include "online/sheet/GoSheets.h"
#include "online/sheet/sheet_cells.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/engine/message.h"
#include "platform/engine/object.h"
#include "platform/net/web_request.h"
#include "platform/random/random.h"
#include "platform/store/prefs.h"
#include "platform/ui/image.h"

namespace {
// The sheet's rows: the promotion slots 3..7 and the event rows 9..108.
constexpr int kFirstSlotRow = 3;
constexpr int kFirstEventRow = 9;
constexpr int kLastEventRow = kFirstEventRow + GDriver::kEvents - 1;
}  // namespace

const eh::MessageTable* GDriver::messages() const {
    static const eh::MessageTable table =
        eh::MessageTable::of<GDriver>().on("OpenURL", &GDriver::OpenURL).on("ToX", &GDriver::ToX);
    return &table;
}

std::string GDriver::Sheet_Address() const {
    // An empty address counts as a failed download in GoSheets: no cell is answered, and the timer
    // from start() still moves the scene on.
    if (Hosts.Sheet_Host.empty()) return {};
    return Hosts.Sheet_Host + "/spreadsheets/u/0/d/" + URL_GSHEET + "/export?format=tsv&id=" + URL_GSHEET + "&gid=0";
}

void GDriver::start() {
    MoveNumber = 20;
    if (eh::GameObject* ad = AD_OB.get()) ad->set_active(false);
    if (eh::Prefs::GetInt("FIRST_PLAY") == 0) {
        eh::Prefs::SetInt("FIRST_PLAY", 1);
        // No row has been read on this path, so the rows still hold "NULL" and CheckEvent() finds
        // no match for an ordinary APPID.
        NextGo(1.0f);
        return;
    }
    // One cell goes first so that the sheet is cached before the others are asked. The timer
    // starts at once, so a slow or failed download cannot hold the scene.
    Ask(2, kFirstSlotRow);
    NextGo(5.5f);
}

void GDriver::update() {
    const GoSheets* s = sheets.get();
    if (s && s->ERROR_BOOL)
        if (eh::GameObject* ad = AD_OB.get(); ad && ad->active_self()) ad->set_active(false);
}

void GDriver::Ask(int column, int row) {
    GoSheets* s = sheets.get();
    if (!s) return;
    // The answer may come after this component is gone, so the callback holds a Ref and checks it
    // instead of using a bare this.
    eh::Ref<GDriver> self(this);
    s->GetCell(Sheet_Address(), column, row, [self](const std::string& url, int c, int r, const std::string& value) {
        if (GDriver* d = self.get()) d->OnCheck(url, c, r, value);
    });
}

void GDriver::OnCheck(const std::string& /*url*/, int column, int row, const std::string& value) {
    if (row >= kFirstSlotRow && row < kFirstSlotRow + kSlots) {
        const auto slot = static_cast<size_t>(row - kFirstSlotRow);
        if (column == 2) APP_ID[slot] = value;
        else if (column == 3) URL_IMG_P[slot] = value;
        else if (column == 4) URL_IMG_L[slot] = value;
        else if (column == 5) URL_STORE[slot] = value;
    } else if (row >= kFirstEventRow && row <= kLastEventRow) {
        // Row 9 fills EVENT[0] and row 108 fills EVENT[99].
        EventClass& e = EVENT[static_cast<size_t>(row - kFirstEventRow)];
        if (column == 2) e.APP_ID_ = value;
        else if (column == 3) e.EVENT1 = value;
        else if (column == 5) e.EVENT3 = value;
        else if (column == 6) e.ACTIVE = value;
    }

    if (column == 2 && row == kFirstSlotRow) {
        // Every other cell, in this order; they come from the cache one frame later.
        for (int r = kFirstSlotRow + 1; r < kFirstSlotRow + kSlots; ++r) Ask(2, r);
        for (int c = 3; c <= 5; ++c)
            for (int r = kFirstSlotRow; r < kFirstSlotRow + kSlots; ++r) Ask(c, r);
        for (int r = kFirstEventRow; r <= kLastEventRow; ++r)
            for (int c : {2, 3, 5, 6}) Ask(c, r);
    } else if (column == 5 && row == kFirstSlotRow + kSlots - 1) {
        // This is the last slot cell asked. A sheet without it gives no answer, and then no
        // promotion is drawn.
        SelectAds();
    } else if (column == 6 && row == kLastEventRow) {
        // A sheet that ends before row 108 never gets here; NextSceneGo() calls CheckEvent() again
        // and covers that case.
        CheckEvent();
    }
}

void GDriver::SelectAds() {
    randnum = eh::Random::Range(0, kSlots);
    // A slot naming this game is drawn again. MoveNumber allows 20 redraws, so a sheet listing
    // only this game cannot loop forever.
    while (APP_ID[static_cast<size_t>(randnum)] == APPID && MoveNumber > 0) {
        --MoveNumber;
        randnum = eh::Random::Range(0, kSlots);
    }
    const auto slot = static_cast<size_t>(randnum);
    if (APP_ID[slot] == APPID) {
        eh::log::info("ERROR NOT HAVE ADS");
        // Runs beside the 5.5 s timer: a draw failing 1 s after the start leaves at 1 + 2.5 + 1 =
        // 4.5 s.
        NextGo(2.5f);
        return;
    }
    if (eh::GameObject* ad = AD_OB.get()) ad->set_active(true);
    start_routine(Show_Picture(Portrait ? URL_IMG_P[slot] : URL_IMG_L[slot]));
}

// The address is taken by value because the routine outlives the call that started it.
eh::Routine GDriver::Show_Picture(std::string url) {
    eh::WebRequestOptions options;
    options.timeout_seconds = Hosts.Timeout;
    options.max_bytes = Hosts.Max_Picture_Bytes;
    eh::WebRequest request = eh::WebRequests::get(url, options);
    co_await request.until_done();
    std::string why = request.error_text();
    eh::Image* image = Img_Texture.get();
    if (request.ok() && image && Show_Downloaded_Picture(*image, request.text(), Hosts.Max_Picture_Side, why)) {
        eh::log::info("GDriver: showing the promotion of " + APP_ID[static_cast<size_t>(randnum)]);
        co_return;
    }
    // Without its picture the promotion is not shown; the scene goes on as timed.
    eh::log::info("GDriver: the promotion picture is not shown: " + why);
    if (eh::GameObject* ad = AD_OB.get()) ad->set_active(false);
}

void GDriver::CheckEvent() {
    const EventClass* match = nullptr;
    // There is no break, so the last of several matching rows wins.
    for (const EventClass& e : EVENT)
        if (e.APP_ID_ == APPID) match = &e;
    if (match) {
        eh::Prefs::SetInt("EVENT1", sheet_cells::Event_Value(match->EVENT1));
        eh::Prefs::SetInt("EVENT3", sheet_cells::Event_Value(match->EVENT3));
        eh::Prefs::SetString("NOTICE1", sheet_cells::Clean_Text(match->ACTIVE));
    } else {
        // Preferences outlast the run, so without this an event that has left the sheet would stay
        // switched on.
        eh::Prefs::SetInt("EVENT1", 0);
        eh::Prefs::SetInt("EVENT3", 0);
        eh::Prefs::SetString("NOTICE1", "");
    }
}

void GDriver::NextGo(float seconds) { start_routine(After(seconds)); }

eh::Routine GDriver::After(float seconds) {
    co_await eh::WaitSeconds{seconds};
    NextSceneGo();
}

void GDriver::NextSceneGo() {
    CheckEvent();
    start_routine(Leave());
}

eh::Routine GDriver::Leave() {
    co_await eh::WaitSeconds{1.0f};
    // Each exit starts its own Leave(); the later ones stop here.
    if (left_) co_return;
    left_ = true;
    engine().load_scene(NextScene);
}

// Before any draw randnum is 0, the first slot.
void GDriver::OpenURL() { Hosts.Open_Link(URL_STORE[static_cast<size_t>(randnum)], "GDriver"); }

void GDriver::ToX() {
    if (eh::GameObject* ad = AD_OB.get()) ad->set_active(false);
    NextSceneGo();
}
