// The full-screen break point of the lobby: when the lobby starts (its arrival from a run or
// from the way in), `Check_FullAds_View` asks the record whether a break would be due
// (`DataManager::Check_Fullads_View`: level 9 or more, fewer than 200 paid rewards) and then
// passes the dispatch's `ShowAds_Full`, which shows nothing and counts nothing.
#pragma once
#include "platform/engine/component.h"

class Show_Fullad_Quillmoth : public eh::Component {
public:
    // True when the break point was passed to the dispatch.
    bool Check_FullAds_View();
    void start() override { Check_FullAds_View(); }
};
