/*
 * Ties the shared text skin base to engine::Text for labels that take only the entry's colour.
 */
#pragma once

#include "engine/ui/Text.h"
#include "slot/framework/services/skin/UISkin_TextSettingBase.h"

#include <memory>

namespace Korvane {

class UISkin_TextSetting_TMP_UGUI : public UISkin_TextSettingBase<engine::Text> {
public:
    void UpdateSetting(const TextSetting& setting) override;
};

}  // namespace Korvane
