#include "core/extensions/CustomStringExtension.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/tests/CreditBarFixture.h"
#include "slot/framework/tests/ReelSceneBuilder.h"
#include "slot/framework/ui/CBWView.h"
#include "slot/framework/win/BigWinPanelView.h"
#include "slot/framework/win/BigWinPanelViewMediator.h"
#include "slot/framework/win/SlowMotionFX.h"
#include "slot/framework/win/WinAnimationView.h"
#include "slot/framework/win/WinEmitterView.h"

namespace BigWinFixture {

// A tier panel as the scene holds one: the framework's panel with "Start", "Idle" and "Exit"
// states and its amount label.
class Panel : public Korvane::Slot::WinAnimationView {
public:
    std::string shown() const { return numWin ? numWin->text() : std::string(); }
    bool Visible() const { return gameObject()->activeSelf(); }
};

}  // namespace BigWinFixture

ENGINE_TYPE(BigWinFixture::Panel, "BigWinFixture.Panel") { type.Base<Korvane::Slot::WinAnimationView>(); }

namespace {

using BigWinFixture::Panel;
using Korvane::Slot::SpecialWinView;
using Korvane::Slot::UIEvent;
using Level = Korvane::Slot::WinScrollingSetting::ScrollingSetting;

// Levels by the whole spin's multiple: 0 the bar's own count; 10 Amazing; 20 a big win counted
// in 3 s, skippable after 1 s, paused 1 s and held 2 s after the count.
std::shared_ptr<Korvane::Slot::WinScrollingSetting> Tiers() {
    auto table = std::make_shared<Korvane::Slot::WinScrollingSetting>();
    Level bar;
    bar.scrollDownBarCredit = true;
    bar.duration = 1;
    Level amazing;
    amazing.multiple = 10;
    amazing.winEffectType = WinScrollType::Amazing;
    amazing.emitterType = WinEmitterType::Level_1;
    amazing.duration = 2;
    amazing.completeToHideDuration = 1;
    Level big = amazing;
    big.multiple = 20;
    big.winEffectType = WinScrollType::BigWin;
    big.duration = 3;
    big.canPassDuration = 1;
    big.pauseWhenCompleteDuration = 1;
    big.completeToHideDuration = 2;
    big.scrollingStartSoundName = "start";
    big.scrollingSoundName = "big";
    big.scrollingEndSoundName = "bigEnd";
    table->settings = {bar, amazing, big};
    return table;
}

class BigWinTest : public slottest::MoneySceneFixture {
protected:
    void SetUp() override {
        MoneySceneFixture::SetUp();
        scrolling->baseScrollingSetting = Tiers();
        root = engine::GameObject::Create("SpecialWin");
        root->SetActive(false);
        view = root->AddComponent<SpecialWinView>();
        view->amazingView = MakePanel("Amazing");
        view->bigWinView = MakePanel("BigWin");
        view->fizeOfAKindView = MakePanel("FiveOfAKind");
        view->fiveOfAKindSoundName = "fanfare";
        root->SetActive(true);
        engine::Engine::RunFrames(1);
    }
    void TearDown() override {
        if (root) engine::Object::DestroyImmediate(root);
        MoneySceneFixture::TearDown();
    }
    Panel* MakePanel(const char* name) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetParent(root->transform());
        object->AddComponent<engine::Animator>();
        auto* panel = object->AddComponent<Panel>();
        engine::GameObject* label = engine::GameObject::Create(std::string(name) + "Amount");
        label->transform()->SetParent(object->transform());
        panel->numWin = label->AddComponent<engine::Text>();
        panel->animatorController = ReelFixture::StatesOf({{"Start", 1}, {"Idle", 1}, {"Exit", 0.5f}});
        object->SetActive(false);
        return panel;
    }
    Panel* BigPanel() const { return static_cast<Panel*>(view->bigWinView.Get()); }
    // The show-win state's request for a spin whose whole win is `win` (a total bet of 1,000).
    void ShowWin(int64_t win) {
        PayBetAndSpin(win);
        RequestScrollingWin(win);
    }
    // The show-win state's request, the spin's reply totalling `replyTotal`.
    void RequestScrollingWin(int64_t replyTotal) {
        spin->entity = std::make_shared<Korvane::Protocol::SpinResponseEntity>();
        spin->entity->spinResult.emplace();
        spin->entity->spinResult->playerTotalWin = replyTotal;
        hostEvents.clear();
        ear.heard.clear();
        bus->Broadcast(UIEvent::REQUEST_SCROLLING_WIN);
    }
    void Press() { bus->Broadcast(UIEvent::ON_SPIN_DOWN); }
    std::string State(Panel* panel) const {
        for (const char* name : {"Start", "Idle", "Exit"})
            if (panel->IsPlayClipName(name)) return name;
        return "";
    }

    engine::GameObject* root = nullptr;
    engine::Ref<SpecialWinView> view;
};

TEST_F(BigWinTest, TheTierIsChosenByTheWholeSpinsMultipleAtItsThresholdAndTheHostHearsIt) {
    struct Case {
        int64_t win;
        const char* event;  // none: the bar presents the win
        const char* panel;
    } cases[] = {
        {9'999, nullptr, nullptr},
        {10'000, "ToLobby.ON_AMAZING_WIN", "Amazing"},
        {19'999, "ToLobby.ON_AMAZING_WIN", "Amazing"},
        {20'000, "ToLobby.ON_BIG_WIN", "BigWin"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.win);
        ShowWin(c.win);
        EXPECT_EQ(hostEvents, c.event ? std::vector<std::string>{c.event} : std::vector<std::string>{});
        EXPECT_EQ(ear.Count("start"), c.event ? 1 : 0) << "the panel's start notice only for a panel";
        EXPECT_EQ(view->isScrolling, c.event != nullptr);
        if (c.panel) {
            auto* panel = static_cast<Panel*>(std::string(c.panel) == "Amazing" ? view->amazingView.Get()
                                                                                : view->bigWinView.Get());
            EXPECT_TRUE(panel->Visible());
            EXPECT_EQ(State(panel), "Start");
        }
        // Let it run out, so the next case starts clean.
        engine::Engine::RunFor(10);
        EXPECT_FALSE(view->isScrolling);
    }

    // A tier whose panel the scene lacks ends at once, so the bar does not wait for ever.
    view->bigWinView = nullptr;
    ShowWin(20'000);
    EXPECT_EQ(ear.Count("request end"), 1);
    EXPECT_TRUE(log.Contains("no panel for the big-win tier", engine::LogLevel::Error));
}

// A free round's panel follows the round's own win, as the bar does: the whole spin's total (the
// same in every round) would raise it on rounds that won nothing, and the bar's running total is
// not what the round won.
TEST_F(BigWinTest, AFreeRoundIsJudgedAndCountedByItsOwnWin) {
    scrolling->freeScrollingSetting = Tiers();
    Enter(Korvane::Slot::GameScene::Free, Korvane::Slot::GameState::ShowWin);
    const auto freeRound = [this](int64_t roundWin, int64_t freeSoFar) {
        PayBetAndSpin(roundWin);
        balance->SetWin(freeSoFar);
        RequestScrollingWin(60'000);  // the reply's whole total
    };
    freeRound(0, 25'000);
    EXPECT_TRUE(hostEvents.empty());
    EXPECT_FALSE(view->isScrolling) << "a round that won nothing raises no panel";
    EXPECT_FALSE(BigPanel()->Visible());

    freeRound(23'456, 48'456);
    EXPECT_EQ(hostEvents, std::vector<std::string>{"ToLobby.ON_BIG_WIN"});
    engine::Engine::RunFor(3);
    EXPECT_EQ(BigPanel()->shown(), "23,456") << "the round's win, not the free game's running total";
}

// A base round that shows part of its spin's win first (a chain of cascades before the free game
// it triggers) is judged by that part, as the bar judges it: the reply's whole total, the free
// game's win in it, raises no panel over a win below its threshold.
TEST_F(BigWinTest, ABaseRoundShowingPartOfItsSpinsWinIsJudgedByThatPart) {
    const auto showPart = [this](int64_t part) {
        PayBetAndSpin(part);
        RequestScrollingWin(63'720);  // with the free game still to come
    };
    showPart(400);
    EXPECT_TRUE(hostEvents.empty());
    EXPECT_FALSE(view->isScrolling) << "the bar counts a win below every threshold";
    EXPECT_FALSE(BigPanel()->Visible());

    showPart(20'000);
    EXPECT_EQ(hostEvents, std::vector<std::string>{"ToLobby.ON_BIG_WIN"});
    engine::Engine::RunFor(4);
    EXPECT_EQ(BigPanel()->shown(), "20,000");
}

// A feature that asks for the round's count once more (after its scatters) gets no second panel:
// the bar, already at the win, ends that count at once and the game goes on.
TEST_F(BigWinTest, AWinTheBarAlreadyShowsRaisesNoPanelAgain) {
    engine::GameObject* barHost = engine::GameObject::Create("CBW");
    barHost->SetActive(false);
    auto* bar = barHost->AddComponent<Korvane::Slot::CBWView>();
    for (engine::Ref<engine::Text>* field : {&bar->winText, &bar->totalBetText}) {
        engine::GameObject* label = engine::GameObject::Create("Label");
        label->transform()->SetParent(barHost->transform());
        *field = label->AddComponent<engine::Text>();
    }
    bar->base_ScrollingSetting = Tiers();
    barHost->SetActive(true);
    engine::Engine::RunFrames(1);

    ShowWin(23'456);
    EXPECT_TRUE(view->isScrolling);
    EXPECT_EQ(hostEvents, std::vector<std::string>{"ToLobby.ON_BIG_WIN"});
    RunUntilHeard("end");
    engine::Engine::RunFor(1);
    EXPECT_FALSE(BigPanel()->Visible());
    EXPECT_EQ(bar->curWin, 23'456);

    hostEvents.clear();
    ear.heard.clear();
    bus->Broadcast(UIEvent::REQUEST_SCROLLING_WIN);
    EXPECT_EQ(ear.Count("end"), 1) << "the bar has nothing to count";
    EXPECT_FALSE(view->isScrolling);
    EXPECT_FALSE(BigPanel()->Visible()) << "no panel counts over what comes next";
    EXPECT_TRUE(hostEvents.empty());
    engine::Object::DestroyImmediate(barHost);
}

TEST_F(BigWinTest, TheCountTakesItsDurationShowsTheExactWinAndEndsAfterThePauseAndHold) {
    ShowWin(23'456);
    EXPECT_TRUE(sound->IsPlayFX("start"));
    engine::Engine::RunFor(1);
    EXPECT_EQ(State(BigPanel()), "Idle");
    EXPECT_TRUE(sound->IsPlayFX("big")) << "the looped sound of the idle panel";
    engine::Engine::RunFor(1.75);
    EXPECT_TRUE(view->isScrolling);
    EXPECT_NE(BigPanel()->shown(), "23,456");
    engine::Engine::RunFor(0.25);
    EXPECT_FALSE(view->isScrolling) << "three seconds";
    EXPECT_EQ(BigPanel()->shown(), "23,456");
    EXPECT_TRUE(sound->IsPlayFX("bigEnd"));
    EXPECT_EQ(ear.Count("request end"), 0);
    const float held = RunUntilHeard("request end");
    EXPECT_FLOAT_EQ(held, 3) << "paused 1 s, held 2 s";
    EXPECT_EQ(State(BigPanel()), "Exit");
    EXPECT_FALSE(sound->IsPlayFX("big"));
    engine::Engine::RunFor(0.5);
    EXPECT_FALSE(BigPanel()->Visible()) << "hidden once Exit has played";
    EXPECT_EQ(ear.Count("request end"), 1);
}

TEST_F(BigWinTest, APressIsIgnoredWhileLockedJumpsTheCountThenEndsTheHoldOnceThePauseIsOver) {
    ShowWin(23'456);
    engine::Engine::RunFor(0.5);
    Press();
    EXPECT_TRUE(view->isScrolling) << "locked for the first second";
    engine::Engine::RunFor(0.75);
    Press();
    EXPECT_FALSE(view->isScrolling);
    EXPECT_EQ(BigPanel()->shown(), "23,456") << "the exact win, also when skipped";
    Press();
    EXPECT_EQ(ear.Count("request end"), 0) << "a press in the pause after the count does nothing";
    engine::Engine::RunFor(1);
    Press();
    EXPECT_EQ(ear.Count("request end"), 1) << "a press in the hold ends the presentation";
    engine::Engine::RunFor(5);
    EXPECT_EQ(ear.Count("request end"), 1) << "the hold timer went with the press";

    // Auto play of the emergency-stop kind: no lock, the show-win command's own press skips.
    autoPlay->SetisAutoPlaying(true);
    autoPlay->isAutoPlayEmgStop = true;
    ShowWin(30'000);
    Press();
    EXPECT_FALSE(view->isScrolling);
    EXPECT_EQ(BigPanel()->shown(), "30,000");
}

TEST_F(BigWinTest, AmazingHidesItsPanelAfterStartCountsOnTheHiddenTextAndShowsItAgainToExit) {
    ShowWin(12'000);
    Panel* panel = static_cast<Panel*>(view->amazingView.Get());
    engine::Engine::RunFor(1);
    EXPECT_FALSE(panel->Visible());
    EXPECT_FALSE(sound->IsPlayFX("big")) << "no looped sound";
    engine::Engine::RunFor(1);
    EXPECT_EQ(panel->shown(), "12,000");
    EXPECT_FLOAT_EQ(RunUntilHeard("request end"), 1);
    EXPECT_TRUE(panel->Visible());
    EXPECT_EQ(State(panel), "Exit");
}

TEST_F(BigWinTest, FiveOfAKindPlaysItsPanelOnceAndReportsItsEnd) {
    bus->Broadcast(UIEvent::REQUEST_SHOW_FIVE_OF_A_KIND);
    auto* panel = static_cast<Panel*>(view->fizeOfAKindView.Get());
    EXPECT_TRUE(panel->Visible());
    EXPECT_TRUE(sound->IsPlayFX("fanfare"));
    engine::Engine::RunFor(1.25);
    EXPECT_FALSE(panel->Visible());
    EXPECT_EQ(hostEvents, (std::vector<std::string>{"ToLobby.ON_FIVE_OF_KIND"}));
}

}  // namespace

namespace {

TEST_F(BigWinTest, TheCoinEmitterOfTheLevelPlaysFromTheStartNoticeToTheEndNotice) {
    engine::GameObject* host = engine::GameObject::Create("Emitters");
    host->SetActive(false);
    auto* emitters = host->AddComponent<Korvane::Slot::WinEmitterView>();
    std::vector<engine::ParticleSystem*> particles;
    for (const char* name : {"Level_1", "Level_2"}) {
        engine::GameObject* effect = engine::GameObject::Create(name);
        effect->transform()->SetParent(host->transform());
        engine::GameObject* coins = engine::GameObject::Create("Coins");
        coins->transform()->SetParent(effect->transform());
        particles.push_back(coins->AddComponent<engine::ParticleSystem>());
        emitters->effects.emplace_back(effect->AddComponent<WinEmitterEffect>());
    }
    host->SetActive(true);
    engine::Engine::RunFrames(1);
    EXPECT_FALSE(emitters->effects[0]->gameObject()->activeSelf()) << "hidden when the view starts";

    ShowWin(12'000);  // Amazing, emitter level 1
    EXPECT_TRUE(emitters->effects[0]->gameObject()->activeSelf());
    EXPECT_TRUE(particles[0]->isPlaying());
    EXPECT_FALSE(emitters->effects[1]->gameObject()->activeSelf());
    bus->Broadcast(UIEvent::ON_SCROLLING_END);  // the bar's end of the presentation
    EXPECT_FALSE(emitters->effects[0]->gameObject()->activeSelf());
    EXPECT_FALSE(particles[0]->isPlaying());
    engine::Object::DestroyImmediate(host);
}

}  // namespace

namespace {

TEST_F(BigWinTest, AReelInSlowMotionPlaysItsEffectUntilItDampsThenItsEndEffect) {
    engine::GameObject* reels = engine::GameObject::Create("Reels");
    reels->SetActive(false);  // bare columns: only their slowing flag is read
    engine::GameObject* host = engine::GameObject::Create("SlowMotion");
    host->SetActive(false);
    auto* fx = host->AddComponent<Korvane::Slot::SlowMotionFX>();
    for (int reel = 0; reel < 2; ++reel) {
        fx->singlereelview_.emplace_back(
            engine::GameObject::Create("Reel")->AddComponent<Korvane::Slot::SingleReelView>());
        fx->singlereelview_.back()->transform()->SetParent(reels->transform());
        for (auto* effects : {&fx->showfx, &fx->endfx}) {
            engine::GameObject* effect = engine::GameObject::Create("Effect");
            effect->transform()->SetParent(host->transform());
            effects->emplace_back(effect->AddComponent<engine::ParticleSystem>());
        }
    }
    host->SetActive(true);
    engine::Engine::RunFrames(1);
    EXPECT_FALSE(fx->endfx[0]->isPlaying()) << "every effect stopped when the view starts";
    fx->singlereelview_[1]->isSlowing = true;
    bus->Broadcast(Korvane::Slot::ReelEvent::ON_SINGLE_REEL_STOP);  // reel 0 stopped, reel 1 slows
    EXPECT_FALSE(fx->showfx[0]->isPlaying());
    EXPECT_TRUE(fx->showfx[1]->isPlaying());
    bus->Broadcast(Korvane::Slot::ReelEvent::ON_SINGLE_REEL_DAMPING);
    EXPECT_FALSE(fx->showfx[1]->isPlaying());
    EXPECT_TRUE(fx->endfx[1]->isPlaying());
    EXPECT_FALSE(fx->endfx[0]->isPlaying());
    engine::Object::DestroyImmediate(host);
    engine::Object::DestroyImmediate(reels);
}

}  // namespace
