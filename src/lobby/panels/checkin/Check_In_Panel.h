// The event panel (bottom panel 10) with the seven-day check-in, `Check_7`
// (src/economy/checkin/). The check-in lives on an object of its own that is active from the
// scene's start, so it decides whether a claim is due when the lobby starts, closed panel or
// not; the panel binds it to its screen and hands it the claim button. The event button's
// badge is the badge pass's, lit while a claim is due.
#pragma once

#include "lobby/panels/Lobby_Panel.h"

class Check_In_Panel : public Lobby_Panel {
public:
    void Bind(Screen& screen) override;
    const eh::MessageTable* messages() const override;

    void toGetReward();
};
