#pragma once

#include <cstdint>
#include <string>

// The lobby's languages; 0 means none.
enum class LanguageType : int32_t { ENG = 1, SPA = 2, POR = 3, PLI = 4, TCH = 5 };

// "ENG" .. "TCH"; the number for a value that is not a language.
inline std::string LanguageTypeName(LanguageType type) {
    switch (type) {
        case LanguageType::ENG: return "ENG";
        case LanguageType::SPA: return "SPA";
        case LanguageType::POR: return "POR";
        case LanguageType::PLI: return "PLI";
        case LanguageType::TCH: return "TCH";
    }
    return std::to_string(static_cast<int32_t>(type));
}
