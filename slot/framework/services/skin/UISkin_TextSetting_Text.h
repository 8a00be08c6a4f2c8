#pragma once

#include "engine/ui/Text.h"
#include "slot/framework/services/skin/UISkin_TextSettingBase.h"

#include <memory>

namespace Korvane {

// Colour, and exactly the entry's outlines and shadows.
class UISkin_TextSetting_Text : public UISkin_TextSettingBase<engine::Text> {
public:
    void UpdateSetting(const TextSetting& setting) override;
};

}  // namespace Korvane
