// The one-time upgrade of records stored before the per-chapter best-stage table existed:
// a short while after the scene starts, the old table is copied into the new one.
#pragma once
#include "platform/engine/component.h"

class Data_Chanage : public eh::Component {
public:
    float Wait_Change_Time = 1.2f;
    bool Bool_Change = false;  // scene setting: run the upgrade

    // Reads "Data_Chanage": {"Wait_Change_Time", "Bool_Change"} from the scene settings.
    void awake() override;
    void start() override;
    eh::Routine Wait_Change();
};
