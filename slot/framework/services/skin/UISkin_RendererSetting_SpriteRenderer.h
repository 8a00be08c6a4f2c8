/*
 * Ties the shared skin lookup to engine::SpriteRenderer; the override decides how the entry's
 * colour reaches the renderer.
 */
#pragma once

#include "engine/render/SpriteRenderer.h"
#include "slot/framework/services/skin/UISkin_RendererSettingBase.h"

#include <memory>

namespace Korvane {

class UISkin_RendererSetting_SpriteRenderer : public UISkin_RendererSettingBase<engine::SpriteRenderer> {
public:
    void UpdateSetting(const RendererSetting& setting) override;
};

}  // namespace Korvane
