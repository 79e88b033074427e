// The owner of the one live save record for the whole run.
//
// It keys the encrypted store when it wakes; when it starts it loads the stored record or,
// in its creation scene only, creates, seeds and stores a new one. It saves on request,
// copies the record to and from the cloud slot, runs the new-day reset, counts play time and
// the seconds behind the check-in, mine and cloud gates. Callers reach it through
// `Singleton<DataManager>::Instance()`.
//
// A stored record that cannot be read is never lost: its entry is first copied unchanged (its
// kind and value as stored, text or not) to a side entry of its own (see StoreSettings), the
// player is told once, and the owner goes on as for a missing record. Until that copy holds,
// nothing is written over the stored entry.
#pragma once
#include <string>
#include <string_view>

#include "data/record/game_data.h"
#include "data/singleton.h"

class DataManager : public Singleton<DataManager> {
public:
    using GameData = ::GameData;

    // What the last load at start found: "created", "loaded", "unreadable" (the stored text
    // could not be read and was kept aside) or "none" (nothing stored, not the creation scene).
    static const char* LastLoadOutcome();
    // The side entry the last unreadable record was copied to; empty when none.
    static const std::string& LastUnreadableEntry();

    // Scene setting ("DataManager": {"ThisScene": ...}), given by the scene that makes the
    // owner: the scene in which a missing record is created. An owner made on demand by
    // Instance() has none, so it loads a stored record but never creates one.
    std::string ThisScene;
    float Play_Time_Stream = 0;
    std::string UserID;
    GameData gameData;
#if EH_DEV_TOOLS
    // Scene setting ("DataManager": {"TestMode": true}): the developer overlay shows the
    // "Delete" button that runs the developer reset.
    bool TestMode = false;
#endif

    void awake() override;
    void start() override;
    void update() override;

    // Copies the running countdowns into the record and stamps "TIME_SAVE" (when the
    // countdown manager is up), then stores the record. The call takes the record's JSON;
    // the cipher and the store's commit run on the store's background writer, whose writes
    // land in order (a later save waiting replaces an earlier one), and every read of the
    // record, scene change, pause and quit waits for them. False when the save was refused
    // at once; a commit that fails later is told through Report_Save_Result.
    bool SaveData();
    // Stores the record alone, as SaveData does.
    bool Save_AutoPass();
    // The one road of every save's outcome (a worker that stores later reports here too): a
    // failure is logged and, the first time after a save that held, tells the player that
    // the game cannot save; a save that holds again ends the failing stretch.
    static void Report_Save_Result(bool stored);
    // Whether the last save held (true before any).
    static bool Last_Save_Held();
    // Replaces the record with the stored one, if any.
    void LoadData();

    // Asks for a cloud copy of the stored record, `kind` its reason ("SAVE_INDEX"); true when
    // the copy was handed to the slot, whose reply then tells how it ended.
    bool SaveData_Cloud(int kind);
    void Save_Cloud_Draw();
    void Save_Cloud_with_Message();
    void Save_Cloud_Lobby_Exit();
    // Replaces the record with the cloud copy and stores it; false (nothing changed) for
    // empty or unreadable text, for a copy that the record's check would have to mend (a
    // length, a worn key outside its table, a number out of range), and when the local store
    // refuses the restored record.
    bool LoadData_Cloud(std::string_view data);

    void Reset_All_Daily_Quest();
    void Reset_Daily_Shop_Item();
    void Reset_Gift();
    void Check_Delete_Event();
    bool Check_Can_Get_7day();
    // Whether a mine collection is allowed now: the first one ever, or more than 100 s of
    // play since the last. Asking uses up nothing, so a redraw may ask as often as it likes.
    bool Check_Can_Get_Mine() const;
    // A mine collection was paid: the first free one is used up.
    void Use_Mine_Collection();
    // Whether a full-screen advert may be offered: level 9 or more and fewer than 200 free
    // rewards watched ever.
    bool Check_Fullads_View() const;

    void CheckLanguage();
    std::string CheckID();
    std::string GetVornsek12UUID();
    void Start_Data_Option_Setting();

#if EH_DEV_TOOLS
    // Empties the preference store, drops the record, loads "0_Logo" and quits 1 s later.
    void DeleteAllData_Debug();
#endif

private:
    // Queued: SaveData's way; Stored: waits for the commit and gives its result.
    enum class StoreWait { Queued, Stored };
    bool Store(StoreWait wait = StoreWait::Queued);
    void LoadOrCreate();
    // Copies the unreadable stored entry, exactly as stored, to a side entry; false when the
    // copy did not hold.
    bool KeepUnreadable();
    // Checks a record read from the store or the cloud and makes it the live one; true when
    // its pre-rolled table had to be refilled (the record then needs storing).
    bool AdoptLoaded(GameData&& record, const char* where);
#if EH_DEV_TOOLS
    eh::Routine Quit_After_Reset();
#endif

    bool hold_store_ = false;  // an unreadable record could not be kept aside: never write over it
    bool deleting_ = false;
};
