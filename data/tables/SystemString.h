#pragma once

#include "data/tables/LanguageType.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

struct StringSingleData {
    int32_t Id = 0;
    std::map<LanguageType, std::string> StringDatas;
};

// The system texts needed before the tables exist, read from the built-in "system_string".
class SystemString {
public:
    // Loads the built-in file; a missing or malformed file leaves an empty map (logged).
    static void Init();
    // The text of id in the current language; empty before Init, for an unknown id (logged) and
    // for a row without a text in that language.
    static std::string GetString(int32_t id);

    static const std::optional<std::map<int32_t, StringSingleData>>& StringSingleDatas() { return _stringSingleDatas; }
    static void ResetForTests() { _stringSingleDatas.reset(); }

private:
    static inline std::optional<std::map<int32_t, StringSingleData>> _stringSingleDatas;
};
