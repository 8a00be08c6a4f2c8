/*
 * Runs reel sets in a game scene whose data source is scripted and whose sound service notes names
 * instead of playing. The bind map puts both into the container, SetUp fetches them back as their
 * concrete types, and a test then writes strips and stop values, builds the reels and drives them
 * with bus messages. The watcher listens on the same bus, and its all-stop count tells SpinAndStop
 * when a spin is over. The clock is manual, so timing does not depend on the machine.
 */
#pragma once

#include "core/MessageListenerAttribute.h"
#include "engine/loop/Engine.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/reels/ReelView.h"
#include "slot/framework/reels/ReelViewMediator.h"
#include "slot/framework/services/sound/MixerController.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/tests/ReelSceneBuilder.h"
#include "slot/framework/tests/ReelWatcher.h"
#include "slot/framework/tests/ScriptedResult.h"
#include "slot/framework/tests/SlotSceneFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace ReelFixture {

// The symbol ids of the visible rows of a reel set, [column][row].
inline std::vector<std::vector<int32_t>> ScreenOf(const Korvane::Slot::ReelView& reels) {
    std::vector<std::vector<int32_t>> screen;
    for (const auto& column : reels.singleReelViews) {
        std::vector<int32_t> ids;
        for (int32_t row = 0; row < column->symbolCount; ++row) ids.push_back(column->GetSymbolView(row)->id());
        screen.push_back(ids);
    }
    return screen;
}

// Keeps the names of the sounds asked for instead of playing them.
struct RecordingSound : Korvane::SoundService {
    std::vector<std::string> played;
    std::shared_ptr<SoundBehavior> PlayFX(const std::string& name, Sound::Channel) override {
        played.push_back(name);
        // Callers get no handle, so code that uses the returned behaviour has to cope with null.
        return nullptr;
    }
    void StopFX(const std::string&, Sound::Channel) override {}
};

// A game scene with symbol settings for ids 0 to 9 and a reel set built on demand; the sounds
// are recorded.
class ReelSceneFixture : public slottest::SlotSceneFixture {
protected:
    std::string Bindings() const override {
        // These names must match the ones ENGINE_TYPE registers in ReelsTest.cpp.
        return "    <BindMap><bind>Korvane.Slot.IReelDataSource</bind><to>ReelFixture.ScriptedResult</to></BindMap>\n"
               "    <BindMap><bind>Korvane.SoundService</bind><to>ReelFixture.RecordingSound</to></BindMap>\n";
    }
    void SetUp() override {
        SlotSceneFixture::SetUp();
        engine::Engine::UseManualClock(1.0f / 60);
        // Injected before it listens: Note reads reelProxy on the first reel message.
        Injector::Inject(&watcher);
        Shared<IListener>()->AddListener(&watcher);
        // Null when a subclass binds no ScriptedResult.
        result = std::dynamic_pointer_cast<ScriptedResult>(Shared<Korvane::Slot::IReelDataSource>());
        sound = std::dynamic_pointer_cast<RecordingSound>(Shared<Korvane::SoundService>());
        settings = SymbolSettings(10);
    }
    void TearDown() override {
        if (reels) engine::Object::DestroyImmediate(reels->gameObject());
        // The watcher is a member of the fixture, so the bus must let go of it before the fixture
        // dies.
        Shared<IListener>()->RemoveListener(&watcher);
        watcher.reelProxy.reset();
        result.reset();
        sound.reset();
        SlotSceneFixture::TearDown();
    }

    template <class View = Korvane::Slot::ReelView, class Reel = Korvane::Slot::SingleReelView,
              class Symbol = Korvane::Slot::SymbolView, class Configure>
    View* BuildReels(int32_t columns, int32_t rows, Configure configure) {
        View* view = BuildReelSet<View, Reel, Symbol>(columns, rows, settings, configure);
        // Kept as the base type, so Screen and TearDown work whatever the View; TearDown destroys
        // the last set built.
        reels = view;
        return view;
    }
    Korvane::Slot::ReelView* BuildReels(int32_t columns, int32_t rows) {
        return BuildReels(columns, rows, [](Korvane::Slot::ReelView&) {});
    }

    std::vector<std::vector<int32_t>> Screen() const { return ScreenOf(*reels); }
    // The id in the hidden cell above column c.
    int32_t Above(int32_t c) const { return reels->singleReelViews[static_cast<size_t>(c)]->symbols.front()->id(); }
    void Broadcast(const char* message) { Shared<IListener>()->Broadcast(message); }
    // Spin request, the result after `resultAfter` seconds, then frames until all stop (at most 20 s).
    bool SpinAndStop(float resultAfter = 0.5f) {
        Broadcast(Korvane::Slot::ReelEvent::REQUEST_SPIN);
        engine::Engine::RunFor(resultAfter);
        Broadcast(Korvane::Slot::ReelEvent::ON_SPIN_DATA_SETUP);
        // Counted from here, so a test can spin repeatedly: after 3 all-stops it waits for the
        // 4th.
        const int before = watcher.allStops;
        return engine::Engine::RunUntil([&] { return watcher.allStops > before; }, engine::RunLimit::Seconds(20));
    }

    ReelWatcher watcher;
    std::shared_ptr<ScriptedResult> result;
    std::shared_ptr<RecordingSound> sound;
    std::shared_ptr<Korvane::Slot::SymbolSettingCollection> settings;
    // Owned by the scene; null until BuildReels, and Screen and Above need it set.
    Korvane::Slot::ReelView* reels = nullptr;
};

}  // namespace ReelFixture
