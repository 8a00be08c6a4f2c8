#pragma once

#include "engine/reflect/Any.h"
#include "ui/core/PanelTypes.h"

// A panel's gate: whether it may open now for that flow and those arguments. A gate may tell the
// player why it refuses.
class PanelSettingBase {
public:
    virtual ~PanelSettingBase() = default;
    virtual bool CanShow(PopType popType, const engine::ObjectArray& objs) = 0;
};
