#pragma once

#include "core/ISetting.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Korvane::Slot {

// One character of a game's digit artwork.
struct NumberSetting {
    std::string key;  // the character it stands for
    std::shared_ptr<engine::Sprite> numSprite;
    float customSize = 0;  // the width the character takes in a row, in local units

    NumberSetting Clone() const { return *this; }
};

// The digit artwork of a number row: one picture per character the game draws.
class CustomizedNumberSetting : public ISetting {
public:
    std::vector<NumberSetting> settings;

    CustomizedNumberSetting() = default;
    CustomizedNumberSetting(const CustomizedNumberSetting&) = default;
};

using NumberSettingDic = std::map<std::string, NumberSetting, std::less<>>;

// The settings by key; a second setting under a key is reported and the first kept.
void FillNumberSettingDic(const CustomizedNumberSetting* asset, NumberSettingDic& dic, const char* owner);

// The next character of `number` from `pos` (advanced past it), as the key of its setting.
std::string_view NextNumberKey(std::string_view number, size_t& pos);

// True when every character of `number` has a setting and the row has room for all of them;
// otherwise reports why, so that the caller can keep what it shows.
bool CanShowNumber(const NumberSettingDic& dic, std::string_view number, size_t itemCount, const char* owner);

}  // namespace Korvane::Slot
