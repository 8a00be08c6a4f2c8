/*
 * Checks Zellarine's free game from the lock record to the finished show. The fixture builds a
 * small scene in code, runs it on a manual clock and joins views, proxies and four commands over
 * one message bus. The tests load a round, run the entry or shot command and call the archer's and
 * bird's animation moments by hand, since the clips built here carry only the arrow's start event.
 * A Watcher and a recording sound service keep what the show sent out. Lock values are 1 for a new
 * wild, 2 for a held one and -1 for an entry wild.
 */
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/flows/FeatureProxyEvent.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/framework/services/effects/AnimationEventListener.h"
#include "slot/framework/services/sound/MixerController.h"
#include "slot/framework/tests/ReelSceneBuilder.h"
#include "slot/framework/tests/SpinModelFixture.h"
#include "slot/framework/ui/CameraEvent.h"
#include "slot/framework/ui/FreeBoardViewMediator.h"
#include "slot/framework/win/LuckyWinProxy.h"
#include "slot/framework/win/WinLineParseCmd.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/Zellarine/ArrowAnimationView.h"
#include "slot/games/Zellarine/Commands.h"
#include "slot/games/Zellarine/FeatureEvent.h"
#include "slot/games/Zellarine/HeroAndBowView.h"
#include "slot/games/Zellarine/HobrevinLockWildView.h"
#include "slot/games/Zellarine/HobrevinShowEffectView.h"
#include "slot/games/Zellarine/HugeBirdView.h"
#include "slot/games/Zellarine/Zellarine_FreeBoardView.h"
#include "slot/games/Zellarine/Zellarine_FreeBoardViewMediator.h"
#include "tools/devserver/slotmath/mechanics/ArcherWildsRound.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <set>
#include <stdexcept>

namespace ZellarineFixture {

// Hears what the show tells the reels, the camera and the five-of-a-kind presentation, and when.
struct Watcher {
    std::vector<double> shakes;  // seconds since the watch began
    std::vector<double> fallsDone;
    int32_t hidden = 0, shown = 0, fiveOfAKind = 0, birdDone = 0;
    // Set by Watch(); until then it is 0 and the recorded times are plain clock times.
    double start = 0;
    double Now() const { return engine::Time::timeAsDouble() - start; }
    void OnShake() { shakes.push_back(Now()); }
    void OnFallsDone() { fallsDone.push_back(Now()); }
    void OnHide() { ++hidden; }
    void OnShow() { ++shown; }
    void OnFiveOfAKind() { ++fiveOfAKind; }
    void OnBirdDone() { ++birdDone; }
};

// Keeps the effects asked for instead of playing them.
class RecordingSound : public Korvane::SoundService {
public:
    // In the order asked for, repeats included, so a test can read the latest with back() or count
    // how often one effect was wanted.
    std::vector<std::string> played;
    std::shared_ptr<::SoundBehavior> PlayFX(const std::string& name, ::Sound::Channel) override {
        played.push_back(name);
        return nullSoundBehavior;
    }
};

}  // namespace ZellarineFixture

// The listener entries tie each method to its message; the fixture only has to add the Watcher to
// the bus. A method left out here would keep its counter at zero.
ENGINE_TYPE(ZellarineFixture::Watcher, "ZellarineFixture.Watcher") {
    using Korvane::Slot::Zellarine::FeatureEvent;
    using ZellarineFixture::Watcher;
    using L = MessageListenerAttribute;
    type.Method("OnShake", &Watcher::OnShake, {L(Korvane::Slot::CameraEvent::REQUEST_SHAKE)})
        .Method("OnFallsDone", &Watcher::OnFallsDone, {L(FeatureEvent::ON_FINISH_FALLING_SHOW_SYMBOL)})
        .Method("OnHide", &Watcher::OnHide, {L(Korvane::Slot::ReelEvent::HIDE_SYMBOL_POS)})
        .Method("OnShow", &Watcher::OnShow, {L(Korvane::Slot::ReelEvent::SHOW_SYMBOL_POS)})
        .Method("OnFiveOfAKind", &Watcher::OnFiveOfAKind,
                {L(Korvane::Slot::FeatureProxyEvent::ON_FEATURE_END_SHOW_FIVE_OF_A_KIND)})
        .Method("OnBirdDone", &Watcher::OnBirdDone, {L(FeatureEvent::ON_FINISH_SHOW_HUGE_FIRE_BIRD)});
}

namespace {

// The archer's wilds a free round keeps for its record.
const slotmath::mechanics::ArcherRound& ArcherOf(const slotmath::FreeRound& round) {
    return round.records.Of<slotmath::mechanics::ArcherRound>();
}

using namespace Korvane::Slot::Zellarine;
using Korvane::Slot::GameScene;
using Korvane::Slot::SymbolView;
using slottest::sample::Spin;
using Grid = FeatureProxy::LockGrid;

constexpr int32_t kReels = FeatureProxy::REELS;
constexpr int32_t kRows = FeatureProxy::ROWS;
// The time checks below allow 0.025 s, two and a half of these frames, because a show step can
// only happen on a frame.
constexpr float kStep = 0.01f;  // the manual clock's frame in these tests

const slotmath::SlotGame& Zellarine() { return slottest::sample::TitleGame("200005.json"); }

Grid Locks(std::initializer_list<std::tuple<int32_t, int32_t, int32_t>> cells) {
    // Starts with no locks at all, then writes the given cells as reel, row, value; a cell given
    // twice keeps the later value. Indexes count from 0, so {3, 1, -1} is an entry wild in the
    // middle row of the fourth reel.
    Grid grid(kReels, std::vector<int32_t>(kRows, 0));
    for (auto [reel, row, value] : cells) grid[static_cast<size_t>(reel)][static_cast<size_t>(row)] = value;
    return grid;
}

// Every cell of the middle reels holding `value`, and `extra` beside them.
Grid MiddleCovered(int32_t value, std::initializer_list<std::tuple<int32_t, int32_t, int32_t>> extra = {}) {
    Grid grid(kReels, std::vector<int32_t>(kRows, 0));
    // Reels 1 to 3 of 0 to 4, three rows each: nine cells.
    for (int32_t reel = 1; reel <= 3; ++reel)
        for (int32_t row = 0; row < kRows; ++row) grid[static_cast<size_t>(reel)][static_cast<size_t>(row)] = value;
    // Written after the fill, so an extra cell can replace a middle one as well as add an outer
    // one: MiddleCovered(2, {{2, 2, 0}}) leaves eight held wilds and one free cell.
    for (auto [reel, row, given] : extra) grid[static_cast<size_t>(reel)][static_cast<size_t>(row)] = given;
    return grid;
}

// Zellarine's free scene on a 10 ms manual clock: the reels' cells, the locked-wild overlay, the
// archer, arrow and huge bird with their controllers detached until a show, the parse, entry and
// archer commands, and the effects kept by a recording sound service.
class ZellarineFeatureTest : public slottest::SpinModelFixture {
protected:
    void SetUp() override {
        SpinModelFixture::SetUp();
        // Nothing moves until a test runs the engine, so a test can look at the scene between two
        // moments of a show.
        engine::Engine::UseManualClock(kStep);
        // The layer list is shared by the whole engine, so TearDown resets it. The reel cells
        // below are placed on \"Game2\".
        engine::SortingLayer::SetLayers({"Default", "Game2", "Game3"});
        init->gameID = "200005";
        init->entity = Korvane::Protocol::FromJsonText<Korvane::Protocol::InitResponseEntity>(
            slottest::sample::InitText(Zellarine()));
        gameState->curScene = GameScene::Free;
        // Shared hands out the one instance the commands and views also work on, which is why a
        // test can write to these proxies and read the results back from them.
        features = Shared<FeatureProxy>();
        reels = Shared<Korvane::Slot::ReelProxy>();
        wins = Shared<Korvane::Slot::WinProxy>();
        lucky = Shared<Korvane::Slot::LuckyWinProxy>();
        bus = Shared<IListener>();
        // A grid of cell positions 2 apart across and 2.31 apart down, the archer's ROW_HEIGHT:
        // reel 4, row 2 lies at (8, -4.62).
        reels->allSymbols.assign(kReels, {});
        for (int32_t r = 0; r < kReels; ++r)
            for (int32_t row = 0; row < kRows; ++row)
                reels->allSymbols[static_cast<size_t>(r)].push_back(
                    {engine::Vector2(2.0f * static_cast<float>(r), -2.31f * static_cast<float>(row)), "Game2",
                     10 * r + row});

        root = engine::GameObject::Create("Zellarine");
        // Kept inactive while it is being built, so the views wake only at SetActive(true) below,
        // when their prefab, clip names and controllers are in place. Activating it earlier would
        // run their start-up on half-filled fields.
        root->SetActive(false);
        engine::GameObject* cell = engine::GameObject::CreateTemplate("WildCell");
        cell->AddComponent<engine::Animator>();
        auto* symbol = cell->AddComponent<SymbolView>();
        symbol->foreground = cell->AddComponent<engine::SpriteRenderer>();
        lockView = root->AddComponent<HobrevinLockWildView>();
        lockView->symbolPrefab = symbol;
        // The 0.2 s of \"Fall\" is the time between the start of a fall and its landing that the
        // entry test reckons with.
        lockView->animatorController = ReelFixture::StatesOf({{"Fall", 0.2f}, {"Land", 0.3f}, {"Held", 1}});
        lockView->fallingSymbolClip01 = "Fall";
        lockView->fallingSymbolClip02 = "Land";
        lockView->lockedSymbolClip03 = "Held";
        lockView->symbolSettingCollection = std::make_shared<Korvane::Slot::SymbolSettingCollection>();
        lockView->symbolSettingCollection->symbolSettings.resize(3);
        // Setting 0 is the wild's, the id that the locked cells show in the tests below.
        lockView->symbolSettingCollection->symbolSettings[0].foreground = engine::Sprite::Create(nullptr, "WW");

        engine::GameObject* show = engine::GameObject::Create("Show");
        show->transform()->SetParent(root->transform(), false);
        const auto part = [show](const char* name, std::shared_ptr<engine::AnimatorController> states) {
            engine::GameObject* object = engine::GameObject::Create(name);
            object->transform()->SetParent(show->transform(), false);
            // The animator gets its controller before the caller adds the view, because the view
            // takes the controller from it and detaches it.
            object->AddComponent<engine::Animator>()->SetRuntimeAnimatorController(std::move(states));
            return object;
        };
        // The three shooting states match zellarineShoot below, for one, two, and three or more
        // arrows. Of these clips only the first gets an event; the later moments of the show have
        // to be called by the tests.
        auto heroStates = ReelFixture::StatesOf({{"Start", 1},
                                                 {"Hold", 1},
                                                 {"Shoot1", 1},
                                                 {"Shoot2", 1},
                                                 {"Shoot3", 1},
                                                 {"Shot", 1},
                                                 {"Free_SymbolC201_Archer", 1}});
        // As the scene has it: the start clip's first moment starts the arrow, through the
        // archer's relay to the arrow.
        engine::AnimationEvent arrowStart;
        arrowStart.functionName = "SentAnimEvent";
        arrowStart.stringParameter = "PlayArrowStart";
        arrowStart.parameter = engine::AnimationEventParameter::String;
        heroStates->states[0].events.push_back(arrowStart);
        engine::GameObject* hero = part("Hero", heroStates);
        heroView = hero->AddComponent<HeroAndBowView>();
        heroView->heroStartClip = "Start";
        heroView->heroHoldClip = "Hold";
        heroView->heroShotClip = "Shot";
        heroView->zellarineShoot = {"Shoot1", "Shoot2", "Shoot3"};
        engine::GameObject* arrow = part(
            "Arrow", ReelFixture::StatesOf({{"ArrowStart", 1}, {"ArrowHold", 3}, {"ArrowPower", 1}, {"ArrowShot", 1}}));
        // Stays off when the root comes on, so the arrow first appears when the start clip's event
        // calls PlayArrowStart.
        arrow->SetActive(false);
        arrowView = arrow->AddComponent<ArrowAnimationView>();
        arrowView->ArrowStartClip = "ArrowStart";
        arrowView->ArrowHoldClip = "ArrowHold";
        arrowView->ArrowHoldPowerFul = "ArrowPower";
        arrowView->ArrowShotClip = "ArrowShot";
        arrowView->ArrowTargetScale = engine::Vector3(2, 2, 2);
        arrowView->ArrowAngles = engine::Vector3(0, 0, 30);
        // The event fires on the archer's object but the method belongs to the arrow, so the arrow
        // view has to be registered with the relay.
        hero->AddComponent<TA::Tools::AnimationEventListener>()->RegistAnimationEventListener(arrowView);
        engine::GameObject* bird = part("HugeBird", ReelFixture::StatesOf({{HugeBirdView::HUGE_BIRD_STATE, 2}}));
        birdView = bird->AddComponent<HugeBirdView>();
        showView = show->AddComponent<HobrevinShowEffectView>();
        showView->Hero = hero;
        showView->Arrow = arrow;
        showView->HugeBirdEffect = bird;
        root->SetActive(true);
        // Assigned after the root has woken, so the recorder replaces whatever service the views
        // were given on waking. Set earlier, it could be overwritten and the sound checks would
        // see nothing.
        heroView->soundService = showView->soundService = sound;
        lockView->soundservice = sound;
        // Sent only now that the reels' cells and the overlay's prefab and states exist; the tests
        // need an overlay for each cell from here on.
        bus->Broadcast(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP);
        for (Korvane::ICommand* command : Commands()) command->Setup();
        bus->AddListener(&heard);
    }
    void TearDown() override {
        // The bus holds a plain pointer to a member of this fixture, so it has to let go before
        // the fixture is destroyed. The check covers a SetUp that stopped before the bus was
        // fetched.
        if (bus) bus->RemoveListener(&heard);
        for (Korvane::ICommand* command : Commands()) command->Sleep();
        // Fresh commands drop what the used ones held, before the scene and then the proxies go.
        lines = {};
        parse = {};
        entry = {};
        shot = {};
        if (root) engine::Object::DestroyImmediate(root);
        features.reset();
        reels.reset();
        wins.reset();
        lucky.reset();
        bus.reset();
        engine::SortingLayer::Reset();
        SpinModelFixture::TearDown();
    }
    std::vector<Korvane::ICommand*> Commands() { return {&lines, &parse, &entry, &shot}; }

    // A round's record and screen, as if the parse had read them.
    void Load(const Grid& locks, bool shoots, std::vector<int32_t> fifthReel = {5, 5, 5}) {
        // The screen comes before the record, because SetCurrentRoundInfo looks for the archer on
        // the fifth reel to work out c2Pos. Symbol 5 elsewhere is plain filling; a test that wants
        // an archer passes symbol 2 in fifthReel.
        spin->screenSymbol.assign(kReels, std::vector<int32_t>(kRows, 5));
        spin->screenSymbol[4] = std::move(fifthReel);
        FeatureExtendInfoForFreeGameResult record;
        record.lockWildPosition = locks;
        record.isTriggerC2 = shoots;
        features->SetCurrentRoundInfo(record);
    }
    // The first free round comes in from the base game: its data are parsed with the entry
    // command listening.
    void EnterFromBase() {
        gameState->preScene = GameScene::Base;
        // Together with the base scene and free index 0 this makes the round count as an entry;
        // the test of who starts the show varies these three.
        gameState->isBackFromSceneFlag = true;
        spin->SetfreeResultIndex(0);
        entry.DoReset();
        entry.Execute(nullptr);
        // The command waits for this message, so it must be running first; sent before Execute,
        // the message would go by unheard.
        bus->Broadcast(FeatureEvent::ON_FEATURE_DATA_COMPLETE);
    }
    void RunShot() {
        // Clears the finished state of an earlier run, so one test can shoot several times with
        // the same command.
        shot.DoReset();
        shot.Execute(nullptr);
    }
    // The archer's animation moments, as its clips call them: the draw, the shot, the end.
    void PlayArcherThrough() {
        // Long enough for the start clip's event to bring the arrow in before the draw begins.
        engine::Engine::RunFor(0.5);
        heroView->PlayHeroHoldThenShot();
        engine::Engine::RunFor(0.5);
        heroView->PlayHeroShot();
        // The arrow's flight takes 0.05 s, so it is gone before the archer leaves. Hide then ends
        // the archer's part, and the falls are timed from that call; the caller has to run the
        // clock on for them.
        engine::Engine::RunFor(0.1);
        heroView->Hide();
    }
    void Watch() { heard.start = engine::Time::timeAsDouble(); }
    std::set<std::pair<int32_t, int32_t>> ShownOverlays() const {
        std::set<std::pair<int32_t, int32_t>> shown;
        for (int32_t reel = 0; reel < kReels; ++reel)
            for (int32_t row = 0; row < kRows; ++row)
                if (lockView->Cell(reel, row)->gameObject()->activeSelf()) shown.emplace(reel, row);
        return shown;
    }
    std::string Playing(const engine::Component* part) const {
        // Empty while the controller is detached, which is how a part that is not in a show looks.
        auto* animator = part->GetComponent<engine::Animator>();
        return animator && animator->runtimeAnimatorController() ? animator->GetCurrentAnimatorStateInfo(0).name
                                                                 : std::string();
    }

    std::shared_ptr<FeatureProxy> features;
    std::shared_ptr<Korvane::Slot::ReelProxy> reels;
    std::shared_ptr<Korvane::Slot::WinProxy> wins;
    std::shared_ptr<Korvane::Slot::LuckyWinProxy> lucky;
    std::shared_ptr<IListener> bus;
    std::shared_ptr<ZellarineFixture::RecordingSound> sound = std::make_shared<ZellarineFixture::RecordingSound>();
    // Owns the scene: the view pointers below point into it and are dead once TearDown has
    // destroyed it.
    engine::GameObject* root = nullptr;
    HobrevinLockWildView* lockView = nullptr;
    HeroAndBowView* heroView = nullptr;
    ArrowAnimationView* arrowView = nullptr;
    HugeBirdView* birdView = nullptr;
    HobrevinShowEffectView* showView = nullptr;
    Korvane::Slot::WinLineParseCmd lines;
    WinParse_ExtendInfoCmd parse;
    HobrevinShowEffectAtFirstTimeEnterFreeGameCmd entry;
    HobrevinSHowEffectCmd shot;
    ZellarineFixture::Watcher heard;
};

TEST_F(ZellarineFeatureTest, TheModelReadsTheArchersRowTheNearWinScreenAndWhetherTheMiddleReelsAreCovered) {
    // The archer at rows 0 and 2 of the fifth reel: the first row counts.
    Load(Locks({{0, 0, 1}, {1, 1, 2}, {2, 2, -1}}), true, {2, 7, 2});
    EXPECT_EQ(features->c2Pos, 0);
    EXPECT_EQ(features->numberOfNewLockedSymbol, 1);
    EXPECT_EQ(features->totalLockCount(), 3);
    // Near-win screen: a new lock keeps its symbol, held and entry locks and the fifth reel's
    // archer show the wild; an archer elsewhere stays.
    spin->screenSymbol[3] = {2, 2, 2};
    features->SetLuckyWinWildPosition();
    // One list for each reel. Reel 0 keeps its 5 under the new lock, reel 1 shows the wild 0 at
    // the held row 1, reel 2 at the entry row 2, reel 3 keeps its archers, and on reel 4 both
    // archers turn to 0 around the 7.
    const std::vector<std::vector<int32_t>> expected{{5, 5, 5}, {5, 0, 5}, {5, 5, 0}, {2, 2, 2}, {0, 7, 0}};
    EXPECT_EQ(lucky->luckyWinScreenSymbol, expected);
    // Without a shot there is no archer row.
    Load(Locks({}), false, {2, 2, 2});
    EXPECT_EQ(features->c2Pos, -1);

    // At the entry only entry wilds count towards covering the middle reels, so one held wild
    // among nine cells is enough to refuse the bird. Later a lock of whatever kind counts, and one
    // free cell refuses it.
    const struct {
        const char* name;
        Grid locks;
        bool entering;
        bool covered;
    } cases[] = {
        {"entry wilds over the middle reels at the entry", MiddleCovered(-1), true, true},
        {"held wilds among them at the entry", MiddleCovered(-1, {{2, 1, 2}}), true, false},
        {"every kind of lock later", MiddleCovered(2, {{1, 0, 1}, {3, 2, -1}}), false, true},
        {"one free middle cell later", MiddleCovered(2, {{2, 2, 0}}), false, false},
        {"the outer reels do not count", Locks({{0, 0, 2}, {4, 1, 2}}), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before Load, because the answer depends on it and is worked out while the record is
        // taken in.
        features->isFirstTimeEnterFreeGame = c.entering;
        Load(c.locks, false);
        EXPECT_EQ(features->isHughBirdAnimation, c.covered);
    }
}

TEST_F(ZellarineFeatureTest, WinsThroughLockedCellsShowTheWildAndASpecialWinKeepsItsIds) {
    Load(Locks({{0, 1, 2}, {1, 1, 1}, {2, 1, -1}}), false);
    Korvane::Slot::WinParseData data;
    Korvane::Slot::WinInfo line;
    line.lineIndex = 0;
    // Symbol 6 in row 1 of four reels. The first three cells are locked, one of each kind, and the
    // fourth is free, so the ids should become 0, 0, 0 and stay 6.
    for (int32_t reel = 0; reel < 4; ++reel) line.AddCell(6, reel, 1, reel == 0);
    Korvane::Slot::WinInfo scatter;
    // Line index -1 marks a win that is not on a line. Its cell is the held one at reel 0, row 1,
    // so only the kind of win can keep its id at 1.
    scatter.lineIndex = -1;
    scatter.AddCell(1, 0, 1, true);
    data.winInfos = {line, scatter};
    wins->winParseData = data;
    shot.WinDataPase();
    std::vector<int32_t> ids;
    for (const auto& cell : wins->winParseData->winInfos[0].winSymbolPos) ids.push_back(cell.id);
    EXPECT_EQ(ids, (std::vector<int32_t>{0, 0, 0, 6}));
    EXPECT_EQ(wins->winParseData->winInfos[1].winSymbolPos[0].id, 1);
}

TEST_F(ZellarineFeatureTest, TheEntryShowPlaysTheArcherAtTheMiddleRowAndDropsTheStartsWildsOneByOneOnTheirPauses) {
    // The fifth reel is full of archers but the record announces no shot, so the row the archer
    // takes can only come from the entry show.
    Load(Locks({{0, 2, -1}, {1, 0, -1}, {3, 1, -1}}), false, {2, 2, 2});
    EnterFromBase();
    EXPECT_TRUE(features->isFirstTimeEnterFreeGame);
    EXPECT_FALSE(entry.isJobComplete());
    EXPECT_EQ(features->numberOfFristEnterGameLockedSymbol, 3);
    // The archer stands at the middle row, whatever the fifth reel shows, and its cell hides.
    EXPECT_TRUE(heroView->gameObject()->activeSelf());
    // Origin is 3.38 high and each row is 2.31 lower: row 1 gives 3.38 - 2.31 = 1.07.
    EXPECT_FLOAT_EQ(heroView->transform()->localPosition().y, 1.07f);
    EXPECT_FLOAT_EQ(heroView->transform()->localPosition().x, 4.04f);
    EXPECT_EQ(reels->SymbolShowHidePos, engine::Vector2(4, 1));
    EXPECT_EQ(heard.hidden, 1);
    EXPECT_EQ(Playing(heroView), "Start");
    EXPECT_EQ(sound->played, (std::vector<std::string>{"Sound_FreeSymbolC201Lv1_01"}));
    // The start clip's first moment brings the arrow in.
    EXPECT_FALSE(arrowView->gameObject()->activeSelf());
    // One frame is enough, as the event sits at the very start of the clip.
    engine::Engine::RunFrames(1);
    EXPECT_TRUE(arrowView->gameObject()->activeSelf());
    EXPECT_EQ(Playing(arrowView), "ArrowStart");

    // The draw: arrow holds, the fire bird's sound, three wilds: the third shooting state and
    // the powerful hold 1.53 s after the hold.
    engine::Engine::RunFor(0.5);
    heroView->PlayHeroHoldThenShot();
    EXPECT_EQ(Playing(heroView), "Shoot3");
    EXPECT_EQ(Playing(arrowView), "ArrowHold");
    EXPECT_EQ(sound->played.back(), "Sound_FreeSymbolC201_04");
    // Stops just short of the 1.53 s delay; the further 0.05 s passes it, at 1.55 s. The two
    // checks together pin the delay down.
    engine::Engine::RunFor(1.5);
    EXPECT_EQ(Playing(arrowView), "ArrowHold");
    engine::Engine::RunFor(0.05);
    EXPECT_EQ(Playing(arrowView), "ArrowPower");
    // The shot: the arrow turns, grows for 0.025 s, shrinks for 0.025 s and goes.
    heroView->PlayHeroShot();
    EXPECT_EQ(sound->played.back(), "Sound_FreeSymbolC201_02");
    EXPECT_EQ(arrowView->transform()->localEulerAngles(), engine::Vector3(0, 0, 30));
    // Twice the 0.05 s the arrow needs to grow and shrink.
    engine::Engine::RunFor(0.1);
    EXPECT_FALSE(arrowView->gameObject()->activeSelf());

    // The end: the archer goes, its cell shows again, and the wilds fall 0.5 s later, landing
    // 0.2 s after each starts; starts 0.34 s and 0.28 s apart; the finish 0.22 s + 1 s after the
    // last start.
    Watch();
    heroView->Hide();
    EXPECT_FALSE(heroView->gameObject()->activeSelf());
    EXPECT_EQ(heard.shown, 1);
    EXPECT_FALSE(features->isFirstShoot);
    EXPECT_TRUE(ShownOverlays().empty());
    engine::Engine::RunFor(3);
    ASSERT_EQ(heard.shakes.size(), 3u);
    // The starts are at 0.5, 0.5 + 0.34 = 0.84 and 0.84 + 0.28 = 1.12 s; the shake comes with the
    // landing 0.2 s later, so at 0.7, 1.04 and 1.32 s.
    EXPECT_NEAR(heard.shakes[0], 0.7, 0.025);
    EXPECT_NEAR(heard.shakes[1], 1.04, 0.025);
    EXPECT_NEAR(heard.shakes[2], 1.32, 0.025);
    ASSERT_EQ(heard.fallsDone.size(), 1u);
    // The last start at 1.12 s, plus 0.22 s and 1 s, gives 2.34 s, well within the 3 s that were
    // run.
    EXPECT_NEAR(heard.fallsDone[0], 2.34, 0.025);
    EXPECT_EQ(std::count(sound->played.begin(), sound->played.end(), "Sound_FreeSymbolC201_03"), 3);
    // Every entry cell fell once and stays; no bird, the show is over.
    EXPECT_EQ(ShownOverlays(), (std::set<std::pair<int32_t, int32_t>>{{0, 2}, {1, 0}, {3, 1}}));
    for (auto [reel, row] : ShownOverlays()) {
        EXPECT_FLOAT_EQ(lockView->Cell(reel, row)->transform()->localScale().x, 1);
        // The landing clip lasts 0.3 s and is long over, yet it is still the animator's current
        // state: \"Held\" has not been played here.
        EXPECT_EQ(Playing(lockView->Cell(reel, row)), "Land");
    }
    EXPECT_TRUE(entry.isJobComplete());
    EXPECT_FALSE(features->isFirstTimeEnterFreeGame);
    EXPECT_EQ(heard.birdDone, 0);
}

TEST_F(ZellarineFeatureTest, WhoStartsTheEntryShow) {
    const struct {
        const char* name;
        int32_t index;
        bool recovery;
        GameScene from;
        bool alreadyEntering;
        bool shows;
    } cases[] = {
        {"first round from the base game", 0, false, GameScene::Base, false, true},
        {"first round of a recovery", 0, true, GameScene::None, false, true},
        {"first round after init", 0, false, GameScene::Init, false, true},
        {"a later round", 1, false, GameScene::Base, false, false},
        {"a later round while the entry is still set", 1, false, GameScene::None, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the case before left behind. The entry flag is set after it, or the reset
        // would undo the last case.
        features->ResetProxy();
        features->isFirstTimeEnterFreeGame = c.alreadyEntering;
        Load(Locks({{0, 0, -1}}), false);
        spin->SetfreeResultIndex(c.index);
        recovery->isRecoverySpin = c.recovery;
        gameState->preScene = c.from;
        // True for the Base and Init rows and false for None, so the recovery row has only its
        // recovery mark to start the show.
        gameState->isBackFromSceneFlag = c.from != GameScene::None;
        heard.hidden = 0;
        entry.DoReset();
        entry.Execute(nullptr);
        bus->Broadcast(FeatureEvent::ON_FEATURE_DATA_COMPLETE);
        // Without a show the command finishes as soon as the data are in; with one it has to stay
        // open until the wilds have fallen.
        EXPECT_EQ(entry.isJobComplete(), !c.shows);
        EXPECT_EQ(heard.hidden, c.shows ? 1 : 0);
        // The single wild starts 0.5 s after the archer leaves and the finish follows 0.22 s + 1 s
        // later, at 1.72 s, so 2 s are enough.
        if (c.shows) PlayArcherThrough(), engine::Engine::RunFor(2);
        EXPECT_TRUE(entry.isJobComplete());
        EXPECT_FALSE(features->isFirstTimeEnterFreeGame);
    }
    recovery->isRecoverySpin = false;
    // A first round whose record gives no wild at the start has nothing to drop: no show.
    features->ResetProxy();
    // The round is otherwise the same entry as in the first case, so the missing wilds alone
    // decide.
    Load(Locks({}), false);
    EnterFromBase();
    EXPECT_TRUE(entry.isJobComplete());
    EXPECT_FALSE(features->isFirstTimeEnterFreeGame);
    EXPECT_EQ(heroView->gameObject()->activeSelf(), false);
}

TEST_F(ZellarineFeatureTest, AShotThatCoversTheMiddleReelsFliesTheHugeBirdOnceAndLaterShotsShowNothing) {
    features->isFirstShoot = false;
    // Five new wilds fill the middle reels among held ones; the archer stands at row 2.
    Load(MiddleCovered(2, {{1, 0, 1}, {1, 2, 1}, {2, 1, 1}, {3, 0, 1}, {3, 2, 1}}), true, {5, 5, 2});
    EXPECT_EQ(features->c2Pos, 2);
    RunShot();
    EXPECT_FALSE(shot.isJobComplete());
    EXPECT_EQ(sound->played, (std::vector<std::string>{"Sound_FreeSymbolC201Lv2_01"}));
    // Two rows below the origin: 3.38 - 2 * 2.31 = -1.24.
    EXPECT_FLOAT_EQ(heroView->transform()->localPosition().y, -1.24f);
    EXPECT_EQ(reels->SymbolShowHidePos, engine::Vector2(4, 2));
    // At reel start the held ones show; the new ones wait for their fall.
    bus->Broadcast(Korvane::Slot::ReelEvent::ON_REEL_START_ROLLING);
    EXPECT_EQ(ShownOverlays().size(), 4u);
    PlayArcherThrough();
    EXPECT_EQ(reels->SymbolShowHidePos, engine::Vector2(4, 2));
    EXPECT_FALSE(heroView->gameObject()->activeSelf());
    // Five falls: the first after 0.5 s, then pauses that shrink by 0.06 s, from 0.34 to 0.16, put
    // the last start at 1.5 s. The next pause, 0.1 s, and the closing second lead to 2.6 s, and
    // 0.05 s is spare for the bird to begin.
    engine::Engine::RunFor(0.5 + 0.34 + 0.28 + 0.22 + 0.16 + 0.1 + 1.05);
    EXPECT_EQ(ShownOverlays().size(), 9u);
    // The bird flies with its sound; its end finishes the show and marks it flown.
    EXPECT_EQ(sound->played.back(), "Sound_FreeSymbolWWBig");
    EXPECT_EQ(Playing(birdView), HugeBirdView::HUGE_BIRD_STATE);
    EXPECT_FALSE(shot.isJobComplete());
    EXPECT_EQ(heard.fiveOfAKind, 0);
    // The bird's clip has no end event here, so the call that ends the flight is made by hand.
    // Until then the command stays open and the five-of-a-kind presentation waits.
    birdView->StopHugeBirdsAnimation();
    EXPECT_FALSE(birdView->gameObject()->activeSelf());
    EXPECT_TRUE(features->showHugeBird);
    EXPECT_TRUE(shot.isJobComplete());
    EXPECT_EQ(heard.fiveOfAKind, 1);

    // A later shot: no archer, no bird, the five-of-a-kind goes on at once.
    sound->played.clear();
    // The middle reels are covered again, an archer stands at row 0 and there is a new wild, so
    // only the bird having flown can keep this show away.
    Load(MiddleCovered(2, {{0, 0, 1}}), true, {2, 5, 5});
    RunShot();
    EXPECT_TRUE(shot.isJobComplete());
    EXPECT_EQ(heard.fiveOfAKind, 2);
    EXPECT_TRUE(sound->played.empty());
    // The free game's end forgets the locks and hides every overlay.
    HobrevinFreeCompleteFlowCmd complete;
    complete.Setup();
    complete.Execute(nullptr);
    EXPECT_TRUE(complete.isJobComplete());
    EXPECT_TRUE(ShownOverlays().empty());
    EXPECT_TRUE(features->lockPosition.empty());
    EXPECT_FALSE(features->showHugeBird);
    EXPECT_TRUE(features->isFirstShoot);
}

TEST_F(ZellarineFeatureTest, AWinOnAHeldOrNewWildStepsItsOverlayAsideAndASlowReelDimsItsOverlays) {
    Load(Locks({{0, 0, 2}, {1, 1, -1}, {2, 2, 2}}), false);
    bus->Broadcast(Korvane::Slot::ReelEvent::ON_REEL_START_ROLLING);
    // Only reel 2 is slow, and it is also the reel now allowed to stop, so its overlay dims to
    // half while the one on reel 0 stays full.
    reels->reelRollingInfo.needSlowMotion = {false, false, true, false, false};
    reels->reelRollingInfo.curReelIndex = 2;
    bus->Broadcast(Korvane::Slot::ReelEvent::ON_SINGLE_REEL_CAN_STOP);
    EXPECT_FLOAT_EQ(lockView->Cell(2, 2)->foreground->color.a, 0.5f);
    EXPECT_FLOAT_EQ(lockView->Cell(0, 0)->foreground->color.a, 1.0f);
    bus->Broadcast(Korvane::Slot::ReelEvent::ON_SINGLE_REEL_STOP);
    EXPECT_FLOAT_EQ(lockView->Cell(2, 2)->foreground->color.a, 1.0f);
    // A held wild at (0, 0) and an entry wild at (1, 1). The position has to be written before the
    // message, which carries no cell of its own.
    for (auto [reel, row] : {std::pair(0, 0), std::pair(1, 1)}) {
        wins->winSymbolChangePos = engine::Vector2(static_cast<float>(reel), static_cast<float>(row));
        bus->Broadcast(Korvane::Slot::WinEvent::ON_WIN_SYMBOL_SHOW);
    }
    EXPECT_EQ(ShownOverlays(), (std::set<std::pair<int32_t, int32_t>>{{1, 1}, {2, 2}})) << "an entry wild stays";
    // The end of the win display brings the hidden overlay back; the lock itself was never given
    // up.
    bus->Broadcast(Korvane::Slot::WinEvent::ON_CLEAR_WIN);
    EXPECT_EQ(ShownOverlays(), (std::set<std::pair<int32_t, int32_t>>{{0, 0}, {1, 1}, {2, 2}}));
}

// The first Zellarine spin of seeds 1, 2, ... whose free game `wanted` accepts.
Spin FindFreeGame(const std::function<bool(const std::vector<slotmath::FreeRound>&)>& wanted) {
    return slottest::sample::FindFreeGame(Zellarine(), wanted);
}

TEST_F(ZellarineFeatureTest, AFreeGameReplayedFromTheReplyDropsTheServersWildsInEveryShowAndHoldsThemAfter) {
    // A free game whose later round shoots.
    const Spin played = FindFreeGame([](const std::vector<slotmath::FreeRound>& rounds) {
        // The first round is left out of the search, so the game found has a shot after the entry
        // show is over.
        return std::any_of(rounds.begin() + 1, rounds.end(),
                           [](const slotmath::FreeRound& round) { return ArcherOf(round).archerShot; });
    });
    const auto& rounds = played.outcome.free.rounds;
    gameState->preScene = GameScene::Base;
    gameState->isBackFromSceneFlag = true;
    std::set<std::pair<int32_t, int32_t>> locked;
    for (size_t k = 0; k < rounds.size(); ++k) {
        SCOPED_TRACE("round " + std::to_string(k + 1));
        const auto cells = [&](uint64_t bits) {
            std::set<std::pair<int32_t, int32_t>> set;
            for (int32_t reel = 0; reel < kReels; ++reel)
                for (int32_t row = 0; row < kRows; ++row)
                    if ((bits >> (reel * kRows + row)) & 1u) set.emplace(reel, row);
            return set;
        };
        // Stands one behind the round when the reply comes in, -1 for the first and 0 for the
        // second; the checks after SetData then compare with rounds[k].
        spin->SetfreeResultIndex(static_cast<int32_t>(k) - 1);
        for (Korvane::ICommand* command :
             {static_cast<Korvane::ICommand*>(&lines), static_cast<Korvane::ICommand*>(&parse),
              static_cast<Korvane::ICommand*>(&entry)})
            command->DoReset();
        // Sent before the new data, so the overlays shown are the locks of the round before. The
        // shot command is not reset above because RunShot does that itself.
        bus->Broadcast(Korvane::Slot::ReelEvent::ON_REEL_START_ROLLING);
        spin->SetData(Reply(played));
        ASSERT_TRUE(parse.isJobComplete());
        EXPECT_EQ(features->numberOfNewLockedSymbol, std::popcount(ArcherOf(rounds[k]).newWilds));
        if (k == 0) {
            ASSERT_FALSE(entry.isJobComplete()) << "the entry show runs";
            PlayArcherThrough();
            engine::Engine::RunFor(4);
            ASSERT_TRUE(entry.isJobComplete());
            EXPECT_EQ(ShownOverlays(), cells(ArcherOf(rounds[0]).entryWilds)) << "the start's wilds fell";
        }
        // From the second round on the game no longer comes from another scene, so the entry show
        // must not start again.
        gameState->isBackFromSceneFlag = false;
        // In the first round `locked` is still empty and the entry wilds are what shows. Later it
        // holds the locks gathered up to the end of the round before, so a new wild showing too
        // early fails here.
        EXPECT_EQ(ShownOverlays(), locked.empty() ? cells(ArcherOf(rounds[0]).entryWilds) : locked)
            << "held at reel start";
        RunShot();
        // An archer round plays a show only as long as the bird has not flown; after that the
        // command has to finish by itself.
        if (ArcherOf(rounds[k]).archerShot && !features->showHugeBird) {
            ASSERT_FALSE(shot.isJobComplete());
            PlayArcherThrough();
            engine::Engine::RunFor(4);
            // Still open after the falls means the bird is flying, and its end has to be called by
            // hand.
            if (!shot.isJobComplete()) birdView->StopHugeBirdsAnimation();
        }
        ASSERT_TRUE(shot.isJobComplete());
        locked = cells(ArcherOf(rounds[k]).entryWilds | ArcherOf(rounds[k]).heldWilds | ArcherOf(rounds[k]).newWilds);
        EXPECT_EQ(ShownOverlays(), locked) << "every lock of the round shows";
    }
}

TEST_F(ZellarineFeatureTest, AMissingOrMisshapenRecordIsLoggedAndPlaysAsNoLocks) {
    // No record; a grid of one reel that also asks for a shot; and a full grid of five reels whose
    // last cell holds 7, which is not a lock value.
    const char* records[] = {
        "", "{\"lockWildPosition\": [[0, 0, 0]], \"isTriggerC2\": true}",
        "{\"lockWildPosition\": [[0,0,0],[0,0,0],[0,0,0],[0,0,0],[0,0,7]], \"isTriggerC2\": false}"};
    for (const char* text : records) {
        SCOPED_TRACE(text);
        spin->extendInfo = *text ? lobbyrecord::Json(std::string(text)) : lobbyrecord::Json();
        parse.DoReset();
        // Called directly, without a spin reply, so only the parse command handles the record.
        parse.OnSpinDataSetup();
        EXPECT_TRUE(parse.isJobComplete());
        // A refused record leaves a full grid of zeros, not an empty one, so code that reads it by
        // reel and row still finds its cells.
        EXPECT_EQ(features->lockPosition, Locks({}));
        EXPECT_FALSE(features->IsNewLockWild());
        RunShot();
        EXPECT_TRUE(shot.isJobComplete()) << "no archer show";
    }
    EXPECT_TRUE(log.Contains("extendInfo"));
}

TEST_F(ZellarineFeatureTest, TheFeatureStartBringsBackTheBaseImagesWhileTheBoardsStayWithTheFrameworksMediator) {
    const auto sprite = [](const char* name) { return engine::Sprite::Create(nullptr, name); };
    const auto renderer = [](const char* name) {
        return engine::GameObject::Create(name)->AddComponent<engine::SpriteRenderer>();
    };
    // Created before the view wakes, under the very names its Awake looks for; otherwise it would
    // have no renderers to change.
    engine::SpriteRenderer* background = renderer("FreeScene_Background");
    engine::SpriteRenderer* reelBoard = renderer("Free_ReelBoard");
    engine::GameObject* boards = engine::GameObject::Create("Boards");
    boards->SetActive(false);
    auto* board = boards->AddComponent<Zellarine_FreeBoardView>();
    board->backgroundsp = {sprite("BackgroundBase"), sprite("BackgroundFree")};
    board->reelBoardsp = {sprite("BoardBase"), sprite("BoardFree")};
    boards->SetActive(true);
    // Shows the free images first, so that the base images seen after the command prove a change.
    // The test never calls SetBaseSceneSprite itself.
    board->SetFreeSceneSprite();
    EXPECT_EQ(background->sprite(), board->backgroundsp[1]);
    EXPECT_EQ(reelBoard->sprite(), board->reelBoardsp[1]);
    ZellarineFeatureStartCmd start;
    start.Setup();
    start.Execute(nullptr);
    EXPECT_TRUE(start.isJobComplete());
    EXPECT_EQ(background->sprite(), board->backgroundsp[0]);
    EXPECT_EQ(reelBoard->sprite(), board->reelBoardsp[0]);
    // The view's OnEnable runs the base class first, which registers the board with the
    // framework's mediator. The Zellarine mediator keeps it only in zellarineView, so its
    // inherited `view` stays empty.
    EXPECT_EQ(Shared<Korvane::Slot::FreeBoardViewMediator>()->view.Get(), board)
        << "the boards open as the framework's";
    EXPECT_FALSE(Shared<Zellarine_FreeBoardViewMediator>()->view) << "no second board mediator";
    // These objects are not under the fixture's root, so TearDown would leave them behind, and a
    // later lookup by name could find them.
    for (engine::Object* made :
         {static_cast<engine::Object*>(boards), static_cast<engine::Object*>(background->gameObject()),
          static_cast<engine::Object*>(reelBoard->gameObject())})
        engine::Object::DestroyImmediate(made);
}

}  // namespace
