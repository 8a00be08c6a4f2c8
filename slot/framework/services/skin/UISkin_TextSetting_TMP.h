/*
 * Ties the shared text skin base to engine::TextMesh, leaving the applying of an entry to the
 * override.
 */
#pragma once

#include "engine/render/TextMesh.h"
#include "slot/framework/services/skin/UISkin_TextSettingBase.h"

#include <memory>

namespace Korvane {

class UISkin_TextSetting_TMP : public UISkin_TextSettingBase<engine::TextMesh> {
public:
    void UpdateSetting(const TextSetting& setting) override;
};

}  // namespace Korvane
