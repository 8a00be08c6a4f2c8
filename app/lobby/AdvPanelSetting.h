#pragma once

#include "ui/core/PanelSettingBase.h"

#include <memory>

// The advert panel's gate: a package advert whose package was bought already may not show.
class AdvPanelSetting : public PanelSettingBase {
public:
    bool CanShow(PopType popType, const engine::ObjectArray& objs) override;
    // The gates of the lobby's own panels for the panel manager's gate hook; null for the panels
    // of the features, whose gates are their own.
    static std::unique_ptr<PanelSettingBase> ForPanel(PanelType type);
};
