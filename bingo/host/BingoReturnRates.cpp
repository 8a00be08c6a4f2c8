#include "bingo/host/BingoGameConfig.h"

#include "engine/runtime/Log.h"

#include <charconv>
#include <limits>
#include <string_view>
#include <vector>

namespace {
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
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}
}  // namespace

BingoGameConfig::Rates BingoGameConfig::RatesFor(BingoProtocol::GameType type, int32_t level) const {
    Rates rates;
    auto it = GameRtp.find(type);
    if (it == GameRtp.end()) return rates;
    auto parts = Split(it->second);
    int16_t base = 0;
    double extra = 0;
    if (parts.size() < 3 || !Parse(parts[0], base) || !Parse(level <= NewBieLuckyLevel ? parts[1] : parts[2], extra)) {
        engine::Log::Warning("BingoGameConfig", "malformed return-rate entry for " + BingoProtocol::GameTypeName(type) +
                                                    ": \"" + it->second + "\"");
        return rates;
    }
    rates.baseRate = base;
    rates.extraRate = extra;
    return rates;
}

bool BingoGameConfig::ExtraRateFor(BingoProtocol::GameType type, int32_t level, double& rate) const {
    auto it = GameRtp.find(type);
    if (it == GameRtp.end()) return false;
    auto parts = Split(it->second);
    double extra = 0;
    if (parts.size() < 3 || !Parse(level > NewBieLuckyLevel ? parts[2] : parts[1], extra)) return false;
    rate = extra;
    return true;
}
