#include "data/rules/DataBaseScript.h"

#include "data/rules/rules_access.h"
#include "data/services/daily_shop_draw.h"
#include "data/services/startup_failure.h"
#include "data/state_main.h"
#include "data/tables/DataTableManager.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/settings/settings.h"

DataBaseScript::Upper_Rules DataBaseScript::upper_rules;

namespace {

// The daily shop draw of whichever rules object is live.
class LiveRulesShopDraw : public DailyShopDraw {
public:
    std::array<int, 6> Get_Daily_Item_Shop_index_numb() override {
        const DataBaseScript* rules = DataBaseScript::instance.get();
        const auto offers = DataBaseScript::upper_rules.Daily_Shop_Offers;
        return rules && offers ? offers(*rules) : std::array<int, 6>{};
    }
};

constexpr const char* kScalarCaps[] = {"MAX_HERO_LV",      "MAX_WP_Level",    "MAX_INDEX_WEAPON_SP",
                                       "MAX_INDEX_EQUIPMENT_SP", "MAX_MONCL_INDEX", "MAX_EQCL_INDEX",
                                       "MAX_EQCL2_INDEX",  "MAX_MATCL_INDEX"};
constexpr const char* kArrayCaps[] = {"MAX_DUNGEON_STAGE", "MAX_INDEX_EQ"};

bool Is_Int(const nlohmann::json& v) {
    if (v.is_number_unsigned()) return v.get<uint64_t>() <= INT32_MAX;
    if (!v.is_number_integer()) return false;
    const auto i = v.get<int64_t>();
    return i >= INT32_MIN && i <= INT32_MAX;
}

}  // namespace

bool DataBaseScript::Apply_Caps(const eh::Settings& settings) {
    // Read everything first, so a bad value changes nothing. How a cap compares with its
    // table is checked once the tables are loaded (Check_Caps).
    int* scalars[] = {&MAX_HERO_LV,     &MAX_WP_Level,   &MAX_INDEX_WEAPON_SP, &MAX_INDEX_EQUIPMENT_SP,
                      &MAX_MONCL_INDEX, &MAX_EQCL_INDEX, &MAX_EQCL2_INDEX,     &MAX_MATCL_INDEX};
    std::array<int, std::size(kScalarCaps)> scalar_values{};
    for (size_t i = 0; i < std::size(kScalarCaps); ++i) scalar_values[i] = settings.whole(kScalarCaps[i], *scalars[i]);
    std::array<int, 20>* arrays[] = {&MAX_DUNGEON_STAGE, &MAX_INDEX_EQ};
    std::array<std::array<int, 20>, std::size(kArrayCaps)> array_values{};
    for (size_t i = 0; i < std::size(kArrayCaps); ++i) {
        array_values[i] = *arrays[i];
        const nlohmann::json& a = settings.raw(kArrayCaps[i]);
        if (a.is_null()) continue;
        bool ok = a.is_array() && a.size() == 20;
        for (size_t k = 0; ok && k < a.size(); ++k) ok = Is_Int(a[k]);
        if (!ok) {
            settings.fail(kArrayCaps[i], "must be a list of 20 32-bit integers");
            continue;
        }
        for (size_t k = 0; k < 20; ++k) array_values[i][k] = a[k].get<int>();
    }
    if (!settings.ok()) return false;
    for (size_t i = 0; i < std::size(kScalarCaps); ++i) *scalars[i] = scalar_values[i];
    for (size_t i = 0; i < std::size(kArrayCaps); ++i) *arrays[i] = array_values[i];
    return true;
}

bool DataBaseScript::Apply_Caps(const nlohmann::json& settings, std::string& error) {
    const eh::Settings reader(settings, kCapsFile);
    if (Apply_Caps(reader)) return true;
    error = reader.first_error()->message();
    return false;
}

void DataBaseScript::on_awake() {
    // The shipped caps file first, then whatever caps the scene's own settings carry in
    // their "DataBaseScript" section. A bad cap is a setting error, already reported with
    // its file and key.
    const eh::Settings shipped = eh::Settings::file(kCapsFile, true);
    if (shipped.ok() && Apply_Caps(shipped)) {
        const eh::Settings scene = eh::Settings::of_scene(engine());
        if (scene.has("DataBaseScript")) Apply_Caps(scene.section("DataBaseScript"));
    }
    if (State_Main* flags = State_Main::instance.get()) flags->ON_DataBase = true;
    // The new-day reset rolls the daily shop's offers through the live rules object.
    if (upper_rules.Daily_Shop_Offers) {
        static LiveRulesShopDraw draw;
        DailyShopDraw::Install(&draw);
    } else {
        eh::log::error("rules: the economy's daily shop is not installed; the new-day reset rolls new-record offers");
    }
}

void DataBaseScript::start() {
    // The tables load when their manager starts, which comes after this object's start;
    // the check waits for the first frame's update, before any scene runs on.
    caps_check_pending_ = true;
}

void DataBaseScript::update() {
    if (!caps_check_pending_) return;
    caps_check_pending_ = false;
    Check_Caps_At_Start_Up();
}

bool DataBaseScript::Check_Caps_At_Start_Up() {
    const DataTableManager* tables = DataTableManager::Instance.get();
    // Without loaded tables there is nothing to check: a table that failed has already
    // stopped start-up.
    if (!tables || !tables->Loaded()) return true;
    std::string error;
    if (!Check_Caps(*tables, rules::Record(), error)) {
        eh::log::error("the caps do not match the tables:\n" + error);
        StartupFailure::Report("the caps do not match the tables: " + error.substr(0, error.find('\n')));
        return false;
    }
    Check_Worn_Keys(rules::Record());
    return true;
}

void DataBaseScript::on_destroy() {
    // A newer rules object that woke since keeps serving the draw.
    if (instance != this) return;
    DailyShopDraw::Install(nullptr);
}
