// The game tables in load order: (text setting, map, record, parser suffix).
//
// This list drives the maps of DataTableManager, their row parsers, their settings and the
// load order. The parser of a map is AddDictionary followed by the map's name with a capital
// first letter.
#pragma once

// The macro passed as T must take four arguments. The suffix follows the map and not the record:
// refShield holds Ref2Shield rows, yet its parser is AddDictionaryRefShield. The seven Stage_Mode
// entries share one record type, so anything generated per entry that must be unique has to be
// named after the map or the suffix. refSwordsoul and ref17SwordSoul are two separate maps despite
// their names. Each line but the last needs its trailing backslash, and a double-slash comment
// inside the list would swallow the entries after it.
#define EH_DATA_TABLES(T)                                                  \
    T(csv_Language, refLanguage, RefLanguage, RefLanguage)                 \
    T(csv_Name, refInforText, RefInforText, RefInforText)                  \
    T(csv_Weapon, refWeapon, RefWeapon, RefWeapon)                         \
    T(csv_Weapon_sp, refWeapon_sp, RefWeapon_sp, RefWeapon_sp)             \
    T(csv_Eq_sp, refEq_sp, RefEq_sp, RefEq_sp)                             \
    T(csv_2_shield, refShield, Ref2Shield, RefShield)                      \
    T(csv_3_helmet, refHelmet, Ref3Helmet, RefHelmet)                      \
    T(csv_4_armor, refArmor, Ref4Armor, RefArmor)                          \
    T(csv_5_ring, refRing, Ref5Ring, RefRing)                              \
    T(csv_6_belt, refBelt, Ref6Belt, RefBelt)                              \
    T(csv_7_shoes, refShoes, Ref7Shoes, RefShoes)                          \
    T(csv_8_book, refBook, Ref8Book, RefBook)                              \
    T(csv_9_Necklace, ref9Necklace, Ref9Necklace, Ref9Necklace)            \
    T(csv_10_Skin, refSkin, RefSkin, RefSkin)                              \
    T(csv_11_artipact, ref11Artipact, Ref11Artipact, Ref11Artipact)        \
    T(csv_12_tb, refTB, RefTB, RefTB)                                      \
    T(csv_13_soul, refSwordsoul, RefSwordsoul, RefSwordsoul)               \
    T(csv_14_pet, ref14Pet, Ref14Pet, Ref14Pet)                            \
    T(csv_15_wing, ref15Wing, Ref15Wing, Ref15Wing)                        \
    T(csv_16_advanturer, ref16Advanturer, Ref16Advanturer, Ref16Advanturer) \
    T(csv_17_swordsoul, ref17SwordSoul, Ref17SwordSoul, Ref17SwordSoul)    \
    T(csv_18_rune, ref18Rune, Ref18Rune, Ref18Rune)                        \
    T(csv_Fastquest, refFastquest, RefFastquest, RefFastquest)             \
    T(csv_Mon_Collect, refMonCollect, RefMonCollect, RefMonCollect)        \
    T(csv_Eq_Collect, refEqCollect, RefEqCollect, RefEqCollect)            \
    T(csv_Eq2_Collect, refEq2Collect, RefEq2Collect, RefEq2Collect)        \
    T(csv_Mat_Collect, refMatCollect, RefMatCollect, RefMatCollect)        \
    T(csv_Material, refMaterial, RefMaterial, RefMaterial)                 \
    T(csv_Magicshop, refMagicshop, RefMagicshop, RefMagicshop)             \
    T(csv_Stage, refStage, RefStage, RefStage)                             \
    T(csv_Stage_Mode_1, refStage_Mode_1, RefStage_Mode_1, RefStage_Mode_1) \
    T(csv_Stage_Mode_2, refStage_Mode_2, RefStage_Mode_2, RefStage_Mode_2) \
    T(csv_Stage_Mode_3, refStage_Mode_3, RefStage_Mode_3, RefStage_Mode_3) \
    T(csv_Stage_Mode_4, refStage_Mode_4, RefStage_Mode_4, RefStage_Mode_4) \
    T(csv_Stage_Mode_6, refStage_Mode_6, RefStage_Mode_6, RefStage_Mode_6) \
    T(csv_Stage_Mode_7, refStage_Mode_7, RefStage_Mode_7, RefStage_Mode_7) \
    T(csv_Stage_Mode_8, refStage_Mode_8, RefStage_Mode_8, RefStage_Mode_8)
