// The daily-shop draw the new-day reset calls: three (item code, amount) pairs for three
// offers. The rules install it; until then the reset rolls the offers as a new record does.
#pragma once
#include <array>
#include <functional>

class DailyShopDraw {
public:
    using Draw = std::function<std::array<int, 6>()>;
    static void Install(Draw draw);  // an empty function removes it
    static bool Installed();
    // The installed draw's six ints.
    static std::array<int, 6> Get_Daily_Item_Shop_index_numb();
};
