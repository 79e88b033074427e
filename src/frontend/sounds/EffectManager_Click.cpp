/*
 * Plays one clip from a list once the option and the index range allow it; the static shortcut
 * stays silent in a scene without a player.
 */
#include "frontend/sounds/EffectManager_Click.h"

#include "platform/audio/audio.h"
#include "platform/store/prefs.h"

void EffectManager_Click::Play(const std::vector<std::string>& clips, int AN) {
    if (eh::Prefs::GetInt("effectoff") != 0) return;
    if (AN < 0 || static_cast<size_t>(AN) >= clips.size()) return;
    eh::Audio::get().play_sound(clips[static_cast<size_t>(AN)]);
}

void EffectManager_Click::Click() {
    if (EffectManager_Click* player = instance.get()) player->AudioPlay_Click(0);
}
