#include "data/tables/DataTableManager.h"

#include <cctype>
#include <cstring>
#include <iterator>
#include <unordered_set>

#include "data/game_types.h"
#include "data/tables/csv_numbers.h"
#include "data/tables/record_parse.h"
#include "platform/core/log.h"
#include "platform/engine/engine.h"
#include "platform/net/web_request.h"
#include "platform/store/prefs.h"

eh::Ref<DataTableManager> DataTableManager::Instance;

namespace {

std::optional<TableLoadError> g_last_failure;
DataTableManager::FailureHandler g_failure_handler;

constexpr std::string_view table_name(std::string_view text) { return text.substr(4); }  // drops "csv_"

// Parses one row into its record and adds it under its key.
template <class Row>
bool add_row(tables::Table<Row>& table, CsvFields fields, std::string& reason) {
    int32_t key = 0;
    Row row;
    if (!tables::parse_record(fields, key, row, reason)) return false;
    if (!table.add(key, std::move(row))) {
        reason = "key " + std::to_string(key) + " appears twice";
        return false;
    }
    return true;
}

// Ids that are safe inside the download address: letters, digits, '-' and '_'.
bool is_plain_id(std::string_view id) {
    if (id.empty()) return false;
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
    static const std::array<std::string_view, kTableCount> kTexts = {EH_DATA_TABLES(EH_TABLE_TEXT)};
#undef EH_TABLE_TEXT
    return kTexts;
}

DataTableManager::DataTableManager()
    :
#define EH_TABLE_INIT(text, map, record, suffix) map(table_name(#text)),
      EH_DATA_TABLES(EH_TABLE_INIT)
#undef EH_TABLE_INIT
      refSkinCollect("SkinCollect") {
}

DataTableManager::~DataTableManager() {
    if (Instance == this) Instance = nullptr;
}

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

bool DataTableManager::Apply_Settings(const nlohmann::json& settings, std::string& error) {
    if (!settings.is_object()) {
        error = "the settings are not a JSON object";
        return false;
    }
    std::unordered_set<std::string> known = {"settings"};
    auto text = [&](const char* key, std::string& field) {
        known.insert(key);
        auto it = settings.find(key);
        if (it == settings.end()) return true;
        if (!it->is_string()) {
            error = std::string("setting ") + key + " must be text";
            return false;
        }
        field = it->get<std::string>();
        return true;
    };
    auto flag = [&](const char* key, bool& field) {
        known.insert(key);
        auto it = settings.find(key);
        if (it == settings.end()) return true;
        if (!it->is_boolean()) {
            error = std::string("setting ") + key + " must be true or false";
            return false;
        }
        field = it->get<bool>();
        return true;
    };
#define EH_TABLE_APPLY(t, map, record, suffix) \
    if (!text(#t, t)) return false;
    EH_DATA_TABLES(EH_TABLE_APPLY)
#undef EH_TABLE_APPLY
    if (!flag("EN", EN) || !flag("KR", KR) || !flag("JP", JP) || !flag("CN", CN) || !flag("LANG_5", LANG_5) ||
        !flag("LANG_6", LANG_6) || !flag("LANG_7", LANG_7) || !flag("LANG_8", LANG_8) || !flag("LANG_9", LANG_9) ||
        !flag("LANG_10", LANG_10) || !flag("Down_By_Server", Down_By_Server))
        return false;
    if (!text("URL_GSHEET_STAGE_WAVE", URL_GSHEET_STAGE_WAVE) || !text("Sheet_Host", Sheet_Host) ||
        !text("Stage_Tab_Id", Stage_Tab_Id))
        return false;
    known.insert("Download_Timeout");
    if (auto it = settings.find("Download_Timeout"); it != settings.end()) {
        if (!it->is_number() || it->get<double>() <= 0) {
            error = "setting Download_Timeout must be a positive number of seconds";
            return false;
        }
        Download_Timeout = it->get<float>();
    }
    for (const auto& [key, value] : settings.items())
        if (!known.count(key)) eh::log::warn("table settings: unknown key " + key + " ignored");
    return true;
}

// ---- loading

void DataTableManager::awake() {
    Instance = this;
    // The scene names the settings file, or carries the settings (and may name a file to
    // start from); without either the shipped file serves.
    const nlohmann::json& scene = engine().scene_settings();
    nlohmann::json section = scene.contains("DataTableManager") ? scene["DataTableManager"] : nlohmann::json();
    std::string file(kDefaultSettingsFile);
    if (section.is_string()) {
        file = section.get<std::string>();
        section = nlohmann::json::object();
    } else if (section.is_object() && section.contains("settings") && section["settings"].is_string()) {
        file = section["settings"].get<std::string>();
    }
    nlohmann::json settings = eh::Assets::read_json(file);
    if (section.is_object()) settings.merge_patch(section);
    std::string error;
    if (!Apply_Settings(settings, error)) Fail({"settings", file, 0, error});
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
    if (file.empty()) {
        Fail({name, {}, 0, "no file is set for " + std::string(text_name)});
        return false;
    }
    std::string text;
    if (!eh::Assets::read_text(file, text)) {
        Fail({name, file, 0, "the file cannot be read"});
        return false;
    }
    size_t lines = 0;
    for (const char* p = text.data(); (p = static_cast<const char*>(std::memchr(p, '\n', text.data() + text.size() - p)));
         ++p)
        ++lines;
    table.reserve(lines);
    const CsvLoadResult r = MADUtils::CSVLoad_Text(text, add);
    if (!r.ok) {
        Fail({name, file, r.line, r.reason});
        return false;
    }
    return true;
}

bool DataTableManager::Initialize() {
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
    EH_DATA_TABLES(EH_TABLE_LOAD)
#undef EH_TABLE_LOAD
    loaded_ = true;
    stage_source_ = StageSource::Bundled;
    if (Down_By_Server) Set_Download_Stage();
    return true;
}

void DataTableManager::Fail(TableLoadError error) {
    eh::log::error("tables: " + error.message());
    load_error = error;
    g_last_failure = error;
    if (g_failure_handler) g_failure_handler(error);
}

const std::optional<TableLoadError>& DataTableManager::Load_Failure() { return g_last_failure; }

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
        stage_download_finished_ = true;
        return;
    }
    if (!is_active_and_enabled()) {
        // The download is a routine of this component: it needs a live scene object.
        eh::log::warn("ERROR DOWN STAGE: the table manager is not in a running scene; the bundled stages stay");
        stage_download_finished_ = true;
        return;
    }
    std::string host = Sheet_Host;
    while (!host.empty() && host.back() == '/') host.pop_back();
    url_intostring_Stage_WAVE = host + "/spreadsheets/u/0/d/" + URL_GSHEET_STAGE_WAVE + "/export?format=csv&id=" +
                                URL_GSHEET_STAGE_WAVE + "&gid=" + Stage_Tab_Id;
    stage_source_ = StageSource::Downloading;
    stage_download_finished_ = false;
    start_routine(GetSheet_down_stage_wave(url_intostring_Stage_WAVE));
}

eh::Routine DataTableManager::GetSheet_down_stage_wave(std::string address) {
    eh::WebRequestOptions options;
    options.timeout_seconds = Download_Timeout;
    options.max_bytes = 4u << 20;
    eh::WebRequest request = eh::WebRequests::get(address, options);
    co_await request.until_done();

    std::string why;
    if (!request.ok()) {
        why = "the request failed (" + request.error_text() + ")";
    } else if (Apply_Downloaded_Stage(request.text(), why)) {
        eh::log::info("SUCCESS DOWN STAGE: " + std::to_string(refStage.size()) + " chapters");
    }
    if (!why.empty()) eh::log::warn("ERROR DOWN STAGE: " + why + "; the bundled stages stay");
    if (stage_source_ == StageSource::Downloading) stage_source_ = StageSource::Bundled;
    stage_download_finished_ = true;
}

bool DataTableManager::Apply_Downloaded_Stage(std::string_view sheet, std::string& why) {
    bool blank = true;
    for (char c : sheet)
        if (!tables::is_field_space(c)) blank = false;
    if (blank) {
        why = "the answer is empty";
        return false;
    }
    tables::Table<RefStage> fresh(refStage.name());
    const CsvLoadResult r =
        MADUtils::CSVLoad_Text(sheet, [&fresh](CsvFields f, std::string& reason) { return add_row(fresh, f, reason); });
    if (!r.ok) {
        why = "line " + std::to_string(r.line) + ": " + r.reason;
        return false;
    }
    for (int32_t key : refStage.keys())
        if (!fresh.contains(key)) {
            why = "the sheet lacks chapter " + std::to_string(key);
            return false;
        }
    refStage.swap(fresh);
    stage_source_ = StageSource::Downloaded;
    return true;
}

// ---- text lookups

bool DataTableManager::Language_On(int language) const {
    using namespace language_index;
    switch (language) {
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
    static_assert(std::size(kColumns) == language_index::kCount);
    const int language = eh::Prefs::GetInt("Language");
    if (language < 0 || language >= language_index::kCount) return {};
    const Row& row = table[id];
    return row.*kColumns[Language_On(language) ? language : LanguageIndex::English];
}

std::string DataTableManager::GetLanguageData(int id) const { return Lookup_Text(refLanguage, id); }
std::string DataTableManager::Get_Name_Data(int id) const { return Lookup_Text(refInforText, id); }
