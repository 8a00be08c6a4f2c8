/*
 * Runs spins with an item drop on a reel scene and follows the item from its pool onto a symbol,
 * through its flight to a fixed target and back to the pool. SetUp prepares two item templates and
 * records what the slot agent triggers towards the lobby. Most tests build the reels with those
 * templates and spin through SpinWithDrop, then step the engine to moments just before and after a
 * flight ends. Two of them also call SetUpSymbolItem directly to choose the cell. The lobby count
 * adds up across the spins of one test.
 */
#include "engine/anim/ParticleSystem.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Random.h"
#include "slot/framework/agent/SlotAgent.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/reels/ReelView_Independent.h"
#include "slot/framework/reels/SymbolItem.h"
#include "slot/framework/tests/ReelSceneFixture.h"

using namespace ReelFixture;
using Korvane::Slot::SymbolItem;

namespace {

// Reports() counts this event alone, so other events landing in lobbyHeard don't disturb the
// totals.
constexpr const char* kReport = "ToLobby.ON_ITEM_DROP_PLAY_COMPLETE";

class ItemDropTest : public ReelSceneFixture {
protected:
    void SetUp() override {
        ReelSceneFixture::SetUp();
        std::vector<ReelStrip> strips(5, Strip({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
        result->initStrips = strips;
        result->spinStrips = strips;
        result->stops = {1, 2, 3, 4, 5};
        target = engine::GameObject::Create("ItemTarget");
        // A flight has to end here: the first test reads x 10 and y 8 back from the landed item.
        target->transform()->SetPosition(engine::Vector3(10, 8, 0));
        // The order of the list sets the kind index: Chip becomes template 0 and Card template 1,
        // which is what itemDropPool, SetUpSymbolItem and index() go by.
        for (const char* kind : {"Chip", "Card"}) {
            engine::GameObject* prefab = engine::GameObject::CreateTemplate(kind);
            prefab->AddComponent<engine::SpriteRenderer>();
            auto* item = prefab->AddComponent<SymbolItem>();
            item->targetName = "ItemTarget";
            // One duration per column: columns 0 to 3 fly for 0.5 s and column 4 for 1 s. A cell
            // index past the list takes the last entry.
            item->moveDurations = {0.5f, 0.5f, 0.5f, 0.5f, 1.0f};
            item->offsetPos = engine::Vector2(0.25f, 0.5f);
            item->targetScale = engine::Vector3(0.5f, 0.5f, 0);
            engine::GameObject* sparkle = engine::GameObject::Create("Sparkle");
            // With no play on awake, a playing sparkle shows that the item itself started it for
            // the flight.
            sparkle->AddComponent<engine::ParticleSystem>()->main.playOnAwake = false;
            sparkle->transform()->SetParent(prefab->transform());
            templates.emplace_back(item);
        }
        agent = Shared<Korvane::Slot::SlotAgentProxy>();
        // The callback captures the fixture, so TearDown clears the trigger while the fixture
        // still exists.
        agent->SlotAgent().onGameEventTrigger.Add(engine::Delegate<void(const std::string&, const engine::Any&)>(
            [this](const std::string& evt, const engine::Any&) { lobbyHeard.push_back(evt); }));
    }
    void TearDown() override {
        agent->SlotAgent().onGameEventTrigger.Clear();
        agent.reset();
        ReelSceneFixture::TearDown();
    }
    template <class View = Korvane::Slot::ReelView>
    View* BuildWithItems(int32_t columns, int32_t rows) {
        // The templates go in through the set-up callback; once the build returns, each kind has
        // one idle instance in its pool.
        return BuildReels<View>(columns, rows,
                                [this](Korvane::Slot::ReelView& view) { view.symbolItemPreset = templates; });
    }
    // Requests a spin with a treasure drop of `kind`, hands the result over and runs until the
    // column `column` starts settling.
    void SpinWithDrop(int32_t kind, size_t column, uint32_t seed = 1) {
        // The order matters. The kind is set after the request and before the data broadcast that
        // acts on it, and the seed is set last, so the drop's cell comes from the generator's
        // first draws.
        Broadcast(Korvane::Slot::ReelEvent::REQUEST_SPIN);
        engine::Engine::RunFor(0.3f);
        watcher.reelProxy->symbolItemType = kind;
        engine::Random::Global().SetSeed(seed);
        Broadcast(Korvane::Slot::ReelEvent::ON_SPIN_DATA_SETUP);
        // Damping events are counted, not matched by column: with columns settling from left to
        // right, column 4 is reached at the fifth event.
        ASSERT_TRUE(engine::Engine::RunUntil([&] { return watcher.Of("damping").size() > column; },
                                             engine::RunLimit::Seconds(10)));
    }
    size_t Idle(int32_t kind) { return reels->itemDropPool[kind].size(); }
    size_t Reports() const { return static_cast<size_t>(std::count(lobbyHeard.begin(), lobbyHeard.end(), kReport)); }

    engine::GameObject* target = nullptr;
    std::vector<engine::Ref<SymbolItem>> templates;
    std::shared_ptr<Korvane::Slot::SlotAgentProxy> agent;
    std::vector<std::string> lobbyHeard;
};

TEST_F(ItemDropTest, ADropRidesOnItsCellFliesOnceTheReelHasStoppedAndReportsToTheLobbyOnce) {
    BuildWithItems(5, 3);
    ASSERT_EQ(Idle(0), 1u);
    ASSERT_EQ(Idle(1), 1u);
    // Repeats the draws the reels make from seed 17, column first and then row, with the same
    // ranges. Seed, order and ranges must all agree, or the test watches the wrong cell.
    engine::Random draw(17);
    const int32_t x = draw.Next(0, 5);
    const int32_t y = draw.Next(0, 3);
    Korvane::Slot::SingleReelView* column = reels->singleReelViews[static_cast<size_t>(x)].Get();
    // Fetched before the spin because the drop empties this pool; with one card in it, this must
    // be the instance that rides.
    SymbolItem* item = reels->itemDropPool[1].front().Get();
    // Where the item is as its column starts settling, with its row in place.
    bool ridesOnItsRow = false;
    engine::Vector3 offset;
    // The check sits in the damping callback because the item leaves its symbol once the column
    // stops. The callback stays subscribed for the second spin, so the captured locals must live
    // until the last run.
    column->onDamping.Add(engine::Delegate<void(int32_t)>([&](int32_t) {
        ridesOnItsRow =
            item->gameObject()->activeSelf() && item->transform()->parent() == column->GetSymbolView(y)->transform();
        offset = item->transform()->localPosition();
    }));
    SpinWithDrop(Korvane::Slot::ReelProxy::SYMBOL_ITEM_CARD, static_cast<size_t>(x), 17);
    EXPECT_EQ(reels->usingItem.Get(), item);
    EXPECT_EQ(item->index(), 1) << "a card is the second kind";
    EXPECT_EQ(Idle(1), 0u);
    EXPECT_TRUE(ridesOnItsRow) << "it rides on the symbol of its row";
    EXPECT_EQ(offset, engine::Vector3(0.25f, 0.5f, 0));

    ASSERT_TRUE(engine::Engine::RunUntil([&] { return watcher.Of("stop").size() > static_cast<size_t>(x); },
                                         engine::RunLimit::Seconds(5)));
    EXPECT_EQ(item->transform()->parent(), nullptr) << "detached as it starts its flight";
    EXPECT_TRUE(item->IsFlying());
    EXPECT_EQ(std::count(sound->played.begin(), sound->played.end(), "Sound_GameGetItem"), 1);
    EXPECT_TRUE(item->particles.at(0)->isPlaying());
    EXPECT_EQ(Reports(), 0u);
    // Follows moveDurations. For a 0.5 s flight the checks fall at 0.45 s, with nothing reported,
    // and at 0.55 s, with one report.
    const float flight = x == 4 ? 1.0f : 0.5f;
    engine::Engine::RunFor(flight - 0.05f);
    EXPECT_EQ(Reports(), 0u);
    engine::Engine::RunFor(0.1f);
    EXPECT_EQ(Reports(), 1u);
    EXPECT_FALSE(item->gameObject()->activeSelf());
    EXPECT_EQ(Idle(1), 1u) << "back in the pool";
    // Still readable after the flight, since the instance is deactivated and pooled rather than
    // destroyed.
    const engine::Vector3 landed = item->transform()->position();
    EXPECT_NEAR(landed.x, 10, 1e-4);
    EXPECT_NEAR(landed.y, 8, 1e-4);
    EXPECT_EQ(item->transform()->localScale(), engine::Vector3(0.5f, 0.5f, 0));
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return watcher.allStops == 1; }, engine::RunLimit::Seconds(5)));
    EXPECT_EQ(watcher.reelProxy->symbolItemType, 0) << "cleared at the all-stop";

    // The next spin's drop of the same kind reuses the instance.
    SpinWithDrop(Korvane::Slot::ReelProxy::SYMBOL_ITEM_CARD, 0, 17);
    EXPECT_EQ(reels->usingItem.Get(), item);
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return Reports() == 2; }, engine::RunLimit::Seconds(5)));
}

// The tutorial replaces the random cell with a fixed one, column 4 and row 0, so the seed plays no
// part in the checks.
TEST_F(ItemDropTest, InTheTutorialTheDropWaitsOnColumnFourUntilTheHoldIsCleared) {
    BuildWithItems(5, 3);
    result->guide = true;
    SpinWithDrop(Korvane::Slot::ReelProxy::SYMBOL_ITEM_COLLECTION, 4);
    SymbolItem* item = reels->usingItem.Get();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->index(), 0);
    EXPECT_EQ(item->transform()->parent(), reels->singleReelViews[4]->GetSymbolView(0)->transform());
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return watcher.allStops == 1; }, engine::RunLimit::Seconds(5)));
    // Twice the 1 s flight of column 4: an item that wasn't held would have landed and reported by
    // now.
    engine::Engine::RunFor(2.0f);
    EXPECT_FALSE(item->IsFlying()) << "held on the reel";
    EXPECT_TRUE(item->gameObject()->activeSelf());
    EXPECT_EQ(Reports(), 0u);
    // Releasing the hold starts the flight within the call itself, as the next check runs without
    // stepping the engine.
    reels->SetfreezeWhenItemAppear(false);
    EXPECT_TRUE(item->IsFlying()) << "and flies at once when released";
    engine::Engine::RunFor(1.05f);
    EXPECT_EQ(Reports(), 1u);
}

TEST_F(ItemDropTest, ADropOnACellOutsideTheWindowOrOfAnUnknownKindIsRefusedWithALogAndStillReported) {
    BuildWithItems(3, 3);
    struct Case {
        const char* what;
        int32_t kind;
        engine::Vector2 cell;
        const char* logged;
    } cases[] = {
        {"a column past the reels", 0, {3, 0}, "no cell (3, 0)"},
        {"a row past the window", 1, {1, 3}, "no cell (1, 3)"},
        {"a negative row", 1, {1, -1}, "no cell (1, -1)"},
        {"an unknown kind", 4, {1, 1}, "no item template of kind 4"},
        {"a negative kind", -1, {1, 1}, "no item template of kind -1"},
    };
    // On a 3 by 3 window the valid columns and rows are 0 to 2, so 3 and -1 lie just outside. The
    // log is cleared for each case so that an earlier message can't satisfy a later one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        int called = 0;
        // The callback has to come before the call returns: it captures a local of this loop pass
        // and is checked without running the engine.
        reels->SetUpSymbolItem(c.kind, c.cell, [&called] { ++called; });
        EXPECT_TRUE(log.Contains(c.logged, engine::LogLevel::Error));
        EXPECT_EQ(called, 1) << "the caller still hears of the drop";
    }
    // A refused drop takes nothing from the pools and leaves no item on a column.
    EXPECT_EQ(Idle(0), 1u);
    EXPECT_EQ(Idle(1), 1u);
    for (const auto& column : reels->singleReelViews) EXPECT_FALSE(column->symbolItem);

    // Through the mediator: the tutorial's column 4 on a three-column set, and a kind the spin
    // reply should not carry; the reels spin and stop as usual.
    result->guide = true;
    SpinWithDrop(Korvane::Slot::ReelProxy::SYMBOL_ITEM_CARD, 2);
    EXPECT_EQ(Reports(), 1u);
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return watcher.allStops == 1; }, engine::RunLimit::Seconds(5)));
    result->guide = false;
    // The proxy's kinds are one above the template index, so 7 is refused as kind 6; 0 is the
    // cleared state.
    SpinWithDrop(7, 2);
    EXPECT_TRUE(log.Contains("no item template of kind 6", engine::LogLevel::Error));
    EXPECT_EQ(Reports(), 2u);
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return watcher.allStops == 2; }, engine::RunLimit::Seconds(5)));
}

TEST_F(ItemDropTest, OnAnIndependentCellSetTheDropLandsOnItsCellAndFliesForTheLastDurationPastTheList) {
    BuildReels<Korvane::Slot::ReelView_Independent>(15, 1, [this](Korvane::Slot::ReelView& view) {
        // Fifteen one-row reels laid out as 5 by 3: cell (2, 1) is reel 1 * 5 + 2 = 7.
        view.reelLayout = engine::Vector2(5, 3);
        view.symbolItemPreset = templates;
        view.SetfreezeWhenItemAppear(true);  // an independent-cell set never holds the flight
    });
    result->stops = std::vector<int32_t>(15, 3);
    int called = 0;
    Broadcast(Korvane::Slot::ReelEvent::REQUEST_SPIN);
    engine::Engine::RunFor(0.3f);
    reels->SetUpSymbolItem(0, engine::Vector2(2, 1), [&called] { ++called; });  // cell 7
    SymbolItem* item = reels->usingItem.Get();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(reels->singleReelViews[7]->symbolItem.Get(), item);
    Broadcast(Korvane::Slot::ReelEvent::ON_SPIN_DATA_SETUP);
    // With cells stopping in index order, the eighth stop is that of cell 7, so its flight has
    // just begun.
    ASSERT_TRUE(
        engine::Engine::RunUntil([&] { return watcher.Of("stop").size() == 8; }, engine::RunLimit::Seconds(10)));
    EXPECT_TRUE(item->IsFlying());
    engine::Engine::RunFor(0.95f);
    EXPECT_EQ(called, 0) << "cell 7 of five durations flies for the last, 1 s";
    engine::Engine::RunFor(0.1f);
    EXPECT_EQ(called, 1);
}

}  // namespace
