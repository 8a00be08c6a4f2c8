#pragma once

#include "bingo/base/BingoProtocol.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>

namespace bingotest {

// What a bingo title's shipped scene over the real host is made of, for its tests and benchmarks:
//   Server   the game server (Register, UseSeededSource)
//   Model    the client-side model (CreateInstance, HasInstance, Instance().Free())
//   kGame, kSeed   the host's game type and the dealing seed
//   kBundle  the bundle's folder and name: the game type's name in lower case
template <class GameServer, class ClientModel, BingoProtocol::GameType kGameType, uint64_t kDealingSeed>
struct SceneTitle {
    using Server = GameServer;
    using Model = ClientModel;
    static constexpr BingoProtocol::GameType kGame = kGameType;
    static constexpr uint64_t kSeed = kDealingSeed;
    static inline const std::string kBundle = [] {
        std::string name = BingoProtocol::GameTypeName(kGameType);
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return name;
    }();
};

}  // namespace bingotest
