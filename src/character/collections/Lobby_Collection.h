// The collection panel: tabs 0-3 the monster, first and second equipment and material
// collections, ten entries a page with page arrows, tab 4 the bonuses of every collected
// entry summed by bonus with each group's completion, tab 5 the skin sets and tab 6 the
// codex of every item; the panel keeps its own tab and pages. Its actions are what the
// rows' buttons call with the entry they show: each checks the entry and what the purse and
// the record hold at the tap and does nothing, silently, when a need is not met; an enable or
// a level saves through the purse, makes the hero re-read its stats, redraws the panel,
// sounds and plays the row's effect.
//
// The screen is data (assets/ui/screens/Lobby_Collection.json), built over the panel.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "character/build_view.h"
#include "character/collections/Collection_Actions.h"
#include "data/scene_singleton.h"
#include "platform/engine/ref.h"

class BTN_EqCollect;
class BTN_SkinCollect;
class Lobby_Codex;
class SkinCL_Infor;
class BTN_MatCollect;
class BTN_MonCollect;
class Screen;

class Lobby_Collection : public SceneSingleton<Lobby_Collection> {
public:
    static constexpr const char* kName = "Lobby_Collection";
    static constexpr int kRowsPerPage = 10;
    static constexpr int kSummaryTab = 4;
    // The row effect an enable or a level plays.
    static constexpr int kRowEffect = 9;

    build_view::Tabs Tabs_Collection;  // State_Inven_7_Collection
    std::array<int32_t, 4> Page{};     // by family - 1
    std::vector<eh::Ref<BTN_MonCollect>> UIOB_1_MONCL;
    std::vector<eh::Ref<BTN_EqCollect>> UIOB_2_EQCL, UIOB_3_EQCL2;
    std::vector<eh::Ref<BTN_MatCollect>> UIOB_4_MATCL;
    static constexpr int kBonusLinesPerColumn = 13;
    eh::Ref<eh::Label> Label_Page;
    // The summary tab's bonus sums, in two columns (the second takes what the first cannot
    // hold); each group's share collected is the summary's bars.
    std::array<eh::Ref<eh::Label>, 2> Label_Bonus_Summary;
    eh::Ref<eh::GameObject> Pager;
    // Tab 5: the skin sets; the bonus summaries (tab 4's); tab 6: the codex.
    std::vector<eh::Ref<BTN_SkinCollect>> UIOB_5_SKINCL;
    std::vector<eh::Ref<SkinCL_Infor>> Left_Infor;
    eh::Ref<Lobby_Codex> Codex;

    void Bind(Screen& screen);
    void start() override { SetUI_Colletion(); }
    const eh::MessageTable* messages() const override;

    // The tabs and the page arrows.
    void totap_7(int numb_);
    void toleft_page();
    void toright_page();

    // The rows' actions.
    void toenable_mon_collection(int index_numb);
    void toupgrade_mon_collection(int index_numb);
    void toenable_eq_collection(int SCL_Numb);
    void toenable_eq2_collection(int SCL_Numb);
    void toenable_mat_collection(int SCL_Numb);
    void toupgrade_mat_collection(int SCL_Numb);

    // Every row of the four families redraws, with the summary.
    void SetUI_Colletion();
    // The row that shows entry `index` of family `type` (1..4) redraws and plays effect
    // `ef_num`; nothing for another type or an entry off the page.
    void Upgrade_UI_In_UIOB(int type, int index, int ef_num);
    // The pages and the pager.
    void SetUI_Pages();
    void SetUI_Summary();

private:
    void Done(collection_actions::Family family, int entry, bool level);
    int Pages(int family) const;
};
