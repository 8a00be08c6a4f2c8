/*
 * Ties the shared skin lookup to engine::Image, leaving only the applying of the colour to define.
 */
#pragma once

#include "engine/ui/Image.h"
#include "slot/framework/services/skin/UISkin_RendererSettingBase.h"

#include <memory>

namespace Korvane {

class UISkin_RendererSetting_Image : public UISkin_RendererSettingBase<engine::Image> {
public:
    void UpdateSetting(const RendererSetting& setting) override;
};

}  // namespace Korvane
