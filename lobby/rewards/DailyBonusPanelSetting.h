#pragma once

#include "ui/core/PanelSettingBase.h"
#include "ui/core/PanelTypes.h"

class DailyBonusPanelSetting : public PanelSettingBase {
public:
    bool CanShow(PopType popType, const engine::ObjectArray& objs) override;
    // Whether today's bonus waits to be collected.
    bool IsNeedOpen() const;
};
