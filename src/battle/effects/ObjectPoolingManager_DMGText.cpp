/*
 * Lends out pooled damage numbers and slashes and takes them back on a timer. The `MAKE_` methods
 * funnel into `Show`, which takes a copy through `GetQuee`, places it, sends a number its value
 * and starts `Wait_Deactive`; that routine returns the copy through `insert`. While shown, a copy
 * is in no queue, so queue length is the free count. The pools must be filled before anything can
 * show: the numbers on waking, the slashes by a separate `Initialize_Slash` call.
 */
#include "battle/effects/ObjectPoolingManager_DMGText.h"

#include <utility>

#include "battle/battle_messages.h"
#include "battle/effects/effect_templates.h"
#include "battle/effects/small_effects.h"
#include "platform/engine/engine.h"
#include "platform/settings/settings.h"
#include "platform/engine/object.h"

using Style = ObjectPoolingManager_DMGText::Style;

ObjectPoolingManager_DMGText::ObjectPoolingManager_DMGText(Templates t) : templates(std::move(t)) {}

ObjectPoolingManager_DMGText::Templates ObjectPoolingManager_DMGText::Shipped_Templates() {
    // The values below fill `Templates` by position, so their order must match its field order;
    // swapping two would swap the looks of two styles.
    const eh::Settings s = eh::Settings::file(effect_templates::kFile, true).section("ObjectPoolingManager_DMGText");
    return {s.required_text("TEXT_WHITE"), s.required_text("TEXT_CRI"), s.required_text("TEXT_MAGIC"),
            s.required_text("TEXT_MAGIC_CRI"), s.required_text("TEXT_PASSIVE_DAMAGE")};
}

void ObjectPoolingManager_DMGText::on_awake() {
    // `POS_IN` must exist before the fills, because `Fill` hangs each new copy under it.
    if (!POS_IN) POS_IN = &engine().create("POS_IN", &game_object());
    Initialize_Text_White(30);
    Initialize_Text_Cri(25);
    Initialize_Text_MAGIC(25);
    Initialize_Text_MAGIC_CRI(25);
    Initialize_Text_PASSIVE_DAMAGE(25);
}

float ObjectPoolingManager_DMGText::Shown_Seconds(Style style) {
    // With the pool size, this time limits how often a style can show: 30 white copies out for 0.5
    // s each serve about 60 numbers a second, 25 critical ones at 0.75 s about 33.
    switch (style) {
        case Style::Cri: case Style::Magic_Cri: return 0.75f;
        case Style::Slash: return 1.2f;
        default: return 0.5f;
    }
}

ObjectPoolingManager_DMGText::Queue& ObjectPoolingManager_DMGText::Queue_Of(Style style) {
    // `as_const` selects the const overload; without it this method would call itself forever.
    // Casting the const away is sound because this overload only runs on a non-const manager.
    return const_cast<Queue&>(std::as_const(*this).Queue_Of(style));
}

const ObjectPoolingManager_DMGText::Queue& ObjectPoolingManager_DMGText::Queue_Of(Style style) const {
    switch (style) {
        case Style::White: return m_quee_TEXT_WHITE;
        case Style::Cri: return m_quee_TEXT_CRI;
        case Style::Magic: return m_quee_TEXT_MAGIC;
        case Style::Magic_Cri: return m_quee_TEXT_MAGIC_CRI;
        case Style::Passive: return m_quee_TEXT_PASSIVE_DAM;
        case Style::Slash: break;
    }
    return m_quee_SLASH;
}

size_t ObjectPoolingManager_DMGText::Free(Style style) const { return Queue_Of(style).size(); }

// ---------------------------------------------------------------- filling

void ObjectPoolingManager_DMGText::Fill(Style style, const std::string& name, int count) {
    // Copies made before a failed one stay in the pool, so it may end up smaller than `count`;
    // zero or less adds nothing.
    for (int i = 0; i < count; ++i) {
        eh::GameObject* o = engine().instantiate(name, eh::Vec3{}, eh::Quat{});
        if (!o) return;  // no such template: the engine has said so
        insert(style, o);
        o->transform().set_parent(POS_IN.get(), true);
    }
}

void ObjectPoolingManager_DMGText::Initialize_Text_White(int count) { Fill(Style::White, templates.TEXT_WHITE, count); }
void ObjectPoolingManager_DMGText::Initialize_Text_Cri(int count) { Fill(Style::Cri, templates.TEXT_CRI, count); }
void ObjectPoolingManager_DMGText::Initialize_Text_MAGIC(int count) { Fill(Style::Magic, templates.TEXT_MAGIC, count); }
void ObjectPoolingManager_DMGText::Initialize_Text_MAGIC_CRI(int count) {
    Fill(Style::Magic_Cri, templates.TEXT_MAGIC_CRI, count);
}
void ObjectPoolingManager_DMGText::Initialize_Text_PASSIVE_DAMAGE(int count) {
    Fill(Style::Passive, templates.TEXT_PASSIVE_DAMAGE, count);
}

void ObjectPoolingManager_DMGText::Initialize_Slash(int count, const std::string& slash_template, int variant) {
    // A second fill replaces the first pool.
    for (SlashCopy& s : Quee_Slashs)
        if (eh::GameObject* o = s.copy.get()) engine().destroy(o);
    Quee_Slashs.clear();
    m_quee_SLASH.clear();
    // A negative count is raised to 0 first, since cast to `size_t` it would become an enormous
    // reservation.
    Quee_Slashs.reserve(static_cast<size_t>(count > 0 ? count : 0));
    // Recorded here so that a later `Slash_Change` with the same variant returns at once.
    Now_Index_Slash = variant;
    bool reported = false;
    for (int i = 0; i < count; ++i) {
        eh::GameObject* o = engine().instantiate(slash_template, eh::Vec3{}, eh::Quat{});
        if (!o) return;
        // Every copy comes from the one template: a template without the receiver is one
        // scene error, reported with the first copy.
        const bool taken = reported ? battle::Send(*o, battle_msg::SetOB, int32_t{variant})
                                    : battle::Send_Required(*o, battle_msg::SetOB, int32_t{variant});
        reported = reported || !taken;
        insert(Style::Slash, o);
        Quee_Slashs.push_back({o, o->get_component<Ef_Slash_All>()});
        o->transform().set_parent(POS_IN.get(), true);
    }
}

void ObjectPoolingManager_DMGText::Slash_Change(int variant) {
    // With no slash copies yet, another variant just updates the index, and a later
    // `Initialize_Slash` overwrites it with its own.
    if (variant == Now_Index_Slash) return;
    for (SlashCopy& s : Quee_Slashs) {
        // The queue is left alone: free copies keep their places in it and shown ones stay out
        // until their routine ends. Destroyed copies are skipped.
        eh::GameObject* o = s.copy.get();
        if (!o) continue;
        // A copy in use is hidden early; its return routine still puts it back on time.
        o->set_active(true);
        if (Ef_Slash_All* v = s.variants.get()) v->SetOB(variant);
        o->set_active(false);
    }
    Now_Index_Slash = variant;
}

// ---------------------------------------------------------------- showing

eh::GameObject* ObjectPoolingManager_DMGText::GetQuee(Style style) {
    Queue& q = Queue_Of(style);
    // References to copies destroyed while waiting are popped and dropped for good, so the pool
    // shrinks by each. If the front one is gone and the second alive, the second is returned. Null
    // means no living copy was left.
    while (!q.empty()) {
        eh::Ref<eh::GameObject> copy = q.front();
        q.pop_front();
        if (eh::GameObject* o = copy.get()) {
            o->set_active(true);
            return o;
        }
    }
    return nullptr;
}

void ObjectPoolingManager_DMGText::insert(Style style, eh::GameObject* copy) {
    // Joins at the back while `GetQuee` takes from the front, so copies are used in rotation. The
    // copy must be non-null and not already queued, or it could be handed out twice at the same
    // time.
    Queue_Of(style).emplace_back(copy);
    copy->set_active(false);
}

eh::Routine ObjectPoolingManager_DMGText::Wait_Deactive(Style style, eh::Ref<eh::GameObject> copy) {
    // The routine holds a `Ref`, not a raw pointer, because the copy can be destroyed during the
    // wait, for instance when `Initialize_Slash` replaces the pool; then nothing is put back.
    co_await eh::WaitSeconds{Shown_Seconds(style)};
    if (eh::GameObject* o = copy.get()) insert(style, o);
}

eh::GameObject* ObjectPoolingManager_DMGText::Show(Style style, eh::Vec3 position, eh::Quat rotation, const int* number) {
    eh::GameObject* o = GetQuee(style);
    if (!o) return nullptr;  // an empty pool drops the request
    o->transform().set_position(position);
    o->transform().set_local_rotation(rotation);
    // A slash passes null and gets no message. The number is copied into the message during this
    // call, so callers may pass the address of their own parameter.
    if (number) battle::Send(*o, battle_msg::SetDamageText, int32_t{*number});
    start_routine(Wait_Deactive(style, o));
    // The caller only borrows this copy: once the style's time is up it is switched off and may be
    // reused for another hit.
    return o;
}

eh::GameObject* ObjectPoolingManager_DMGText::MAKE_TEXT_WHITE(eh::Vec3 p, eh::Quat r, int n) { return Show(Style::White, p, r, &n); }
eh::GameObject* ObjectPoolingManager_DMGText::MAKE_TEXT_CRI(eh::Vec3 p, eh::Quat r, int n) { return Show(Style::Cri, p, r, &n); }
eh::GameObject* ObjectPoolingManager_DMGText::MAKE_TEXT_MAGIC(eh::Vec3 p, eh::Quat r, int n) { return Show(Style::Magic, p, r, &n); }
eh::GameObject* ObjectPoolingManager_DMGText::MAKE_TEXT_MAGIC_CRI(eh::Vec3 p, eh::Quat r, int n) {
    return Show(Style::Magic_Cri, p, r, &n);
}
eh::GameObject* ObjectPoolingManager_DMGText::MAKE_TEXT_PASSIVE_DAMAGE(eh::Vec3 p, eh::Quat r, int n) {
    return Show(Style::Passive, p, r, &n);
}
eh::GameObject* ObjectPoolingManager_DMGText::MAKE_SLASH(eh::Vec3 p, eh::Quat r) { return Show(Style::Slash, p, r, nullptr); }

eh::GameObject* ObjectPoolingManager_DMGText::MAKE_TEXT_By_Kind(int damage_kind, eh::Vec3 p, eh::Quat r, int n) {
    // Kind 3, for example, draws from the magic critical pool. An unknown kind still shows, but
    // uses up passive copies.
    switch (damage_kind) {
        case DamageKind::Normal: return MAKE_TEXT_WHITE(p, r, n);
        case DamageKind::Critical: return MAKE_TEXT_CRI(p, r, n);
        case DamageKind::Magic: return MAKE_TEXT_MAGIC(p, r, n);
        case DamageKind::Magic_Critical: return MAKE_TEXT_MAGIC_CRI(p, r, n);
        default: return MAKE_TEXT_PASSIVE_DAMAGE(p, r, n);
    }
}
