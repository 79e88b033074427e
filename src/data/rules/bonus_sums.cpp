// The item bonus by bonus index and the shield's resistance by condition.
#include "data/rules/DataBaseScript.h"
#include "data/rules/stat_support.h"

using namespace stats;

namespace {

// The two option slots of one worn armour piece.
float Armour_Piece(const DataBaseScript& db, int equipped, const std::vector<int32_t>& opt1,
                   const std::vector<int32_t>& opt2, const std::vector<int32_t>& star1,
                   const std::vector<int32_t>& star2, int sp_index) {
    if (equipped == 0) return 0.0f;
    const int o1 = At(opt1, equipped), o2 = At(opt2, equipped);
    const float a = db.Get_Data_Equipment_Sp_Value(o1, At(star1, equipped));
    const float b = db.Get_Data_Equipment_Sp_Value(o2, At(star2, equipped));
    return (o1 == sp_index ? a : 0.0f) + (o2 == sp_index ? b : 0.0f);
}

}  // namespace

float DataBaseScript::Get_Data_Sp_EQ_3_by_index(int i) const {
    const GameData& d = Record();
    return Armour_Piece(*this, d.Equiped_Helmet, d.Ele_1_Helmet, d.Ele_2_Helmet, d.Ele_1_Helmet_Rare, d.Ele_2_Helmet_Rare, i);
}
float DataBaseScript::Get_Data_Sp_EQ_4_by_index(int i) const {
    const GameData& d = Record();
    return Armour_Piece(*this, d.Equiped_Armor, d.Ele_1_Armor, d.Ele_2_Armor, d.Ele_1_Armor_Rare, d.Ele_2_Armor_Rare, i);
}
float DataBaseScript::Get_Data_Sp_EQ_5_by_index(int i) const {
    const GameData& d = Record();
    return Armour_Piece(*this, d.Equiped_Ring, d.Ele_1_Ring, d.Ele_2_Ring, d.Ele_1_Ring_Rare, d.Ele_2_Ring_Rare, i);
}
float DataBaseScript::Get_Data_Sp_EQ_6_by_index(int i) const {
    const GameData& d = Record();
    return Armour_Piece(*this, d.Equiped_Belt, d.Ele_1_Belt, d.Ele_2_Belt, d.Ele_1_Belt_Rare, d.Ele_2_Belt_Rare, i);
}
float DataBaseScript::Get_Data_Sp_EQ_7_by_index(int i) const {
    const GameData& d = Record();
    return Armour_Piece(*this, d.Equiped_Shoes, d.Ele_1_Shoes, d.Ele_2_Shoes, d.Ele_1_Shoes_Rare, d.Ele_2_Shoes_Rare, i);
}
float DataBaseScript::Get_Data_Sp_EQ_9_by_index(int i) const {
    const GameData& d = Record();
    return Armour_Piece(*this, d.Equiped_Necklace, d.Ele_1_Necklace, d.Ele_2_Necklace, d.Ele_1_Necklace_Rare,
                        d.Ele_2_Necklace_Rare, i);
}

int DataBaseScript::Get_Total_Book_Passive(int i) const {
    return Sat(Sum_Owned(Tables().refBook, Record().Equiped_Charm, Get_Max_Eq_Index_By_Type(8),
                       [i](int, const Ref8Book& row) {
                           return int64_t{row.E_SP1_INDEX == i ? row.E_SP1_VALUE : 0} +
                                  (row.E_SP2_INDEX == i ? row.E_SP2_VALUE : 0);
                       }));
}

int DataBaseScript::Get_Data_11_Artipact_ab_by_index(int i) const {
    return Sat(Sum_Owned(Tables().ref11Artipact, Record().Eq_11_Artipact_Bool, Get_Max_Eq_Index_By_Type(11),
                       [this, i](int k, const Ref11Artipact& row) {
                           return int64_t{row.ITME_SP_1_INDEX == i ? Get_Artifact_Sp_1_Data(k) : 0} +
                                  (row.ITME_SP_2_INDEX == i ? row.ITME_SP_2_VAL : 0);
                       }));
}

int DataBaseScript::Get_Data_13_Soul_ab_by_index(int i) const {
    return Sat(Sum_Owned(Tables().refSwordsoul, Record().Eq_13_Soul_Bool, Get_Max_Eq_Index_By_Type(13),
                       [i](int, const RefSwordsoul& row) {
                           return int64_t{row.ITME_SP_1_INDEX == i ? row.ITME_SP_1_VAL : 0} +
                                  (row.ITME_SP_2_INDEX == i ? row.ITME_SP_2_VAL : 0);
                       }));
}

int DataBaseScript::Get_Data_15_Wing_ab_by_index(int i) const {
    const int w = Record().Equiped_15_Wing;
    if (w <= 0) return 0;
    const Ref15Wing& row = Tables().ref15Wing[w];
    int64_t sum = 0;
    if (row.E_SP1_INDEX == i) sum += row.E_SP1_VALUE;
    if (row.E_SP2_INDEX == i) sum += row.E_SP2_VALUE;
    return Sat(sum);
}

int DataBaseScript::Get_Data_18_Rune_ab_by_index(int i) const {
    const GameData& d = Record();
    return Sat(Sum_Owned(Tables().ref18Rune, d.Eq_18_Bool, Get_Max_Eq_Index_By_Type(18),
                       [&d, i](int k, const Ref18Rune& row) {
                           return row.S_SP_1_INDEX == i ? int64_t{row.S_SP_1_VALUE} * (int64_t{At(d.Eq_18_Lv, k)} + 1)
                                                        : int64_t{0};
                       }));
}

float DataBaseScript::Get_All_Eq_Sp_by_Index(int i) const {
    float sum = Get_Data_Sp_EQ_3_by_index(i);
    sum += Get_Data_Sp_EQ_4_by_index(i);
    sum += Get_Data_Sp_EQ_5_by_index(i);
    sum += Get_Data_Sp_EQ_6_by_index(i);
    sum += Get_Data_Sp_EQ_7_by_index(i);
    sum += Get_Data_Sp_EQ_9_by_index(i);
    sum += static_cast<float>(Get_Total_Book_Passive(i));
    sum += static_cast<float>(Get_Data_11_Artipact_ab_by_index(i));
    sum += static_cast<float>(Get_Data_13_Soul_ab_by_index(i));
    sum += static_cast<float>(Get_Data_15_Wing_ab_by_index(i));
    sum += static_cast<float>(Get_Data_18_Rune_ab_by_index(i));
    return sum;
}

float DataBaseScript::Get_Data_Sp_EQ_Shield_2_by_index(int condition) const {
    const GameData& d = Record();
    const int e = d.Equiped_Sd;
    if (e == 0) return 0.0f;
    const int o1 = At(d.Ele_1_Sd, e), o2 = At(d.Ele_2_Sd, e);
    const int s1 = At(d.Ele_1_Sd_Rare, e), s2 = At(d.Ele_2_Sd_Rare, e);
    const int64_t a = (o1 == condition && s1 > 0) ? int64_t{5} * s1 : 0;
    const int64_t b = (o2 == condition && s2 > 0) ? int64_t{5} * s2 : 0;
    return static_cast<float>(Sat(a + b));
}
