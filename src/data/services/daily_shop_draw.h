// The daily-shop draw the new-day reset calls: three (item code, amount) pairs for three
// offers. The rules install it; until then the reset rolls the offers as a new record does.
#pragma once
#include <array>

#include "data/services/service.h"

class DailyShopDraw : public Service<DailyShopDraw> {
public:
    static constexpr const char* kServiceName = "daily shop draw";
    // The draw's six ints.
    virtual std::array<int, 6> Get_Daily_Item_Shop_index_numb() {
        Skipped("Get_Daily_Item_Shop_index_numb");
        return {};
    }
};
