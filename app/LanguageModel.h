#pragma once

#include "core/singleton/ISingleton.h"
#include "engine/reflect/Any.h"

#include <functional>
#include <map>
#include <string>

// Tags a text field with the language id whose text fills it.
struct LanguageAttribute {
    std::string id;
};

// Expands placeholders such as {name} in a text with registered parsers. Resettable: a reset of the
// registry forgets the parsers with the instance.
class LanguageModel : public ISingleton<LanguageModel> {
public:
    using Parser = std::function<std::string(const engine::ObjectArray& values)>;

    // The first registration of a placeholder wins.
    void AddSpecialParser(const std::string& s, Parser parser);
    std::string GetString(const std::string& content, const engine::ObjectArray& values) const {
        return CheckSpecialString(content, values);
    }
    // Every brace pair (one line, shortest first) whose whole text has a parser is replaced,
    // everywhere it occurs, by what that parser returns; other placeholders stay.
    std::string CheckSpecialString(const std::string& s, const engine::ObjectArray& values) const;

private:
    std::map<std::string, Parser> specialStringDic;
};
