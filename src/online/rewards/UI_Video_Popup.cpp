/*
 * Open copies the template under the popup root and sets it up, and from then on buttons and keys
 * lead to the same two handlers, which only close it.
 */
#include "online/rewards/UI_Video_Popup.h"

#include "frontend/popups/EffectManager.h"
#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/input/input.h"

UI_Video_Popup* UI_Video_Popup::Open(int index) {
    EffectManager* fx = EffectManager::instance.get();
    if (!fx || !fx->Popup_Root.get()) return nullptr;
    eh::GameObject* copy = fx->engine().instantiate(kTemplate, fx->Popup_Root.get());
    auto* popup = copy ? copy->get_component<UI_Video_Popup>() : nullptr;
    if (popup) {
        // The index goes in before SetUI, so the setup step can count on it.
        popup->GetIndex_Num(index);
        popup->SetUI();
    }
    return popup;
}

void UI_Video_Popup::Bind(Screen&, const eh::Settings&) {}

void UI_Video_Popup::TOVIDEO_GO() { Close(); }
void UI_Video_Popup::TOVIDEO_NO() { Close(); }

// Read after every update of the frame, so the screen behind never takes the same press.
void UI_Video_Popup::late_update() {
    eh::Input& in = eh::Input::get();
    // Back is tested first, so it wins when both keys go down in one frame.
    if (in.back_pressed()) TOVIDEO_NO();
    else if (in.key_pressed(eh::Key::Return)) TOVIDEO_GO();
}

const eh::MessageTable* UI_Video_Popup::messages() const {
    // Built once and shared by every copy of the popup; it holds member pointers, not objects.
    static const eh::MessageTable table = eh::MessageTable::of<UI_Video_Popup>()
                                              .on("TOVIDEO_GO", &UI_Video_Popup::TOVIDEO_GO)
                                              .on("TOVIDEO_NO", &UI_Video_Popup::TOVIDEO_NO);
    return &table;
}
