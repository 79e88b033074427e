/*
 * Loads the game's data tables from CSV files and serves stage and text lookups from them. Waking
 * applies the settings, the shipped file first and the scene's values over it; starting then runs
 * Initialize, which fills each table through its own row parser and stops at the first failure.
 * Failures all go through Fail, which records them and tells the handler. Once the bundled tables
 * are in, an optional routine downloads a newer stage sheet, which replaces the stage table only
 * if it passes every check. The table list is one macro, expanded again for names, settings,
 * clearing, loading and parsers.
 */
#include "data/tables/DataTableManager.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iterator>
#include <unordered_set>

#include "data/game_types.h"
#include "data/services/stage_sheet_download.h"
#include "data/tables/csv_numbers.h"
#include "data/tables/record_parse.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/net/web_request.h"
#include "platform/settings/settings.h"
#include "platform/store/prefs.h"

namespace {

// Kept outside the manager, so it can be read after the manager is gone. Initialize resets
// load_error but not this, so it still holds the last failure after a later load succeeds.
std::optional<TableLoadError> g_last_failure;
DataTableManager::FailureHandler g_failure_handler;

// The text must have at least four characters: "csv_Stage" becomes "Stage".
constexpr std::string_view table_name(std::string_view text) { return text.substr(4); }  // drops "csv_"

// Parses one row into its record and adds it under its key.
template <class Row>
bool add_row(tables::Table<Row>& table, CsvFields fields, std::string& reason) {
    int32_t key = 0;
    Row row;
    if (!tables::parse_record(fields, key, row, reason)) return false;
    // A key may appear once per table; a repeat fails the whole load instead of replacing the
    // earlier row.
    if (!table.add(key, std::move(row))) {
        reason = "key " + std::to_string(key) + " appears twice";
        return false;
    }
    return true;
}

// Ids that are safe inside the download address: letters, digits, '-' and '_'.
bool is_plain_id(std::string_view id) {
    if (id.empty()) return false;
    // The cast matters: std::isalnum is undefined for negative values, which a plain char can hold
    // for bytes from 0x80 up.
    for (char c : id)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_')) return false;
    return true;
}

}  // namespace

std::string TableLoadError::message() const {
    std::string out = "table " + table;
    if (!file.empty()) out += " (" + file + ")";
    if (line > 0) out += " line " + std::to_string(line);
    out += ": " + reason;
    return out;
}

const std::array<std::string_view, DataTableManager::kTableCount>& DataTableManager::Table_Texts() {
#define EH_TABLE_TEXT(text, map, record, suffix) #text,
    // Built from the same list, in the same order, as the loads in Initialize, so a table's
    // position there is its index here.
    static const std::array<std::string_view, kTableCount> kTexts = {EH_DATA_TABLES(EH_TABLE_TEXT)};
#undef EH_TABLE_TEXT
    return kTexts;
}

// Each listed table is named after its settings key without the prefix. refSkinCollect is not in
// the list, so here, in the settings, in Initialize and among the parsers it is handled by hand.
DataTableManager::DataTableManager()
    :
#define EH_TABLE_INIT(text, map, record, suffix) map(table_name(#text)),
      EH_DATA_TABLES(EH_TABLE_INIT)
#undef EH_TABLE_INIT
      refSkinCollect("SkinCollect") {
}

DataTableManager::~DataTableManager() {
    // Destroying a manager that is not the current Instance leaves the pointer to the other one
    // alone.
    if (Instance == this) Instance = nullptr;
}

// Returns a pointer into this manager, or null for a mode without such a table, so callers must
// test it. The table numbers have a gap: Relic_Tower uses table 6, not 5.
const tables::Table<RefStage_Mode>* DataTableManager::Get_Stage_Mode_Table(int mode) const {
    using namespace game_mode;
    switch (mode) {
        case Cinder_Depths: return &refStage_Mode_1;
        case Ashen_Keep: return &refStage_Mode_2;
        case Gold_Vault: return &refStage_Mode_3;
        case Crystal_Caverns: return &refStage_Mode_4;
        case Relic_Tower: return &refStage_Mode_6;
        case Endless_Spire: return &refStage_Mode_7;
        case Adventurer_Trial: return &refStage_Mode_8;
        default: return nullptr;  // the hunting ground's stages are its own table; the guardian has one stage
    }
}

// ---- settings

bool DataTableManager::Apply_Settings(const eh::Settings& settings) {
    // Every value is checked before any is kept, so bad settings change nothing.
    DataTableSettings read = *this;
    // Collects each key as it is read, so that the keys left over can be warned about below.
    // "settings" is put in beforehand because Apply_Scene_Settings reads it, not this function.
    std::unordered_set<std::string> known = {"settings"};
    auto text = [&](const char* key, std::string& field) {
        known.insert(key);
        // The current value is the fallback, so a key that is absent keeps what an earlier layer
        // set. That is what lets the scene override single values of the shipped file.
        field = settings.text(key, field);
    };
    auto flag = [&](const char* key, bool& field) {
        known.insert(key);
        field = settings.flag(key, field);
    };
#define EH_TABLE_APPLY(t, map, record, suffix) text(#t, read.t);
    EH_DATA_TABLES(EH_TABLE_APPLY)
#undef EH_TABLE_APPLY
    text("csv_SkinCollect", read.csv_SkinCollect);
    flag("EN", read.EN);
    flag("KR", read.KR);
    flag("JP", read.JP);
    flag("CN", read.CN);
    flag("LANG_5", read.LANG_5);
    flag("LANG_6", read.LANG_6);
    flag("LANG_7", read.LANG_7);
    flag("LANG_8", read.LANG_8);
    flag("LANG_9", read.LANG_9);
    flag("LANG_10", read.LANG_10);
    flag("Down_By_Server", read.Down_By_Server);
    text("URL_GSHEET_STAGE_WAVE", read.URL_GSHEET_STAGE_WAVE);
    text("Sheet_Host", read.Sheet_Host);
    text("Stage_Tab_Id", read.Stage_Tab_Id);
    known.insert("Download_Timeout");
    read.Download_Timeout = settings.number("Download_Timeout", read.Download_Timeout, kMinDownloadTimeout,
                                            kMaxDownloadTimeout);
    if (!settings.ok()) return false;
    for (const auto& [key, value] : settings.json().items())
        if (!known.count(key)) eh::log::warn("table settings: unknown key " + key + " ignored");
    // Copies only the settings base class; the tables and the load state of this manager are not
    // touched.
    static_cast<DataTableSettings&>(*this) = read;
    return true;
}

bool DataTableManager::Apply_Settings(const nlohmann::json& settings, std::string& error) {
    const eh::Settings reader(settings, std::string(kDefaultSettingsFile));
    if (Apply_Settings(reader)) return true;
    error = reader.first_error()->message();
    return false;
}


// ---- loading

void DataTableManager::on_awake() { Apply_Scene_Settings(eh::Settings::of_scene(engine())); }

bool DataTableManager::Apply_Scene_Settings(const eh::Settings& scene) {
    // The scene names the settings file, or carries the settings (and may name a file to
    // start from); without either the shipped file serves.
    std::string file(kDefaultSettingsFile);
    // Starts as an empty object, so when the scene gives just a file name, applying this section
    // later changes nothing.
    eh::Settings section(nlohmann::json::object(), scene.file_name(), "DataTableManager");
    if (scene.raw("DataTableManager").is_string()) {
        file = scene.text("DataTableManager");
    } else {
        section = scene.section("DataTableManager");
        file = section.text("settings", file);
    }
    // The file's values, then the scene's own over them.
    const eh::Settings shipped = eh::Settings::file(file, true);
    // The order counts: the section must be applied after the shipped file to win over it, and it
    // is not applied at all when an earlier step fails.
    bool ok = scene.ok() && shipped.ok() && Apply_Settings(shipped) && Apply_Settings(section);
    // Reading values can itself record an error, so ok() is asked again here, in the order of the
    // steps, to find the source that failed.
    if (!ok) {
        // The tables are not loaded. The setting error is logged already.
        const auto& e = !scene.ok() ? scene.first_error() : !shipped.ok() ? shipped.first_error() : section.first_error();
        Fail({"settings", e->file, 0, e->key.empty() ? e->reason : e->key + " " + e->reason}, false);
    }
    return ok;
}

void DataTableManager::start() {
    if (load_error) return;  // the settings were broken; the failure is already reported
    Initialize();
}

template <class Row>
bool DataTableManager::Load_Table(size_t index, const std::string& file, tables::Table<Row>& table,
                                  const AddDictionary& add) {
    const std::string_view text_name = Table_Texts()[index];
    const std::string name(table_name(text_name));
    // A listed table must have a file; the skin table, which may go without one, skips this check
    // by calling Load_Named_Table directly.
    if (file.empty()) {
        Fail({name, {}, 0, "no file is set for " + std::string(text_name)});
        return false;
    }
    return Load_Named_Table(name, file, table, add);
}

template <class Row>
bool DataTableManager::Load_Named_Table(const std::string& name, const std::string& file, tables::Table<Row>& table,
                                        const AddDictionary& add) {
    std::string text;
    if (!eh::Assets::read_text(file, text)) {
        Fail({name, file, 0, "the file cannot be read"});
        return false;
    }
    // Room for the rows the text can hold, so the load does not move rows as it grows; the
    // line count is only an upper bound (blank lines hold no row), so the room is capped and a
    // longer table grows past it.
    size_t lines = 0;
    // Each search starts just past the last newline found. At the end of the text the length is
    // zero, memchr returns null and the loop stops; "a\nb\n" counts 2.
    for (const char* p = text.data(); (p = static_cast<const char*>(std::memchr(p, '\n', text.data() + text.size() - p)));
         ++p)
        ++lines;
    table.reserve(std::min(lines, kMaxReservedRows));
    // Rows go into the table as they are parsed, so a failure can leave the earlier ones there.
    // loaded_ is still false then, and the next Initialize clears the tables first.
    const CsvLoadResult r = MADUtils::CSVLoad_Text(text, add);
    if (!r.ok) {
        Fail({name, file, r.line, r.reason});
        return false;
    }
    return true;
}

bool DataTableManager::Initialize() {
    // Reset first, so each early return below leaves the manager marked as not loaded.
    loaded_ = false;
    load_error.reset();
#define EH_TABLE_CLEAR(text, map, record, suffix) map.clear();
    EH_DATA_TABLES(EH_TABLE_CLEAR)
#undef EH_TABLE_CLEAR
    size_t index = 0;
    // Every table loads from its file, the stage table included: a download may replace it
    // later, but the bundled chapters are there from the start.
#define EH_TABLE_LOAD(text, map, record, suffix)                                                           \
    if (!Load_Table(index++, text, map, [this](CsvFields f, std::string& r) { return AddDictionary##suffix(f, r); })) \
        return false;
    // Expands to one load per table in list order; index++ keeps step with Table_Texts, and the
    // suffix picks the matching row parser. The first failure ends Initialize, so later tables
    // stay empty.
    EH_DATA_TABLES(EH_TABLE_LOAD)
#undef EH_TABLE_LOAD
    refSkinCollect.clear();
    // The skin table is optional: with no file set it stays empty and the load still succeeds. A
    // file that is set but fails to load is an error like the others.
    if (!csv_SkinCollect.empty() &&
        !Load_Named_Table("SkinCollect", csv_SkinCollect, refSkinCollect,
                          [this](CsvFields f, std::string& r) { return AddDictionaryRefSkinCollect(f, r); }))
        return false;
    loaded_ = true;
    stage_source_ = StageSource::Bundled;
    // Comes last because the download is checked against the bundled chapters, which must be in
    // refStage by then.
    if (Down_By_Server) Set_Download_Stage();
    return true;
}

// Records the failure before calling the handler, so the handler can already read it through
// Load_Failure. It does not stop the load; callers return false themselves.
void DataTableManager::Fail(TableLoadError error, bool log) {
    if (log) eh::log::error("tables: " + error.message());
    load_error = error;
    g_last_failure = error;
    if (g_failure_handler) g_failure_handler(error);
}

const std::optional<TableLoadError>& DataTableManager::Load_Failure() { return g_last_failure; }

// Hands back the previous handler, so a caller can put it back later. The handler is shared by all
// managers.
DataTableManager::FailureHandler DataTableManager::Set_Failure_Handler(FailureHandler handler) {
    FailureHandler old = std::move(g_failure_handler);
    g_failure_handler = std::move(handler);
    return old;
}

// ---- row parsers

#define EH_TABLE_PARSER_DEF(text, map, record, suffix)                                      \
    bool DataTableManager::AddDictionary##suffix(CsvFields fields, std::string& reason) { \
        return add_row(map, fields, reason);                                               \
    }
// Defines one parser per listed table, each passing its own table to add_row.
EH_DATA_TABLES(EH_TABLE_PARSER_DEF)
#undef EH_TABLE_PARSER_DEF

bool DataTableManager::AddDictionaryRefSkinCollect(CsvFields fields, std::string& reason) {
    return add_row(refSkinCollect, fields, reason);
}

// ---- stage download

void DataTableManager::Set_Download_Stage() {
    // The host and the sheet id never reach the log: the messages say only what went wrong.
    if (!eh::is_web_address(Sheet_Host) || !is_plain_id(URL_GSHEET_STAGE_WAVE) || !is_plain_id(Stage_Tab_Id)) {
        eh::log::warn("ERROR DOWN STAGE: the sheet address is not set up; the bundled stages stay");
        // Marked finished although nothing was fetched, so code that waits for this flag does not
        // wait for a download that will not come.
        stage_download_finished_ = true;
        return;
    }
    if (!is_active_and_enabled()) {
        // The download is a routine of this component: it needs a live scene object.
        eh::log::warn("ERROR DOWN STAGE: the table manager is not in a running scene; the bundled stages stay");
        stage_download_finished_ = true;
        return;
    }
    // Works on a copy and drops trailing slashes, as the path added next begins with one.
    std::string host = Sheet_Host;
    while (!host.empty() && host.back() == '/') host.pop_back();
    // The ids need no escaping here, since is_plain_id has let through just letters, digits, '-'
    // and '_'.
    url_intostring_Stage_WAVE = host + "/spreadsheets/u/0/d/" + URL_GSHEET_STAGE_WAVE + "/export?format=csv&id=" +
                                URL_GSHEET_STAGE_WAVE + "&gid=" + Stage_Tab_Id;
    // Both fields are set before the routine starts, so nothing the routine writes to them can be
    // overwritten here.
    stage_source_ = StageSource::Downloading;
    stage_download_finished_ = false;
    start_routine(GetSheet_down_stage_wave(url_intostring_Stage_WAVE));
}

// The address is taken by value so that it lives in the coroutine's frame; a reference could
// dangle once the routine is suspended.
eh::Routine DataTableManager::GetSheet_down_stage_wave(std::string address) {
    SheetAnswer answer;
    co_await StageSheetDownload::Get().Fetch(std::move(address), Download_Timeout, answer);

    // Stays empty on success and is filled on each failing path, so the test below serves both a
    // failed request and a rejected sheet.
    std::string why;
    if (!answer.ok) {
        why = "the request failed (" + answer.error + ")";
    } else if (Apply_Downloaded_Stage(answer.text, why)) {
        eh::log::info("SUCCESS DOWN STAGE: " + std::to_string(refStage.size()) + " chapters");
    }
    if (!why.empty()) eh::log::warn("ERROR DOWN STAGE: " + why + "; the bundled stages stay");
    // Apply_Downloaded_Stage has already set Downloaded on success; this puts the state back only
    // when the sheet was not taken.
    if (stage_source_ == StageSource::Downloading) stage_source_ = StageSource::Bundled;
    // Set last, so whoever sees the download finished also sees the final stage source.
    stage_download_finished_ = true;
}

// Replaces the stage table with the sheet's rows, or returns false with the reason in why and
// refStage unchanged.
bool DataTableManager::Apply_Downloaded_Stage(std::string_view sheet, std::string& why) {
    bool blank = true;
    for (char c : sheet)
        if (!tables::is_field_space(c)) blank = false;
    if (blank) {
        why = "the answer is empty";
        return false;
    }
    // The sheet is parsed into a separate table, so a bad line halfway down cannot leave the live
    // stages half replaced.
    tables::Table<RefStage> fresh(refStage.name());
    const CsvLoadResult r =
        MADUtils::CSVLoad_Text(sheet, [&fresh](CsvFields f, std::string& reason) { return add_row(fresh, f, reason); });
    if (!r.ok) {
        why = "line " + std::to_string(r.line) + ": " + r.reason;
        return false;
    }
    // The sheet may add chapters but not drop any: with chapters 1, 2 and 3 loaded, a sheet of 1,
    // 2 and 4 is refused for lacking 3, while 1 to 4 is accepted.
    for (int32_t key : refStage.keys())
        if (!fresh.contains(key)) {
            why = "the sheet lacks chapter " + std::to_string(key);
            return false;
        }
    // The old rows end up in fresh and are destroyed on return, so references to stage rows must
    // not be held across a download.
    refStage.swap(fresh);
    stage_source_ = StageSource::Downloaded;
    return true;
}

// ---- text lookups

bool DataTableManager::Language_On(int language) const {
    using namespace language_index;
    switch (language) {
        // English is what Lookup_Text falls back to, so it is on without asking a flag.
        case English: return true;
        case Korean: return KR;
        case Japanese: return JP;
        case Chinese_Simplified: return CN;
        case Chinese_Traditional: return LANG_5;
        case French: return LANG_6;
        case Spanish: return LANG_7;
        case German: return LANG_8;
        case Portuguese: return LANG_9;
        case Russian: return LANG_10;
        default: return false;
    }
}

template <class Row>
std::string DataTableManager::Lookup_Text(const tables::Table<Row>& table, int id) const {
    // By `LanguageIndex`.
    static constexpr std::string Row::*kColumns[] = {&Row::EN,    &Row::KO,    &Row::JP,    &Row::CN,    &Row::LANG5,
                                                     &Row::LANG6, &Row::LANG7, &Row::LANG8, &Row::LANG9, &Row::LANG10};
    // The columns are picked by language index, so a language added to the index needs its column
    // at the same position; this catches a differing count, not a wrong order.
    static_assert(std::size(kColumns) == language_index::kCount);
    // Read on every lookup, so a change of language shows from the next call on.
    const int language = eh::Prefs::GetInt("Language");
    // An index outside the known languages gives empty text, unlike a language that is switched
    // off, which gives the English column below.
    if (language < 0 || language >= language_index::kCount) return {};
    const Row& row = table[id];
    // The choice rests on the language flag, not on the text: an empty cell of an enabled language
    // is returned empty.
    return row.*kColumns[Language_On(language) ? language : LanguageIndex::English];
}

std::string DataTableManager::GetLanguageData(int id) const { return Lookup_Text(refLanguage, id); }
std::string DataTableManager::Get_Name_Data(int id) const { return Lookup_Text(refInforText, id); }
