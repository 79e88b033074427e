#include "online/coupon/Coupon_Quillmoth.h"

#include "data/services/coupon_grants.h"
#include "data/tables/DataTableManager.h"
#include "frontend/popups/EffectManager.h"
#include "frontend/sounds/EffectManager_Click.h"
#include "online/coupon/Backend_Quillmoth.h"
#include "platform/core/log.h"
#include "platform/engine/message.h"
#include "platform/engine/object.h"
#include "platform/ui/label.h"
#include "platform/ui/text_field.h"

namespace {
// The toast style of an error (`SystemMessageStyle` 2).
constexpr int kErrorStyle = 2;
}  // namespace

const eh::MessageTable* Coupon_Quillmoth::messages() const {
    static const eh::MessageTable table =
        eh::MessageTable::of<Coupon_Quillmoth>().on("toinput_coupon", &Coupon_Quillmoth::toinput_coupon);
    return &table;
}

void Coupon_Quillmoth::on_awake() {
    if (!Coupon_Grants::Installed()) Coupon_Grants::Install(&standin_);
}

void Coupon_Quillmoth::on_destroy() {
    if (&Coupon_Grants::Get() == &standin_) Coupon_Grants::Install(nullptr);
}

void Coupon_Quillmoth::Bind_Field(eh::TextField* field) {
    Input_UIINPUT = field;
    if (!field) return;
    field->filter = &eh::TextField::Code_Filter;
    field->max_length = 32;
    // The callbacks are stored in the field, so they hold a Ref and check it at each call instead
    // of relying on `this`.
    eh::Ref<Coupon_Quillmoth> self(this);
    field->on_submit.push_back([self] {
        if (Coupon_Quillmoth* c = self.get()) c->toinput_coupon();
    });
    field->on_focus.push_back([self](bool on) {
        if (Coupon_Quillmoth* c = self.get()) {
            // The hold is taken on focus and released when focus leaves, so the game's keys wait
            // only during typing.
            if (on) c->typing_ = State_Main::Gate_Hold::Take();
            else c->typing_.Release();
        }
    });
}

void Coupon_Quillmoth::start() {
    if (eh::TextField* input = Input_UIINPUT.get())
        if (const DataTableManager* tables = DataTableManager::Instance.get()) {
            input->placeholder = tables->GetLanguageData(Placeholder_Text_Id);
            input->set_text(input->text());  // shows it
        }
}

void Coupon_Quillmoth::update() {
    if (eh::Label* w = Label_Waiting.get()) w->game_object().set_active(waiting_);
}

void Coupon_Quillmoth::toinput_coupon() {
    eh::TextField* input = Input_UIINPUT.get();
    if (!input || input->text().empty() || waiting_) return;
    Backend_Quillmoth* backend = Backend_Quillmoth::instance.get();
    if (!backend || !backend->Coupon(input->text())) {
        CouponFailed("None");
        return;
    }
    // Set only once the code has been sent: the failure path above returns earlier, leaving the
    // player free to try again at once.
    waiting_ = true;
    if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Click(0);
    Reset_Text();
}

int Coupon_Quillmoth::Parse_Count(const std::string& text, int cap) {
    // Between 3 and 12 characters means one to ten digits inside the quotes, so `n` stays below
    // 10,000,000,000 and cannot overflow 64 bits. The text "250" with its quotes gives 250;
    // without them it gives 0.
    if (text.size() < 3 || text.size() > 12 || text.front() != '"' || text.back() != '"') return 0;
    int64_t n = 0;
    for (size_t i = 1; i + 1 < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return 0;
        n = n * 10 + (c - '0');
    }
    // The range is tested before narrowing to int, and zero or a worth above the cap becomes 0,
    // the same answer as unreadable text.
    return n >= 1 && n <= cap ? static_cast<int>(n) : 0;
}

void Coupon_Quillmoth::CouponSucceed(const std::map<std::string, std::string>& reply) {
    const auto it = reply.find("item_count");
    const int n = it == reply.end() ? 0 : Parse_Count(it->second, Coupon_Max_Count);
    // A missing count and an unreadable one both arrive here as 0, so nothing is paid without a
    // valid worth.
    if (n == 0) {
        eh::log::warn("coupon: the reply's item count does not read; nothing is granted");
        CouponFailed("None");
        return;
    }
    getdata = std::to_string(n);
    eh::log::info("GET GEM_CO : " + getdata);
    // Small worths are gift indexes, larger ones are gem amounts: 3 pays gift 3, while 4 pays four
    // gems.
    if (n <= 3) Coupon_Grants::Get().GET_COUPON(n);
    else Coupon_Grants::Get().Get_Gem_Success(n);
}

void Coupon_Quillmoth::CouponFailed(const std::string& reason) {
    if (EffectManager* popups = EffectManager::instance.get()) popups->SystemMessage("ERROR : " + reason, kErrorStyle);
    if (EffectManager_Click* click = EffectManager_Click::instance.get()) click->AudioPlay_Fail(0);
}

void Coupon_Quillmoth::Reset_Text() {
    if (eh::TextField* input = Input_UIINPUT.get()) input->set_text("");
}
