#pragma once

#include "bingo/common/tests/ServerOverHost.h"
#include "bingo/host/BingoGameServers.h"

#include <cstdint>
#include <optional>

namespace bingotest {

// The title's game server (Server, of the host's game kType) over the real host, every game the
// host builds dealing from kSeed.
template <class Server, hosttest::GameType kType, uint64_t kSeed>
class TitleServerFixture : public ServerOverHost {
protected:
    void SetUp() override {
        ServerOverHost::SetUp();
        Server::UseSeededSource(kSeed);
        Server::Register();
    }
    void TearDown() override {
        Server::UseSeededSource(std::nullopt);
        ServerOverHost::TearDown();
        BingoGameServers::Unregister(kType);
    }
    void Open(int64_t credit) { OpenTitle(kType, credit); }
    // `f` on the open game's server, on the host's lock.
    template <class F>
    auto WithServer(F&& f) {
        return host->withGame([&](Tormelis::TormelisGameBase* g) { return f(dynamic_cast<Server&>(*g)); });
    }
};

}  // namespace bingotest
