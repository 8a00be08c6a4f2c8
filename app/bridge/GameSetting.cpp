/*
 * Turns text settings into decisions: the tag name into an enum value by a table lookup, and two
 * dotted versions into an at-least check. Versions are split at the dots, each part is parsed as a
 * whole number, and the first differing pair decides.
 */
#include "app/bridge/GameSetting.h"

#include "app/Config.h"
#include "core/DebugEx.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace {

// The parts are views into the caller's text and valid only while it lives. Empty pieces are kept:
// "1..2" gives "1", "" and "2", and empty text gives one empty part.
std::vector<std::string_view> SplitDots(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t dot = text.find('.', start);
        parts.push_back(text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

std::optional<int64_t> ParsePart(std::string_view part) {
    int64_t value = 0;
    auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // The number must fill the entire part: "3b" stops early and an overflowing value sets the
    // error, so both give none.
    if (part.empty() || error != std::errc() || end != part.data() + part.size()) return std::nullopt;
    return value;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for most negative char values, hence the unsigned casts.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

GameSetting::GameTagEnum GameSetting::GameSettingTag() const {
    static constexpr std::pair<const char*, GameTagEnum> names[] = {{"NONE", GameTagEnum::NONE},
                                                                    {"NEW", GameTagEnum::NEW},
                                                                    {"HOT", GameTagEnum::HOT},
                                                                    {"LIMIT", GameTagEnum::LIMIT},
                                                                    {"ACTIVITY", GameTagEnum::ACTIVITY}};
    for (const auto& [name, value] : names)
        if (EqualsIgnoreCase(gameTag, name)) return value;
    return GameTagEnum::NONE;
}

bool GameSetting::IsMatchMininumVersion() const { return MatchMinimumVersion(Config::Version, minLobbyVersion); }

bool GameSetting::MatchMinimumVersion(std::string_view appVersion, std::string_view minimum) {
    if (minimum.empty()) return false;
    DebugEx::Log("Current:", appVersion, " / Server:", minimum);
    const auto app = SplitDots(appVersion);
    const auto min = SplitDots(minimum);
    for (size_t i = 0; i < std::max(app.size(), min.size()); ++i) {
        // With 1.10 against 1.9.3 the second parts decide, 10 over 9, so the result is true; 1.2
        // against 1.2.0 is padded with 0 and ends equal, also true.
        const auto mine = i < app.size() ? ParsePart(app[i]) : std::optional<int64_t>(0);
        const auto least = i < min.size() ? ParsePart(min[i]) : std::optional<int64_t>(0);
        // Parts after the first difference are not parsed, so bad text there has no effect.
        if (!mine || !least) return false;
        if (*mine != *least) return *mine > *least;
    }
    return true;
}
