// What the shop panel's components share (beside build_view's record and rules): the hero's
// level and potions, the countdowns, the sounds, and a price green or red from the live purse.
#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "economy/shop/shop_actions.h"
#include "platform/engine/ref.h"

struct GameData;
class DataBaseScript;
class Screen;
namespace eh {
class GameObject;
class Label;
class Sprite;
}  // namespace eh

namespace shop_view {

// The hero's level: the lobby hero's once it has loaded its numbers, else the record's.
int Hero_Level();
// The potions in hand: the lobby hero's working counts, else the record's.
std::span<int32_t> Potions();
// The twenty countdowns (empty spans when no clock runs).
shop_actions::Countdowns Clock();
// The input gate is open.
bool Gate_Open();

// A price: its label reads the amount, green when the purse meets it and red when not; its
// button sprite is dimmed to half when not.
void Draw_Price(const eh::Ref<eh::Label>& label, const eh::Ref<eh::Sprite>& button, const std::string& text, bool met);

// Sounds and popups of a purchase.
void Buy_Sound();
void Success_Sound();

// The object `name` of the screen and widgets of it, or empty with the screen's error.
eh::Ref<eh::GameObject> Object(Screen& screen, const std::string& name, const char* who);
eh::Ref<eh::Label> Label_Of(Screen& screen, const std::string& name, const char* who);
eh::Ref<eh::Sprite> Sprite_Of(Screen& screen, const std::string& name, const char* who);

}  // namespace shop_view
