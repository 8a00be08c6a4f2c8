#pragma once

#include "bingo/common/tests/HostFrames.h"
#include "bingo/host/BingoDummyServer.h"
#include "bingo/host/BingoGameServers.h"
#include "bingo/quenmoor/model/PatternBingoManager.h"
#include "bingo/quenmoor/server/Quenmoor.h"
#include "engine/object/GameObject.h"
#include "engine/tests/EngineTestSupport.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace quenmoortest {

// The local bingo host on a free port, building Quenmoor's server on a seeded source.
inline BingoDummyServer* StartSeededHost(uint64_t seed) {
    Tormelis::Quenmoor::Quenmoor::UseSeededSource(seed);
    Tormelis::Quenmoor::Quenmoor::Register();
    BingoDummyServer::SetListenPort(0);
    return BingoDummyServer::instance();
}

// Frees the model, shuts the host down and puts the server registry and its source back.
inline void StopSeededHost(BingoDummyServer*& host) {
    if (RIZori::Quenmoor::PatternBingoManager::HasInstance()) RIZori::Quenmoor::PatternBingoManager::Instance().Free();
    if (!host) return;
    host->DisConnect();
    engine::Object::DestroyImmediate(host->gameObject());
    host = nullptr;
    BingoGameServers::Unregister(BingoProtocol::GameType::Quenmoor);
    Tormelis::Quenmoor::Quenmoor::UseSeededSource(std::nullopt);
}

// Runs frames until the condition holds, none while the model awaits the host; false after
// 100,000 frames.
inline bool FramesUntil(const RIZori::Quenmoor::PatternBingoManager* model, const std::function<bool()>& condition,
                        const std::function<void()>& frame) {
    return enginetest::PumpUntil(
        condition, 100000,
        [model, &frame] {
            bingotest::AwaitInit(model);
            frame();
        },
        1, [model] { return bingotest::AwaitingHost(model); });
}

}  // namespace quenmoortest
