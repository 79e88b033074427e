/*
 * Holds the live game record and controls its way to and from the encrypted store. Waking sets the
 * key; starting then loads, repairs and adopts the stored record, or seeds a new one. Saves go
 * through Store, which refuses while deleting_ or hold_store_ is set and passes the outcome of a
 * write to Report_Save_Result. Waking has to come before starting, because an unkeyed store leaves
 * the whole run in memory only. Stored and cloud records both pass CheckRecord before they become
 * gameData.
 */
#include "data/data_manager.h"
#include "data/globals/system_language.h"

#include <cctype>
#include <utility>

#include "data/clock/data_stream_manager.h"
#include "data/clock/save_time_key.h"
#include "data/globals/event_main.h"
#include "data/random_manager.h"
#include "data/record/new_record.h"
#include "data/record/record_check.h"
#include "data/record/record_json.h"
#include "data/rules/DataBaseScript.h"
#include "data/services/cloud_save_services.h"
#include "data/services/daily_shop_draw.h"
#include "data/services/player_notices.h"
#include "data/state_main.h"
#include "data/store/encrypted_prefs.h"
#include "data/store/store_settings.h"
#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/engine/engine.h"
#include "platform/store/prefs.h"

namespace {

constexpr const char* kRecordKey = "gameData";
const char* g_outcome = "none";
std::string g_unreadable_entry;
// Shared by the whole program rather than kept per owner, since the static Report_Save_Result
// reads and writes it. It starts true so that the very first failure is told to the player.
bool g_last_save_held = true;

// Both the flag and the instance are needed: callers use the instance right after this without
// another test.
bool countdowns_up() {
    State_Main* flags = State_Main::instance.get();
    return flags && flags->ON_DataStreamManager && DataStreamManager::instance;
}

}  // namespace

const char* DataManager::LastLoadOutcome() { return g_outcome; }
const std::string& DataManager::LastUnreadableEntry() { return g_unreadable_entry; }

// ---------------------------------------------------------------- life cycle

void DataManager::awake() {
    // The first owner to wake keeps the place; a later one does not replace it.
    if (!instance) instance = this;
    g_last_save_held = true;
    StoreSettings settings = StoreSettings::Load();
    // An empty pass phrase leaves the store without a key from here, which LoadOrCreate finds
    // through IsKeyed and answers by refusing saves.
    if (!settings.pass_phrase.empty()) EncryptedPrefs::Init(settings.pass_phrase);
    if (State_Main* flags = State_Main::instance.get()) flags->ON_DataManager = true;
}

void DataManager::start() { LoadOrCreate(); }

void DataManager::update() {
    const float dt = eh::Time::delta();
    gameData.Delay_Stream_7Day += dt;
    gameData.Delay_Stream_Mine += dt;
    gameData.Delay_Stream_Cloud += dt;
    gameData.Infor_PlayTime += dt;
    Play_Time_Stream += dt;
}

bool DataManager::AdoptLoaded(GameData&& record, const char* where) {
    auto changed = CheckRecord(record);
    bool refilled = false;
    if (!changed.empty()) {
        std::string names;
        for (auto n : changed) {
            names += (names.empty() ? "" : ", ") + std::string(n);
            // A pre-rolled table that had to be extended holds zeros, and a zero passes every
            // roll: it is rolled anew at once.
            if (n == "Random_Numb") refilled = true;
        }
        eh::log::warn(std::string("save record (") + where + "): repaired " + names);
    }
    // The refill works on `record`, so it must run before the move below empties it.
    if (refilled) Random_Manager::Refill(record);
    gameData = std::move(record);
    return refilled;
}

// Tries the cases in order: no key, a readable record, an unreadable one, then none. An unreadable
// record that was kept aside falls through to the creation steps, so the player can start afresh
// while the old entry survives.
void DataManager::LoadOrCreate() {
    g_outcome = "none";
    if (!EncryptedPrefs::IsKeyed()) {
        // Without the pass phrase nothing can be read or written safely.
        hold_store_ = true;
        eh::log::error("save record: the store has no key; the game runs on a record in memory only");
        return;
    }
    if (EncryptedPrefs::HasKey(kRecordKey)) {
        auto stored = EncryptedPrefs::GetClass<GameData>(kRecordKey);
        if (stored) {
            // A table refilled at load is stored at once, so the new numbers survive a restart.
            if (AdoptLoaded(std::move(*stored.value), "stored")) Save_AutoPass();
            g_outcome = "loaded";
            return;
        }
        eh::log::error(std::string("save record: the stored record cannot be read: ") + stored.detail);
        g_outcome = "unreadable";
        if (!KeepUnreadable()) {
            // Without a safe copy the stored text must not be written over: play goes on with
            // the record in memory and every store is refused.
            hold_store_ = true;
            eh::log::error("save record: the unreadable record could not be kept aside; saving is off for this run");
            return;
        }
    }
    // Outside the creation scene the default record stays in play and nothing is seeded or stored.
    // The test for an empty name matters when the active scene has no name either, as the two
    // would then match.
    if (engine().active_scene() != ThisScene || ThisScene.empty()) return;

    CheckLanguage();
    gameData.UserID = CheckID();
    SeedNewRecord(gameData);
    Save_AutoPass();
    // The stamp starts with the record, so the first time-away computation counts from its
    // creation and not from an older stamp.
    save_time::StampNow();
    Start_Data_Option_Setting();
    // An unreadable outcome is kept although a new record was made, so that LastLoadOutcome still
    // tells why.
    if (std::string_view(g_outcome) != "unreadable") g_outcome = "created";
}

bool DataManager::KeepUnreadable() {
    StoreSettings settings = StoreSettings::Load();
    // The entry is copied as it is stored, whatever it holds: text that does not decrypt, or
    // a value of another kind (a number, bytes, nothing) that no text read would give back.
    const std::string record = EncryptedPrefs::EntryName(kRecordKey);
    // The first free side entry; an entry already holding the same value is that copy.
    for (int n = 1; n <= 10000; ++n) {
        std::string entry = settings.unreadable_record_prefix + std::to_string(n);
        if (eh::Prefs::HasKey(entry)) {
            // A start that meets the same unreadable value again reuses its copy and raises no
            // second notice. If entries 1 and 2 hold other values, the copy goes to 3, and the
            // next such start stops at 3.
            if (eh::Prefs::SameEntry(entry, record)) {
                g_unreadable_entry = entry;
                return true;
            }
            continue;
        }
        // The copy is compared with its source after writing; only a match counts as kept, because
        // the caller may then let the stored entry be overwritten.
        if (!eh::Prefs::CopyEntry(record, entry) || !eh::Prefs::SameEntry(entry, record)) return false;
        g_unreadable_entry = entry;
        eh::log::warn("save record: the unreadable record was kept as entry " + entry);
        if (!settings.unreadable_record_notice.empty()) PlayerNotices::Raise(settings.unreadable_record_notice, 2);
        return true;
    }
    // With 10000 entries taken by other values there is no place left, and the caller turns saving
    // off.
    return false;
}

// ---------------------------------------------------------------- saving and loading

bool DataManager::Store(StoreWait wait) {
    if (deleting_) return false;
    if (hold_store_) {
        eh::log::error("save record: not stored (the unreadable stored record could not be kept aside)");
        return false;
    }
    // The waiting way returns the real result of the commit. The queued way below returns true
    // once the write is accepted, so its caller cannot take true as proof that the record is on
    // the device.
    if (wait == StoreWait::Stored) {
        const bool stored = EncryptedPrefs::SetClass(kRecordKey, gameData);
        Report_Save_Result(stored);
        return stored;
    }
    // The frame takes the record's JSON; the cipher and the commit follow on the store's
    // writer, whose outcome comes back here on the game's thread.
    if (!EncryptedPrefs::SetClassInBackground(kRecordKey, gameData, [](bool stored) { Report_Save_Result(stored); })) {
        Report_Save_Result(false);
        return false;
    }
    return true;
}

void DataManager::Report_Save_Result(bool stored) {
    // The former result is read before it is overwritten. For held, failed, failed, held, failed,
    // the player is told at the second and the fifth.
    const bool held_before = g_last_save_held;
    g_last_save_held = stored;
    if (stored) return;
    eh::log::error("save record: the record could not be stored");
    if (!held_before) return;  // told once per failing stretch
    const std::string notice = StoreSettings::Load().save_failed_notice;
    if (!notice.empty()) PlayerNotices::Raise(notice, 2);
}

bool DataManager::Last_Save_Held() { return g_last_save_held; }

bool DataManager::SaveData() {
    if (deleting_) return false;
    // The countdowns and the stamp are refreshed together, before the record is taken. A new stamp
    // beside old countdowns would lose the time that passed between them.
    if (countdowns_up()) {
        DataStreamManager::instance->Save_Time_Data_No_Save();
        DataStreamManager::instance->Save_Time_BR_Added();
    }
    return Store();
}

// Leaves the countdowns and "TIME_SAVE" alone. The loading methods use it, since SaveData could
// copy running countdowns over the values just read.
bool DataManager::Save_AutoPass() { return Store(); }

// Unlike the load at start, this creates nothing: when the entry is missing or unreadable, the
// live record stays in play.
void DataManager::LoadData() {
    if (!EncryptedPrefs::HasKey(kRecordKey)) {
        eh::log::info("NotFound : gameData Key");
        return;
    }
    auto stored = EncryptedPrefs::GetClass<GameData>(kRecordKey);
    if (stored) {
        if (AdoptLoaded(std::move(*stored.value), "stored")) Save_AutoPass();
        return;
    }
    eh::log::error(std::string("save record: the stored record cannot be read: ") + stored.detail);
    if (!KeepUnreadable()) hold_store_ = true;
}

bool DataManager::SaveData_Cloud(int kind) {
    CloudSaveServices& cloud = CloudSaveServices::Get();
    if (!cloud.SocialManager_IsLogined()) return false;
    // The reason is written before the slot is checked, so it is already in place when the call
    // ends at one of the tests below.
    eh::Prefs::SetInt("SAVE_INDEX", kind);
    if (!cloud.GPC_IsLogined()) return false;
    if (!cloud.GPC_Check_Bool_Opend()) {
        // A slot that is not open is only asked about here, and this call hands over no copy.
        cloud.GPC_Check_Data_Opened();
        return false;
    }
    // The text is made from the live gameData, including changes not saved yet.
    std::string text = EncryptedPrefs::GetStringData(kRecordKey, gameData);
    if (text.empty()) return false;
    cloud.GPC_Save_Cloud(text, kind);
    return true;
}

void DataManager::Save_Cloud_Draw() {
    if (gameData.playerLevel > 10) SaveData_Cloud(0);
}
void DataManager::Save_Cloud_with_Message() { SaveData_Cloud(1); }
void DataManager::Save_Cloud_Lobby_Exit() { SaveData_Cloud(2); }

bool DataManager::LoadData_Cloud(std::string_view data) {
    if (data.empty()) return false;
    auto cloud = EncryptedPrefs::GetClass_String<GameData>(kRecordKey, data);
    if (!cloud) {
        eh::log::error(std::string("save record: the cloud copy cannot be read: ") + cloud.detail);
        return false;
    }
    // The copy is checked apart, before it replaces anything: one the check would have to mend
    // (a length, a worn key outside this build's tables, a number out of range) is refused.
    GameData checked = *cloud.value;
    std::vector<std::string_view> mended = CheckRecord(checked);
    const DataBaseScript* rules = DataBaseScript::instance.get();
    if (rules && rules->Check_Worn_Keys(checked) > 0) mended.push_back("the worn keys");
    if (!mended.empty()) {
        std::string names;
        for (auto n : mended) names += (names.empty() ? "" : ", ") + std::string(n);
        eh::log::error("save record: the cloud copy is refused: " + names + " out of shape");
        return false;
    }
    // The old record is set aside so that a refused store can put it back whole.
    GameData before = std::move(gameData);
    gameData = std::move(*cloud.value);
    gameData.Delay_Stream_Cloud = 0;
    // Both counts go on from the cloud copy's own numbers: a copy with 2 loads today becomes 3,
    // whatever the replaced record held.
    gameData.Cloud_Load_Today += 1;
    gameData.Cloud_Load_Total_Numb += 1;
    if (!Store(StoreWait::Stored)) {
        // The restore holds only once it is stored: otherwise the next start would load the
        // old record under a game that showed the cloud one. The record in play stays as it was.
        eh::log::error("save record: the cloud copy was not restored: the local store refused it");
        gameData = std::move(before);
        return false;
    }
    // The countdown manager still runs on the replaced record's values; without this reload the
    // next SaveData would write them into the restored one.
    if (countdowns_up()) DataStreamManager::instance->GetBuffData();
    return true;
}

// ---------------------------------------------------------------- the day and the gates

void DataManager::Reset_All_Daily_Quest() {
    GameData& d = gameData;
    for (size_t i = 0; i < 20; ++i) {
        d.Quest_Daily_Value[i] = 0;
        d.Quest_Daily_End[i] = false;
        d.Daily_Item_End[i] = false;
        d.Daily_Video_Reward_End[i] = false;
    }
    // Assigning the current size clears the values and keeps the length.
    d.Daily_Get_End.assign(d.Daily_Get_End.size(), false);
    d.Now_Use_Ticket_Daily.assign(d.Now_Use_Ticket_Daily.size(), 0);
    d.Now_Buyed_Ticket_Daily.assign(d.Now_Buyed_Ticket_Daily.size(), 0);
    d.Magic_Shop_Bool.assign(d.Magic_Shop_Bool.size(), false);
    Reset_Daily_Shop_Item();
    d.Daily_Video_View = 0;
    d.Cloud_Load_Today = 0;
}

void DataManager::Reset_Daily_Shop_Item() {
    GameData& d = gameData;
    d.Daily_Shop_Item_Geted.assign(d.Daily_Shop_Item_Geted.size(), false);
    // Without an installed draw the offers are rolled the way a new record's are, so the shop is
    // refilled either way.
    if (!DailyShopDraw::Installed()) {
        RollNewRecordShopOffers(d);
        return;
    }
    for (int half = 0; half < 2; ++half) {
        // The six numbers are three pairs of index and amount. In the second half, {4, 10, 7, 5,
        // 2, 1} puts index 4 with amount 10 in place 3, 7 with 5 in place 4 and 2 with 1 in place
        // 5.
        std::array<int, 6> v = DailyShopDraw::Get().Get_Daily_Item_Shop_index_numb();
        for (int k = 0; k < 3; ++k) {
            d.Daily_Shop_Item_Index[static_cast<size_t>(half * 3 + k)] = v[static_cast<size_t>(2 * k)];
            d.Daily_Shop_Item_Numb[static_cast<size_t>(half * 3 + k)] = v[static_cast<size_t>(2 * k + 1)];
        }
    }
}

void DataManager::Reset_Gift() {
    for (size_t i = 0; i < 20; ++i) gameData.Daily_Video_Reward_End[i] = false;
    // Thirty views are taken off rather than the count cleared, so views beyond that carry over:
    // 34 leaves 4.
    gameData.Daily_Video_View -= 30;
}

void DataManager::Check_Delete_Event() {
    // 172800 s is 48 hours. Play_Time_Stream starts at 0 with the owner and is not part of the
    // record, so this counts play in the present run only.
    if (Play_Time_Stream < 172800.0f) return;
    eh::Prefs::SetInt("EVENT1", 0);
    if (Event_Main* events = Event_Main::instance.get()) {
        events->ON_Event_Drop2x = false;
        events->ON_Event_Gold2x = false;
        events->ON_Event_Exp2x = false;
    }
}

bool DataManager::Check_Can_Get_7day() {
    // Asking uses up the free first time: the first call sets the flag and answers true, and the
    // next one depends on the delay. Call it only when the answer will be acted on.
    if (!gameData.First_7Day) {
        gameData.First_7Day = true;
        return true;
    }
    return gameData.Delay_Stream_7Day > 100.0f;
}

bool DataManager::Check_Can_Get_Mine() const {
    return !gameData.First_Mine || gameData.Delay_Stream_Mine > 100.0f;
}

void DataManager::Use_Mine_Collection() {
    gameData.First_Mine = true;
    gameData.Delay_Stream_Mine = 0;
}

bool DataManager::Check_Fullads_View() const {
    return gameData.playerLevel >= 9 && gameData.Infor_ViewVideo < 200;
}

// ---------------------------------------------------------------- a new install

void DataManager::CheckLanguage() {
    const std::string language = eh::Device::get().system_language();
    eh::Prefs::SetInt("Language", Language_Of_System(language));
    eh::log::info("system language: " + language);
}

std::string DataManager::CheckID() {
    std::string id = eh::Prefs::GetString("USERID");
    // A stored "USERID" wins over the device's id. The fallback is not written back to the
    // preference here.
    UserID = id.empty() ? GetVornsek12UUID() : id;
    return UserID;
}

std::string DataManager::GetVornsek12UUID() {
    std::string id = eh::Device::get().unique_id();
    // The tail of the id is kept: "abc-0123456789ef" becomes "0123456789EF". An id of 12
    // characters or fewer is used whole.
    if (id.size() > 12) id = id.substr(id.size() - 12);
    // The cast to unsigned char is required, because toupper is undefined for a negative char.
    for (char& c : id) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return id;
}

void DataManager::Start_Data_Option_Setting() {
    eh::Prefs::SetInt("SkillEffect", 1);
    eh::Prefs::SetInt("AUTO_MODE", 1);
    eh::Prefs::SetFloat("Potion_float", 0.5f);
    for (const char* key : {"AutoPotion", "AutoPotion_green", "AutoPotion_pupple", "AutoSkill_0", "AutoSkill_1",
                            "AutoSkill_2", "AutoSkill_3"})
        eh::Prefs::SetInt(key, 1);
}

#if EH_DEV_TOOLS
void DataManager::DeleteAllData_Debug() {
    // Nothing clears this flag again, so Store and SaveData refuse until the program ends.
    deleting_ = true;  // nothing may be stored between the reset and the quit
    EncryptedPrefs::DeleteAll();
    gameData = GameData{};
    engine().load_scene("0_Logo");
    start_routine(Quit_After_Reset());
}

eh::Routine DataManager::Quit_After_Reset() {
    co_await eh::WaitRealtime{1.0f};
    eh::Device::get().quit();
}
#endif
