#pragma once

#include "slot/framework/reels/IReelDataSource.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/tests/ReelSceneFixture.h"
#include "slot/framework/tests/ReelWatcher.h"
#include "slot/framework/tests/SpinModelFixture.h"

#include <functional>
#include <memory>
#include <string>

namespace slottest {

// The sample title's scene with the reels bound to the game's own models; sounds are recorded.
class ModelReelsFixture : public SpinModelFixture {
protected:
    std::string Bindings() const override {
        return "    <BindMap><bind>Korvane.Slot.IReelDataSource</bind><to>Korvane.Slot.ReelDataSource</to></BindMap>\n"
               "    <BindMap><bind>Korvane.SoundService</bind><to>ReelFixture.RecordingSound</to></BindMap>\n";
    }
    void SetUp() override {
        SpinModelFixture::SetUp();
        engine::Engine::UseManualClock(1.0f / 60);
        Injector::Inject(&reelWatcher);
        Shared<IListener>()->AddListener(&reelWatcher);
        source = Shared<Korvane::Slot::IReelDataSource>();
    }
    void TearDown() override {
        if (reels) engine::Object::DestroyImmediate(reels->gameObject());
        Shared<IListener>()->RemoveListener(&reelWatcher);
        reelWatcher.reelProxy.reset();
        source.reset();
        SpinModelFixture::TearDown();
    }
    const slotmath::SlotMath& Math() const { return sample::Game().Math(); }
    void BuildReels(const std::shared_ptr<Korvane::Slot::SymbolSettingCollection>& settings) {
        reels = ReelFixture::BuildReelSet(Math().reels, Math().rows, settings, [](Korvane::Slot::ReelView&) {});
    }
    void BuildReels() { BuildReels(ReelFixture::SymbolSettings(static_cast<int32_t>(Math().symbols.size()))); }
    std::vector<std::vector<int32_t>> Screen() const { return ReelFixture::ScreenOf(*reels); }
    // Spin request, the reply (changed by `edit`) into the spin model half a second later, then
    // frames until all stop.
    bool SpinWith(const sample::Spin& played,
                  const std::function<void(Korvane::Protocol::SpinResponseEntity&)>& edit = {}) {
        Shared<IListener>()->Broadcast(Korvane::Slot::ReelEvent::REQUEST_SPIN);
        engine::Engine::RunFor(0.5f);
        BeforeReply();
        auto reply = Reply(played);
        if (edit) edit(*reply);
        spin->SetData(reply);
        Shared<IListener>()->Broadcast(Korvane::Slot::ReelEvent::ON_SPIN_DATA_SETUP);
        const int before = reelWatcher.allStops;
        return engine::Engine::RunUntil([&] { return reelWatcher.allStops > before; }, engine::RunLimit::Seconds(20));
    }
    // Runs as the reply arrives, before the spin model takes it (the parse commands are reset here).
    virtual void BeforeReply() {}

    ReelFixture::ReelWatcher reelWatcher;
    std::shared_ptr<Korvane::Slot::IReelDataSource> source;
    Korvane::Slot::ReelView* reels = nullptr;
};

}  // namespace slottest
