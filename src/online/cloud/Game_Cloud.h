// The cloud copy of the record as the data core asks for it (`CloudSaveServices`), over the
// game services' sign-in and the saved-game slot.
#pragma once
#include "data/services/cloud_save_services.h"
#include "online/social/GPC_SaveLoad.h"

class Game_Cloud : public CloudSaveServices {
public:
    explicit Game_Cloud(GPC_SaveLoad& gpc) : gpc_(gpc) {}
    bool SocialManager_IsLogined() override;
    bool GPC_IsLogined() override { return gpc_.IsLogined(); }
    bool GPC_Check_Bool_Opend() override { return gpc_.Check_Bool_Opend(); }
    void GPC_Check_Data_Opened() override { gpc_.Check_Data_Opened(); }
    void GPC_Save_Cloud(std::string_view bytes, int save_index) override { gpc_.Save_Cloud(std::string(bytes), save_index); }

private:
    GPC_SaveLoad& gpc_;
};
