// The pages of the kinds that level in their own way, on the artifact panel: artifacts
// (crafted from pieces, plus levels), Tb (levels, merges, one worn), souls and wings (bought
// once; a wing is worn and taken off), sword souls (worn, a shortcut to their craft page) and
// runes (crafted from two materials and gold, levelled with one material).
//
// One table says, per kind, the page of the artifact panel it stands on, its screen file, its
// grid, the names of its widgets, what its selected item shows (`describe`, a list of texts,
// pictures and shown objects by widget name, worked out from the record, the rules and the
// purse at every redraw) and what its buttons do (plain operations of `eq_kind_actions`,
// each checking the record and the live purse at the tap). The one equipment screen class
// puts a page's view on its widgets and runs its buttons.
#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

struct GameData;
class DataBaseScript;
class Purse;

// What a page shows of its selected item, by widget name.
struct Eq_Page_View {
    struct Text {
        std::string_view widget;
        std::string text;
        std::optional<eh::Color> color;
    };
    struct Look {
        std::string_view widget;
        std::optional<std::string> sprite;
        std::optional<eh::Color> tint;
        std::optional<float> alpha;
    };
    struct Shown {
        std::string_view widget;
        bool on;
    };
    std::vector<Text> texts;
    std::vector<Look> looks;
    std::vector<Shown> shown;

    void text(std::string_view w, std::string t, std::optional<eh::Color> c = {}) {
        texts.push_back({w, std::move(t), c});
    }
    void look(std::string_view w, std::optional<std::string> s, std::optional<eh::Color> tint = {},
              std::optional<float> alpha = {}) {
        looks.push_back({w, std::move(s), tint, alpha});
    }
    void alpha(std::string_view w, float a) { looks.push_back({w, std::nullopt, std::nullopt, a}); }
    void show(std::string_view w, bool on) { shown.push_back({w, on}); }

    // The last text, look or shown state given to a widget (tests and the screen read them).
    const Text* text_of(std::string_view w) const;
    const Look* look_of(std::string_view w) const;
    std::optional<bool> shown_of(std::string_view w) const;
};

namespace eq_page {
inline constexpr eh::Color kGreen{0.6f, 1.0f, 0.4f, 1.0f};   // #99FF66
inline constexpr eh::Color kRed{1.0f, 0.31f, 0.31f, 1.0f};   // #FF5050
inline constexpr eh::Color kYellow{1.0f, 0.922f, 0.016f, 1.0f};
inline constexpr eh::Color kGreyText{0.6f, 0.6f, 0.6f, 1.0f};
}  // namespace eq_page

struct Eq_Kind_Page {
    int kind = 0;
    // The artifact panel's tab whose page it is built on, its screen file, its grid.
    int tab = 0;
    const char* screen = "";
    int columns = 6, rows = 6;
    // Every widget its views name (each must stand in its screen).
    std::span<const std::string_view> widgets;
    Eq_Page_View (*describe)(const GameData&, const DataBaseScript&, const Purse&, int index) = nullptr;

    // Its buttons (null: the page has no such button). Each checks everything at the tap.
    // `obtain` crafts or buys the item; `obtain_message` is the button message that does it
    // ("tobuy_eq" or "tocraft").
    bool (*obtain)(GameData&, const DataBaseScript&, Purse&, int index) = nullptr;
    const char* obtain_message = "tobuy_eq";
    bool obtain_buy_sound = false;  // the purchase sound, else the upgrade sound
    bool (*upgrade)(GameData&, const DataBaseScript&, Purse&, int index) = nullptr;
    bool upgrade_counted = false;  // an upgrade counts for the quests
    struct Merge {
        bool merged = false;
        int counted = 0;
    };
    Merge (*merge)(GameData&, const DataBaseScript&, int index) = nullptr;
    // Worn and taken off (Tb, wing, sword soul) through the kind's worn key.
    bool wears = false, takes_off = false;
    // The sword soul's shortcut to its craft page at the selected soul's rarity.
    bool craft_shortcut = false;
    // The bonus summary of the kind's owned items (the Tb's totals), a panel of the screen by
    // this name with its rows; null: none.
    const char* summary = nullptr;
};

// The page of a kind, or null for a kind without one.
const Eq_Kind_Page* Eq_Kind_Page_Of(int kind);
// Every page, in the artifact panel's tab order after the charm.
std::span<const Eq_Kind_Page> Eq_Kind_Pages();
// The rarity a kind's item is made at (its own table column; 0 for a key without a row).
int Eq_Kind_Rarity(int kind, int index);
