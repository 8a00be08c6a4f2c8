#pragma once

#include "slot/framework/services/skin/UISkinSettings.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvane {

// A settings asset of a skin bundle: it builds its lookup from its list in UpdateSetting; the
// skin service works on its own copy.
class UISkin_RendererSettingConfigSetter {
public:
    std::vector<RendererSetting> settings;
    std::map<std::string, RendererSetting> rendererSettingDictionary;

    void UpdateSetting();
    std::optional<RendererSetting> GetRendererSetting(const std::string& key) const;
};

}  // namespace Korvane
