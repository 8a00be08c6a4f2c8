/*
 * Decides whether a name fits a search text, ignoring ASCII case. Queries of letters only must
 * begin a word; others may match anywhere.
 */
#include "data/models/SearchManager.h"

#include <algorithm>

namespace {

std::string Lower(std::string_view text) {
    // Only A to Z change, so the bytes of UTF-8 text stay intact whatever the locale.
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return lower;
}

bool LettersOnly(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
}

}  // namespace

bool SearchManager::Matches(std::string_view candidate, std::string_view query) {
    const std::string name = Lower(candidate);
    const std::string wanted = Lower(query);
    // An empty query also lands here and matches every name, as find returns 0 for it.
    if (!LettersOnly(query)) return name.find(wanted) != std::string::npos;
    // Tries each later hit too: "ann" fits "Joann Ann" by its second hit but does not fit
    // "Joanne".
    for (size_t at = name.find(wanted); at != std::string::npos; at = name.find(wanted, at + 1))
        if (at == 0 || name[at - 1] == ' ' || name[at - 1] == '-') return true;
    return false;
}
