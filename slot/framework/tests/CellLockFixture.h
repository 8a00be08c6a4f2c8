#pragma once

#include "engine/anim/Animator.h"
#include "engine/loop/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/reels/SymbolView.h"
#include "slot/framework/tests/SpinModelFixture.h"
#include "slot/framework/win/WinWayParseCmd.h"
#include "slot/framework/winmodel/WinProxy.h"

#include "tools/devserver/slotmath/SlotWire.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace slottest {

// A title of twenty one-cell reels with lock grids, its lock proxy `Proxy` and lock parse `Parse`
// on the bus after the framework's ways parse, on a manual clock, and what it builds torn down.
template <class Proxy, class Parse>
class CellLockFixture : public SpinModelFixture {
protected:
    explicit CellLockFixture(std::string gameID) : gameID_(std::move(gameID)) {}

    const slotmath::SlotGame& Game() const { return sample::TitleGame(gameID_ + ".json"); }

    void SetUp() override {
        SpinModelFixture::SetUp();
        engine::Engine::UseManualClock(1.0f / 60);
        init->gameID = gameID_;
        init->entity = Korvane::Protocol::FromJsonText<Korvane::Protocol::InitResponseEntity>(sample::InitText(Game()));
        features = Shared<Proxy>();
        wins = Shared<Korvane::Slot::WinProxy>();
        reelProxy = Shared<Korvane::Slot::ReelProxy>();
        bus = Shared<IListener>();
        for (Korvane::ICommand* command : Commands()) command->Setup();
    }
    void TearDown() override {
        for (Korvane::ICommand* command : Commands()) command->Sleep();
        for (auto& one : made_)
            if (one) engine::Object::DestroyImmediate(one.Get());
        features.reset();
        wins.reset();
        reelProxy.reset();
        bus.reset();
        SpinModelFixture::TearDown();
    }
    // The framework's ways parse first, as the free scene's Prespin lists it.
    virtual std::vector<Korvane::ICommand*> Commands() { return {&ways, &parse}; }

    // The lock grids the devserver wrote for each free round of a spin.
    slotmath::wire::Json Grids(const slotmath::SpinOutcome& outcome) const {
        slotmath::wire::Json grids = slotmath::wire::Json::array();
        const slotmath::wire::Json free = slotmath::wire::FreeGameResult(Game(), outcome.free, outcome.base.Win());
        for (const auto& one : free["freeGameOneRoundResult"])
            grids.push_back(one["extendInfoForFreeGameResult"]["lockWildPosition"]);
        return grids;
    }

    void TakeRound(const std::shared_ptr<Korvane::Protocol::SpinResponseEntity>& reply, int32_t index) {
        gameState->curScene = GameScene::Free;
        spin->SetfreeResultIndex(index - 1);
        ways.DoReset();
        parse.DoReset();
        spin->SetData(reply);
    }

    // The reels' 5 x 4 grid of cells two units apart.
    void Grid() {
        reelProxy->allSymbols.assign(5, std::vector<Korvane::Slot::SymbolViewInfo>(4));
        for (int32_t x = 0; x < 5; ++x)
            for (int32_t y = 0; y < 4; ++y)
                reelProxy->allSymbols[static_cast<size_t>(x)][static_cast<size_t>(y)] = {
                    engine::Vector2(2.0f * static_cast<float>(x), -2.0f * static_cast<float>(y)), "Game", x * 4 + y};
    }
    // A symbol template named `name` whose animator plays these states.
    engine::GameObject* Template(const char* name, std::shared_ptr<engine::AnimatorController> states) {
        engine::GameObject* prefab = engine::GameObject::Create(name);
        prefab->SetActive(false);
        auto* sprite = prefab->AddComponent<engine::SpriteRenderer>();
        prefab->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(std::move(states));
        prefab->AddComponent<Korvane::Slot::SymbolView>()->foreground = sprite;
        made_.push_back(prefab);
        return prefab;
    }
    // A view on a host of its own, configured before it wakes.
    template <class View>
    View& Build(const char* name, const std::function<void(View&)>& configure) {
        engine::GameObject* host = engine::GameObject::Create(name);
        host->SetActive(false);
        made_.push_back(host);
        View* view = host->AddComponent<View>();
        configure(*view);
        host->SetActive(true);
        return *view;
    }

    std::shared_ptr<Proxy> features;
    std::shared_ptr<Korvane::Slot::WinProxy> wins;
    std::shared_ptr<Korvane::Slot::ReelProxy> reelProxy;
    std::shared_ptr<IListener> bus;
    Korvane::Slot::WinWayParseCmd ways;
    Parse parse;

private:
    std::string gameID_;
    std::vector<engine::Ref<engine::GameObject>> made_;
};

}  // namespace slottest
