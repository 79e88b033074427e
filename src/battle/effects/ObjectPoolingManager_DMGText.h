// Ready-made, switched-off copies of the floating damage numbers and of the hero's sword
// slash, so the most frequent visuals of a fight cost no instantiation.
//
// Five number pools, one per style picked by `DamageKind` (white, critical, magic, magic
// critical, passive), are filled when the manager wakes; the slash pool when the hero first
// computes its stats. A copy is taken from its pool, placed, shown for its style's time and
// put back. An empty pool drops the request: nothing shows and nothing is remembered. The
// slash copies show the equipped weapon's slash variant; a weapon with another variant
// re-skins every copy in place, in use or not.
#pragma once
#include <array>
#include <deque>
#include <string>
#include <vector>

#include "data/scene_singleton.h"
#include "platform/core/math.h"
#include "platform/engine/ref.h"

namespace eh {
class GameObject;
}
class Ef_Slash_All;

// The scene's pools are `ObjectPoolingManager_DMGText::instance`, stored when it wakes.
class ObjectPoolingManager_DMGText : public SceneSingleton<ObjectPoolingManager_DMGText> {
public:
    // The templates of the five number styles (scene data), each carrying `Img_Text`.
    struct Templates {
        std::string TEXT_WHITE, TEXT_CRI, TEXT_MAGIC, TEXT_MAGIC_CRI, TEXT_PASSIVE_DAMAGE;
    };
    explicit ObjectPoolingManager_DMGText(Templates templates);

    // The parent of every pooled copy (made when the manager wakes).
    eh::Ref<eh::GameObject> POS_IN;
    Templates templates;

    using Queue = std::deque<eh::Ref<eh::GameObject>>;
    Queue m_quee_TEXT_WHITE, m_quee_TEXT_CRI, m_quee_TEXT_MAGIC, m_quee_TEXT_MAGIC_CRI, m_quee_TEXT_PASSIVE_DAM;
    Queue m_quee_SLASH;
    // Every slash copy ever made, free or in use, with its variant switch.
    struct SlashCopy {
        eh::Ref<eh::GameObject> copy;
        eh::Ref<Ef_Slash_All> variants;
    };
    std::vector<SlashCopy> Quee_Slashs;
    int Now_Index_Slash = 1;

    // When it wakes: fills the number pools, 30 white, 25 of each other style.
    void on_awake() override;

    void Initialize_Text_White(int count);
    void Initialize_Text_Cri(int count);
    void Initialize_Text_MAGIC(int count);
    void Initialize_Text_MAGIC_CRI(int count);
    void Initialize_Text_PASSIVE_DAMAGE(int count);
    // Fills the slash pool with `count` copies of the template showing `variant`. Each copy
    // is told "SetOB" with a receiver required; a template without one is reported once.
    void Initialize_Slash(int count, const std::string& slash_template, int variant);
    // Re-skins every slash copy with another variant (nothing when it is the one shown).
    void Slash_Change(int variant);

    // One number of a style at the point, shown 0.5 s (critical kinds 0.75 s); null when
    // its pool is empty.
    eh::GameObject* MAKE_TEXT_WHITE(eh::Vec3 position, eh::Quat rotation, int number);
    eh::GameObject* MAKE_TEXT_CRI(eh::Vec3 position, eh::Quat rotation, int number);
    eh::GameObject* MAKE_TEXT_MAGIC(eh::Vec3 position, eh::Quat rotation, int number);
    eh::GameObject* MAKE_TEXT_MAGIC_CRI(eh::Vec3 position, eh::Quat rotation, int number);
    eh::GameObject* MAKE_TEXT_PASSIVE_DAMAGE(eh::Vec3 position, eh::Quat rotation, int number);
    // One slash, shown 1.2 s; null when the pool is empty.
    eh::GameObject* MAKE_SLASH(eh::Vec3 position, eh::Quat rotation);

    // ++++ added by this project beside the named operations
    // The number templates of the fighting scenes' effects file.
    static Templates Shipped_Templates();
    // The style of a `DamageKind`: 0 white, 1 critical, 2 magic, 3 magic critical, any
    // other the passive style.
    eh::GameObject* MAKE_TEXT_By_Kind(int damage_kind, eh::Vec3 position, eh::Quat rotation, int number);

    enum class Style { White, Cri, Magic, Magic_Cri, Passive, Slash };
    static constexpr int kStyles = 6;
    // How long a copy of the style shows.
    static float Shown_Seconds(Style style);
    // Free copies of a style right now.
    size_t Free(Style style) const;

    // The shared steps: take the oldest free copy and switch it on; put a copy back and
    // switch it off; the return routine.
    eh::GameObject* GetQuee(Style style);
    void insert(Style style, eh::GameObject* copy);

private:
    Queue& Queue_Of(Style style);
    const Queue& Queue_Of(Style style) const;
    void Fill(Style style, const std::string& name, int count);
    eh::GameObject* Show(Style style, eh::Vec3 position, eh::Quat rotation, const int* number);
    eh::Routine Wait_Deactive(Style style, eh::Ref<eh::GameObject> copy);
};
