// Holds every game table in memory and answers the text lookups.
//
// Each table maps an int key to one row record, loaded once when the component starts from
// the CSV files named in its settings (see assets/scenes/tables.json). The stage table can
// be refreshed from a published spreadsheet, fetched through the installed
// StageSheetDownload: the bundled table is loaded first and a downloaded sheet replaces it
// only when it parses completely and holds every chapter of the bundled one.
//
// A table that fails to load stops the load: the error names the table, the line and the
// reason, is logged, is kept in `load_error` and `DataTableManager::Load_Failure()`, and is
// handed to the failure handler the runner installs, which refuses to start the game.
#pragma once
#include <array>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "data/scene_singleton.h"
#include "data/tables/MADUtils.h"
#include "data/tables/records.h"
#include "data/tables/table.h"
#include "data/tables/table_list.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace eh {
class Settings;
}

struct TableLoadError {
    std::string table;  // e.g. "Weapon", "Stage_Mode_3"
    std::string file;   // the asset it was read from
    int line = 0;       // 1-based, 0 when the file as a whole failed
    std::string reason;
    // "table Weapon (tables/Weapon.csv) line 12: column WP_DAMAGE: "x" is not an integer"
    std::string message() const;
};

// The table manager's settings (the scene's; see DataTableManager::Apply_Settings).
struct DataTableSettings {
#define EH_TABLE_SETTING(text, map, record, suffix) std::string text;
    EH_DATA_TABLES(EH_TABLE_SETTING)
#undef EH_TABLE_SETTING
    // The skin sets (optional: none set leaves the table empty, and the set cells undrawn).
    std::string csv_SkinCollect;
    bool EN = true, KR = true, JP = true, CN = true, LANG_5 = true, LANG_6 = true, LANG_7 = true,
         LANG_8 = true, LANG_9 = true, LANG_10 = true;
    bool Down_By_Server = false;
    std::string URL_GSHEET_STAGE_WAVE;  // the spreadsheet's id
    std::string Sheet_Host;             // http or https base address of the sheet service
    std::string Stage_Tab_Id;           // the id of the stage sheet's tab
    float Download_Timeout = 15.0f;     // seconds
    static constexpr double kMinDownloadTimeout = 0.1, kMaxDownloadTimeout = 600;
};

class DataTableManager : public SceneSingleton<DataTableManager>, public DataTableSettings {
public:
    // The live one (SceneSingleton::instance) under the name callers use.
    static inline eh::Ref<DataTableManager>& Instance = instance;

    static constexpr size_t kTableCount = 37;
    // The most rows a table makes room for before it loads (the shipped ones hold fewer).
    static constexpr size_t kMaxReservedRows = 4096;
    // The text settings in load order ("csv_Language" ...).
    static const std::array<std::string_view, kTableCount>& Table_Texts();

    DataTableManager();
    ~DataTableManager() override;

    // ---- the tables
#define EH_TABLE_MAP(text, map, record, suffix) tables::Table<record> map;
    EH_DATA_TABLES(EH_TABLE_MAP)
#undef EH_TABLE_MAP
    tables::Table<RefSkinCollect> refSkinCollect;  // from csv_SkinCollect, when set

    // The table of a dungeon mode (1-4, 6-8), null for any other mode.
    const tables::Table<RefStage_Mode>* Get_Stage_Mode_Table(int mode) const;

    // ---- settings: the fields of DataTableSettings
    std::string url_intostring_Stage_WAVE;  // the address built for the download

    // Reads settings: the keys are the field names above. A value of the wrong type or out
    // of range is a setting error and changes nothing; unknown keys are logged and ignored.
    bool Apply_Settings(const eh::Settings& settings);
    // The same from JSON in memory (named as the shipped file); `error` says what is wrong.
    bool Apply_Settings(const nlohmann::json& settings, std::string& error);
    // The settings file used when the scene names none.
    static constexpr std::string_view kDefaultSettingsFile = "scenes/tables.json";
    // The settings a scene gives (its "DataTableManager": a file name, or a section laid over
    // the file it names or the default one); what waking in that scene applies. False, with
    // `load_error` set and the failure reported, when they are broken.
    bool Apply_Scene_Settings(const eh::Settings& scene);

    // ---- loading
    void on_awake() override;
    void start() override;
    // Loads every table in order; false (with `load_error` set) at the first failure.
    bool Initialize();
    std::optional<TableLoadError> load_error;
    bool Loaded() const { return loaded_; }

    // The last load failure of any manager this run, and the handler told of each failure.
    static const std::optional<TableLoadError>& Load_Failure();
    using FailureHandler = std::function<void(const TableLoadError&)>;
    static FailureHandler Set_Failure_Handler(FailureHandler handler);

    // ---- the row parsers: read one row and add it to its map
#define EH_TABLE_PARSER(text, map, record, suffix) bool AddDictionary##suffix(CsvFields fields, std::string& reason);
    EH_DATA_TABLES(EH_TABLE_PARSER)
#undef EH_TABLE_PARSER
    bool AddDictionaryRefSkinCollect(CsvFields fields, std::string& reason);

    // ---- the stage download
    enum class StageSource { Bundled, Downloading, Downloaded };
    StageSource Stage_Source() const { return stage_source_; }
    // Whether the last download finished (replaced or refused); false while none ended.
    bool Stage_Download_Finished() const { return stage_download_finished_; }
    void Set_Download_Stage();
    eh::Routine GetSheet_down_stage_wave(std::string address);
    // Replaces the stage table with a downloaded sheet when it parses completely and holds
    // every chapter of the table in place; otherwise the table stays. Returns whether it
    // replaced it; `why` says why not.
    bool Apply_Downloaded_Stage(std::string_view sheet, std::string& why);

    // ---- text lookups in the language of the preference "Language"
    std::string GetLanguageData(int id) const;
    std::string Get_Name_Data(int id) const;
    // Whether the language's text column may be shown (English always).
    bool Language_On(int language) const;

private:
    template <class Row>
    std::string Lookup_Text(const tables::Table<Row>& table, int id) const;
    template <class Row>
    bool Load_Table(size_t index, const std::string& file, tables::Table<Row>& table, const AddDictionary& add);
    template <class Row>
    bool Load_Named_Table(const std::string& name, const std::string& file, tables::Table<Row>& table,
                          const AddDictionary& add);
    void Fail(TableLoadError error, bool log = true);

    bool loaded_ = false;
    StageSource stage_source_ = StageSource::Bundled;
    bool stage_download_finished_ = false;
};
