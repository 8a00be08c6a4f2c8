#pragma once

#include "data/tables/LanguageType.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvane {

// One text of a game, by key.
struct LanguageSetting {
    std::string id;
    std::string content;
};

class LanguageTable {
public:
    std::vector<LanguageSetting> languageSettings;
};

// The tables that together make up one language of a game.
struct SingleLanguageTable {
    ::LanguageType languageType = ::LanguageType::ENG;
    std::vector<std::shared_ptr<LanguageTable>> languageTable;
};

// Field tag naming the text key whose content LanguageService::Inject writes into a string field.
inline constexpr const char* LanguageAttribute = "language";

}  // namespace Korvane
