/*
 * Turns a settings asset into a dictionary from character to digit artwork and checks that a
 * number can be drawn with it. FillNumberSettingDic builds the dictionary; CanShowNumber then
 * walks the text with NextNumberKey.
 */
#include "slot/framework/ui/CustomizedNumberSetting.h"

#include "engine/assets/ValueConverters.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Utf16.h"
#include "slot/framework/bases/SharedSettingValue.h"
#include "slot/framework/services/bundles/RecordAsset.h"

namespace Korvane::Slot {

void FillNumberSettingDic(const CustomizedNumberSetting* asset, NumberSettingDic& dic, const char* owner) {
    if (!asset) {
        engine::Log::Error(owner, "no number setting assigned");
        return;
    }
    for (const NumberSetting& setting : asset->settings) {
        // emplace keeps the existing entry, so the first setting of a key wins. The dictionary is
        // not cleared first, so filling it twice reports every key as a duplicate.
        if (!dic.emplace(setting.key, setting).second)
            engine::Log::Error(owner, "the number setting holds the key \"" + setting.key + "\" twice");
    }
}

// Cuts one whole character at `pos` and moves `pos` past it: "1,5" gives "1", "," and "5". The
// result points into `number` and is valid only as long as that text.
std::string_view NextNumberKey(std::string_view number, size_t& pos) {
    const size_t start = pos;
    engine::utf16::DecodeNext(number, pos);
    return number.substr(start, pos - start);
}

bool CanShowNumber(const NumberSettingDic& dic, std::string_view number, size_t itemCount, const char* owner) {
    size_t count = 0;
    for (size_t pos = 0; pos < number.size(); ++count) {
        const std::string_view key = NextNumberKey(number, pos);
        if (dic.find(key) == dic.end()) {
            engine::Log::Error(owner, "\"" + std::string(number) + "\" has the character \"" + std::string(key) +
                                          "\", which has no number setting");
            return false;
        }
    }
    // Counts characters, not bytes, and separators too: "1,234" needs 5 items, so 4 prepared ones
    // fail. An empty text passes.
    if (count > itemCount) {
        engine::Log::Error(owner, "\"" + std::string(number) + "\" needs " + std::to_string(count) +
                                      " digits, more than the " + std::to_string(itemCount) + " prepared");
        return false;
    }
    return true;
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::NumberSetting, "Korvane.Slot.NumberSetting") {
    using Korvane::Slot::NumberSetting;
    type.Field("key", &NumberSetting::key)
        .Field("numSprite", &NumberSetting::numSprite)
        .Field("customSize", &NumberSetting::customSize);
}
ENGINE_TYPE(Korvane::Slot::CustomizedNumberSetting, "Korvane.Slot.CustomizedNumberSetting") {
    type.Base<ISetting>().Field("settings", &Korvane::Slot::CustomizedNumberSetting::settings);
}

namespace {
// A scene writes a number row's digit artwork inline or names a settings asset.
[[maybe_unused]] const bool kRecords = [] {
    // Runs during static initialisation; kRecords exists only to trigger these registrations.
    engine::ValueConverters::RegisterRecord<Korvane::Slot::NumberSetting>();
    Korvane::Slot::RegisterSharedSettingValue<Korvane::Slot::CustomizedNumberSetting>();
    Korvane::RecordAsset::Register<Korvane::Slot::CustomizedNumberSetting>();
    return true;
}();
}  // namespace
