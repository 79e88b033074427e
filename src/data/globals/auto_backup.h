// A component whose operations do nothing on this platform.
#pragma once
#include "platform/engine/component.h"

class AutoBackup : public eh::Component {
public:
    void start() override {}
    void SetiCloudNoBackupFlag() {}
};
