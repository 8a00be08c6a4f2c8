/*
 * Fills brace placeholders in a text by asking the parser registered for each one. Parsers are
 * keyed by the whole placeholder, braces included, and receive the caller's values. The input is
 * scanned once, and the replacements are made in a copy.
 */
#include "app/LanguageModel.h"

#include <vector>

void LanguageModel::AddSpecialParser(const std::string& s, Parser parser) {
    specialStringDic.emplace(s, std::move(parser));
}

namespace {

// The matches of "{(.*?)}" in order: from each "{", the nearest "}" on the same line.
std::vector<std::string> Placeholders(const std::string& text) {
    std::vector<std::string> found;
    size_t at = 0;
    while ((at = text.find('{', at)) != std::string::npos) {
        const size_t close = text.find_first_of("}\n", at + 1);
        // With no closing brace or line end ahead, no later brace can close either, so the scan
        // ends.
        if (close == std::string::npos) break;
        // A line end cancels this opening brace only: in "{a", line break, "{b}", the scan steps
        // past the first brace and still finds "{b}".
        if (text[close] == '\n') {
            ++at;
            continue;
        }
        found.push_back(text.substr(at, close - at + 1));
        at = close + 1;
    }
    return found;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement that contains the placeholder
    // itself cannot loop forever.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

std::string LanguageModel::CheckSpecialString(const std::string& s, const engine::ObjectArray& values) const {
    std::string result = s;
    // The list comes from s, not result, so braces brought in by a parser's output are not looked
    // up as new placeholders.
    for (const std::string& match : Placeholders(s)) {
        auto it = specialStringDic.find(match);
        if (it != specialStringDic.end()) ReplaceAll(result, match, it->second(values));
    }
    return result;
}
