#pragma once

#include "bingo/base/PBNotificationCenter.h"
#include "bingo/common/tests/ModelOverHostBase.h"
#include "bingo/common/tests/NoticeRecorder.h"
#include "bingo/host/BingoDummyServer.h"
#include "bingo/quenmoor/model/PatternBingoManager.h"
#include "bingo/quenmoor/server/Quenmoor.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/tests/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

namespace qmodeltest {

using RIZori::Quenmoor::PatternBingoManager;

using bingotest::Recorder;

// The real host on a free port serving the real Quenmoor server, dealing from a seeded source so
// that every run plays the same rounds, and the model connected to it.
class ModelOverHost : public bingotest::ModelOverHostBase<PatternBingoManager> {
protected:
    static constexpr uint64_t kSeed = 20261229;

    void SetUp() override {
        EngineFixture::SetUp();
        Tormelis::Quenmoor::Quenmoor::UseSeededSource(kSeed);
        Tormelis::Quenmoor::Quenmoor::Register();
        StartHost();
    }
    void TearDown() override {
        ModelOverHostBase::TearDown();
        Tormelis::Quenmoor::Quenmoor::UseSeededSource(std::nullopt);
    }
    void Open(int64_t credit) { Connect(BingoProtocol::GameType::Quenmoor, credit); }
    // Reads the host's Quenmoor server's math under the host's lock and the server's.
    template <class F>
    auto WithMath(F&& f) {
        return host->withGame([&](Tormelis::TormelisGameBase* game) {
            return dynamic_cast<Tormelis::Quenmoor::Quenmoor&>(*game).WithMath(std::forward<F>(f));
        });
    }
};

}  // namespace qmodeltest
