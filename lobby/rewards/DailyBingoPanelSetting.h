/*
 * Declares the check that decides whether the bingo panel may open.
 */
#pragma once

#include "ui/core/PanelSettingBase.h"
#include "ui/core/PanelTypes.h"

class DailyBingoPanelSetting : public PanelSettingBase {
public:
    bool CanShow(PopType popType, const engine::ObjectArray& objs) override;
};
