/*
 * Lets the daily bonus panel show for PopType::None regardless, and for other pop types while the
 * pop flag is set.
 */
#include "lobby/rewards/DailyBonusPanelSetting.h"

#include "data/models/CSGameConfig.h"

bool DailyBonusPanelSetting::CanShow(PopType popType, const engine::ObjectArray&) {
    return popType == PopType::None || IsNeedOpen();
}

bool DailyBonusPanelSetting::IsNeedOpen() const { return Common::Data::CSGameConfig::DailyBounsPopFlag(); }
