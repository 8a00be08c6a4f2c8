#pragma once

#include "engine/loop/Engine.h"
#include "slot/framework/bases/ICommand.h"
#include "slot/framework/tests/SpinModelFixture.h"
#include "slot/framework/winmodel/WinProxy.h"

#include <memory>
#include <string>
#include <vector>

namespace slottest {

// A title's feature model `Features`, the win model and the bus with `Heard` listening, on a
// 1/60 s manual clock; the commands Commands() lists are set up before each test and put to sleep
// after it. With a game ID the init reply is that title's own rather than the sample's.
template <class Features, class Heard>
class FeatureFlowFixture : public SpinModelFixture {
protected:
    FeatureFlowFixture() = default;
    explicit FeatureFlowFixture(std::string gameID) : gameID_(std::move(gameID)) {}

    void SetUp() override {
        SpinModelFixture::SetUp();
        engine::Engine::UseManualClock(1.0f / 60);
        if (!gameID_.empty()) {
            init->gameID = gameID_;
            init->entity = Korvane::Protocol::FromJsonText<Korvane::Protocol::InitResponseEntity>(
                sample::InitText(sample::TitleGame(gameID_ + ".json")));
        }
        features = Shared<Features>();
        wins = Shared<Korvane::Slot::WinProxy>();
        bus = Shared<IListener>();
        bus->AddListener(&heard);
        for (Korvane::ICommand* command : Commands()) command->Setup();
    }
    void TearDown() override {
        for (Korvane::ICommand* command : Commands()) command->Sleep();
        bus->RemoveListener(&heard);
        ReleaseCommands();
        features.reset();
        wins.reset();
        bus.reset();
        SpinModelFixture::TearDown();
    }
    virtual std::vector<Korvane::ICommand*> Commands() = 0;
    // Once the commands sleep and before the models go: a test whose commands keep models or
    // servers of their own lets them go here.
    virtual void ReleaseCommands() {}

    std::shared_ptr<Features> features;
    std::shared_ptr<Korvane::Slot::WinProxy> wins;
    std::shared_ptr<IListener> bus;
    Heard heard;

private:
    std::string gameID_;
};

}  // namespace slottest
