#pragma once

#include "bingo/base/BingoProtocol.h"
#include "bingo/common/math/IRngGenerator.h"
#include "bingo/common/math/MathTypes.h"
#include "bingo/host/BingoGameServers.h"
#include "bingo/host/RecoverRecordStore.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

namespace Tormelis {

// How a title's game server joins the host. Server is the title's game server, SeededRng the
// source its games deal from once a seed is set.
template <class Server, class SeededRng>
class TitleRegistration {
public:
    // Games the host builds from now on deal from a seeded source (each from the same seed), so a
    // scripted run plays the same rounds; none restores the live source.
    static void UseSeededSource(std::optional<uint64_t> seed) { DealingSeed() = seed; }

    // Gives the host the title's game server, made by make(params, source), with the most its
    // round pays for each credit staked (Server::MostWinPerBet); the source is null when the game
    // is to deal from the live one.
    template <class Make>
    static void Register(BingoProtocol::GameType type, Make make) {
        // Round records keep each card's bingo type; every title's math shares the type and its name.
        RecoverRecordStore::RegisterEnum<BingoMath::BingoType>("MathDLL_QLV003.MathDefine.BingoType");
        RecoverRecordStore::RegisterEnum<BingoMath::NextExtralType>("MathDLL_QLV003.MathDefine.NextExtralType");
        BingoGameServers::Register(
            type,
            [make](const GameServerParams& p) -> std::unique_ptr<TormelisGameBase> {
                std::unique_ptr<BingoMath::IRngGenerator> rng;
                if (DealingSeed()) rng = std::make_unique<SeededRng>(*DealingSeed());
                return make(p, std::move(rng));
            },
            &UseSeededSource, Server::MostWinPerBet());
    }

private:
    // Read and written on the main thread, where the host builds its games.
    static std::optional<uint64_t>& DealingSeed() {
        static std::optional<uint64_t> seed;
        return seed;
    }
};

}  // namespace Tormelis
