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
class UISkin_TextSettingConfigSetter {
public:
    std::vector<TextSetting> settings;
    std::map<std::string, TextSetting> textSettingDictionary;

    void UpdateSetting();
    std::optional<TextSetting> GetTextSetting(const std::string& key) const;
};

}  // namespace Korvane
