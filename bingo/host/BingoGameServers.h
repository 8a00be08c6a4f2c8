#pragma once

#include "bingo/base/BingoProtocol.h"
#include "bingo/host/TormelisGameBase.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

// What the host gives a title's game-server constructor; each title picks the values its
// constructor takes.
struct GameServerParams {
    int64_t machineId = 1;
    int32_t denomIndex = 3;
    int16_t baseRate = 90;
    double extraRate = 90.0;
    int32_t bonusRound = -1;
    int32_t playerLevel = 0;
    int32_t wildLow = 0;
    int32_t wildHigh = 0;
};

// The game servers the host can build, by title. Each title registers its factory; a title without
// one cannot be opened.
class BingoGameServers {
public:
    using Factory = std::function<std::unique_ptr<Tormelis::TormelisGameBase>(const GameServerParams&)>;
    // Makes the title's later games deal from a source seeded with the value, or from the normal
    // source for none.
    using Seeding = void (*)(std::optional<uint64_t> seed);

    // Replaces an earlier factory of the same title, its seeding and its most win: the most one of
    // its rounds pays for each credit staked, which bounds a win kept for the title's round.
    static void Register(BingoProtocol::GameType type, Factory factory, Seeding seeding = nullptr,
                         std::optional<int64_t> mostWinPerBet = std::nullopt);
    static void Unregister(BingoProtocol::GameType type);
    static bool Has(BingoProtocol::GameType type);
    // None for a title registered without one.
    static std::optional<int64_t> MostWinPerBet(BingoProtocol::GameType type);
    // Null when the title has no factory.
    static std::unique_ptr<Tormelis::TormelisGameBase> Create(BingoProtocol::GameType type,
                                                              const GameServerParams& params);
    static std::vector<BingoProtocol::GameType> Registered();
    // Every registered title that can deal from a seed deals from its own in `perGame` (by game
    // type), else from `seed` (none: the normal source).
    static void UseSeededSource(std::optional<uint64_t> seed, const std::map<int32_t, uint64_t>& perGame = {});
};
