/*
 * Looks up a title's entry in the server game settings, splits it at each '&' and picks the extra
 * rate that fits the player's level. For gives both rates and falls back to the defaults;
 * ExtraRateFor gives none instead, so its caller can tell a missing rate from a set one.
 */
#include "bingo/host/BingoReturnRates.h"

#include "data/models/CSGameConfig.h"
#include "engine/runtime/Log.h"

#include <charconv>
#include <limits>
#include <string_view>
#include <vector>

namespace {
// The parts are views into the text, so they must not outlive it. "90&95&92" gives three parts,
// "90&" gives "90" and an empty one, and an empty text gives one empty part.
std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t amp = text.find('&', start);
        parts.push_back(text.substr(start, amp == std::string_view::npos ? std::string_view::npos : amp - start));
        if (amp == std::string_view::npos) break;
        start = amp + 1;
    }
    return parts;
}

template <class T>
bool Parse(std::string_view text, T& value) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.empty()) return false;
    // from_chars stops at the first character it cannot use, so the end is checked too: "95x"
    // fails, though value has by then become 95.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

const std::string* Entry(BingoProtocol::GameType type) {
    return Common::Data::CSGameConfig::GameRtp.Find(static_cast<int32_t>(type));
}
}  // namespace

BingoReturnRates BingoReturnRates::For(BingoProtocol::GameType type, int32_t level) {
    BingoReturnRates rates;
    const std::string* entry = Entry(type);
    if (!entry) return rates;
    auto parts = Split(*entry);
    // Parsed into locals, so an entry with one bad part leaves both defaults in place.
    int16_t base = 0;
    double extra = 0;
    // The newbie level itself still counts as newbie: with a limit of 10, level 10 reads parts[1]
    // and level 11 reads parts[2].
    const bool newbie = level <= Common::Data::CSGameConfig::NewBieLuckyLevel;
    if (parts.size() < 3 || !Parse(parts[0], base) || !Parse(newbie ? parts[1] : parts[2], extra)) {
        engine::Log::Warning("BingoReturnRates", "malformed return-rate entry for " +
                                                     BingoProtocol::GameTypeName(type) + ": \"" + *entry + "\"");
        return rates;
    }
    rates.baseRate = base;
    rates.extraRate = extra;
    return rates;
}

std::optional<double> BingoReturnRates::ExtraRateFor(BingoProtocol::GameType type, int32_t level) {
    const std::string* entry = Entry(type);
    if (!entry) return std::nullopt;
    auto parts = Split(*entry);
    double extra = 0;
    const bool newbie = level <= Common::Data::CSGameConfig::NewBieLuckyLevel;
    if (parts.size() < 3 || !Parse(newbie ? parts[1] : parts[2], extra)) return std::nullopt;
    return extra;
}
