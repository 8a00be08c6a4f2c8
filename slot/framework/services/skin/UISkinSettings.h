#pragma once

#include "engine/runtime/Color.h"
#include "engine/runtime/Vector.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Korvane {

// One outline or shadow of a skinned label.
struct TextSetting_ExtraSetting {
    engine::Vector2 offset{1, -1};
    engine::Color color = engine::Color::black();
    bool useGraphicAlpha = true;
};

struct TextSetting {
    std::string tableKey;
    engine::Color color = engine::Color::white();
    std::vector<TextSetting_ExtraSetting> outlineSettings;
    std::vector<TextSetting_ExtraSetting> shadowSetting;
};

struct RendererSetting {
    std::string tableKey;
    engine::Color color = engine::Color::white();
};

// `entries` by their key (the first of a repeated key wins).
template <class Entry, class Key>
std::map<std::string, Entry> KeyedEntries(const std::vector<Entry>& entries, Key key) {
    std::map<std::string, Entry> map;
    for (const Entry& entry : entries)
        if (const std::string name = key(entry); !name.empty()) map.emplace(name, entry);
    return map;
}

}  // namespace Korvane
