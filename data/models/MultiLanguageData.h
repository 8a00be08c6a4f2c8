#pragma once

#include "data/tables/LanguageType.h"
#include "engine/object/Ref.h"

#include <memory>
#include <vector>

namespace engine {
class Font;
class GameObject;
class Material;
class Sprite;
}  // namespace engine

// Per-language choices of the multi-language components: the entry of the current language,
// else the ENG entry.
struct MultiLanguageStringData {
    ::LanguageType LanguageType = ::LanguageType::ENG;
    std::shared_ptr<engine::Font> fontAsset;
    std::shared_ptr<engine::Material> fontMaterial;
};

struct MultiLanguageSpriteData {
    ::LanguageType LanguageType = ::LanguageType::ENG;
    std::shared_ptr<engine::Sprite> sprite;
};

struct MultiLanguageGameObjecteData {
    ::LanguageType LanguageType = ::LanguageType::ENG;
    engine::Ref<engine::GameObject> gameObject;
};

// The entry for `language`, else the ENG one; null when neither is listed.
template <class Entry>
const Entry* ChooseLanguageEntry(const std::vector<Entry>& entries, ::LanguageType language) {
    const Entry* english = nullptr;
    for (const Entry& entry : entries) {
        if (entry.LanguageType == language) return &entry;
        if (entry.LanguageType == ::LanguageType::ENG && !english) english = &entry;
    }
    return english;
}

// The last entry for `language`, else the first ENG one; null when neither is listed.
template <class Entry>
const Entry* LastLanguageEntry(const std::vector<Entry>& entries, ::LanguageType language) {
    const Entry* found = nullptr;
    for (const Entry& entry : entries) {
        if (entry.LanguageType == ::LanguageType::ENG) {
            found = &entry;
            break;
        }
    }
    for (const Entry& entry : entries)
        if (entry.LanguageType == language) found = &entry;
    return found;
}
