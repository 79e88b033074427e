/*
 * Plays the slash clip through the shared audio object; an empty clip name is silent, and so is a
 * scene without a player.
 */
#include "frontend/sounds/InGameEffectManager.h"

#include "platform/audio/audio.h"
#include "platform/store/prefs.h"

void InGameEffectManager::PlayAudio_Slash() const {
    if (eh::Prefs::GetInt("effectoff") != 0 || SFX_Slash.empty()) return;
    eh::Audio::get().play_sound(SFX_Slash);
}

void InGameEffectManager::Slash() {
    if (const InGameEffectManager* player = instance.get()) player->PlayAudio_Slash();
}
