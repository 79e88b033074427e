/*
 * Pays coupon rewards straight into the purse, saves, and then shows the reward popup. Payment
 * does not depend on the popup: without an EffectManager the reward is still granted and saved.
 */
#include "online/coupon/Coupon_Grants_Standin.h"

#include "data/game_types.h"
#include "data/services/purse.h"
#include "frontend/popups/EffectManager.h"

Coupon_Grants_Standin::Gift Coupon_Grants_Standin::Coupon_Gift(int index) {
    switch (index) {
        case 1: return {200, 10000, 2};
        case 2: return {400, 20000, 4};
        case 3: return {500, 30000, 5};
        // Any index outside 1 to 3 gets this gift; the coupon screen itself calls with 1 to 3
        // only.
        default: return {10, 10000, 5};
    }
}

void Coupon_Grants_Standin::GET_COUPON(int index) {
    const Gift g = Coupon_Gift(index);
    Purse& purse = Purse::Get();
    purse.Grant(BuyType::Gem, g.gems);
    purse.Grant_Gold(g.gold);
    purse.Grant(BuyType::Material, g.boxes, material::Draw_Box_Weapon);
    // One save after the three grants, so gems, gold and boxes are stored together.
    purse.Save();
    if (EffectManager* popups = EffectManager::instance.get())
        popups->SMG_Full_Get_Item_3(BuyType::Gem, 0, g.gems, BuyType::Gold, 0, g.gold, BuyType::Material,
                                    material::Draw_Box_Weapon, g.boxes);
}

void Coupon_Grants_Standin::Get_Gem_Success(int gems) {
    Purse& purse = Purse::Get();
    purse.Grant(BuyType::Gem, gems);
    purse.Save();
    if (EffectManager* popups = EffectManager::instance.get()) popups->SMG_Full_Get_Item_Gem(gems);
}
