#include "bingo/common/CustomTimmerMethodsWithLock.h"
#include "bingo/common/client/PBController.h"
#include "bingo/common/client/views/Ball888Controller.h"
#include "bingo/common/client/views/BingoBallEnter.h"
#include "bingo/common/client/views/BingoBallEnterMk2.h"
#include "bingo/common/tests/CommonTestSupport.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleWriter.h"
#include "engine/assets/SceneFile.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Settings.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>

using namespace engine;
using namespace Korvane::Bingo::Client;
using nlohmann::json;

namespace {

// What the ball set tells the objects around it, with the time it was told.
struct Heard {
    std::string what;
    double at;
};

class Listener : public Behaviour {
public:
    void Note(std::string what) { heard.push_back({std::move(what), Time::timeAsDouble()}); }
    // The time of the first message `what`, or -1.
    double At(const std::string& what) const {
        for (const Heard& h : heard)
            if (h.what == what) return h.at;
        return -1;
    }
    int Count(const std::string& what) const {
        int n = 0;
        for (const Heard& h : heard) n += h.what == what;
        return n;
    }
    std::vector<Heard> heard;
};

class CardModuleListener : public Listener {
public:
    void BallEnter(int32_t i) { Note("BallEnter " + std::to_string(i)); }
    void Ready(int32_t i) { Note("Ready " + std::to_string(i)); }
    void ReadyOver(int32_t i) { Note("ReadyOver " + std::to_string(i)); }
    void ShowBallAndPattern(const std::vector<int32_t>& a) { Note(fmt("Show", a)); }
    void ShowBallAndPatternOver(const std::vector<int32_t>& a) { Note(fmt("Over", a)); }
    void NormalBallOver() { Note("NormalBallOver"); }
    void Silent(bool on) { Note(on ? "Silent" : "Sound"); }
    static std::string fmt(const char* what, const std::vector<int32_t>& a) {
        return std::string(what) + " " + std::to_string(a.at(0)) + "," + std::to_string(a.at(1));
    }
};

class GuiListener : public Listener {
public:
    void OpenMaskScreen() { Note("OpenMaskScreen"); }
    void CloseMaskScreen() { Note("CloseMaskScreen"); }
    void WildBall() { Note("WildBall"); }
    void SetWildBallDecided() { Note("SetWildBallDecided"); }
};

class SceneListener : public Listener {
public:
    void ExtraBallClicked(int32_t i) { Note("ExtraBallClicked " + std::to_string(i)); }
};

}  // namespace

ENGINE_TYPE(CardModuleListener, "Tests.CardModuleListener") {
    type.Base<Behaviour>()
        .Method("BallEnter", &CardModuleListener::BallEnter)
        .Method("Ready", &CardModuleListener::Ready)
        .Method("ReadyOver", &CardModuleListener::ReadyOver)
        .Method("ShowBallAndPattern", &CardModuleListener::ShowBallAndPattern)
        .Method("ShowBallAndPatternOver", &CardModuleListener::ShowBallAndPatternOver)
        .Method("NormalBallOver", &CardModuleListener::NormalBallOver)
        .Method("Silent", &CardModuleListener::Silent);
}
ENGINE_TYPE(GuiListener, "Tests.GuiListener") {
    type.Base<Behaviour>()
        .Method("OpenMaskScreen", &GuiListener::OpenMaskScreen)
        .Method("CloseMaskScreen", &GuiListener::CloseMaskScreen)
        .Method("WildBall", &GuiListener::WildBall)
        .Method("SetWildBallDecided", &GuiListener::SetWildBallDecided);
}
ENGINE_TYPE(SceneListener, "Tests.SceneListener") {
    type.Base<Behaviour>().Method("ExtraBallClicked", &SceneListener::ExtraBallClicked);
}

namespace {

std::filesystem::path BundleOf(const std::string& title) { return Settings::ContentDir() / "bundles" / title; }
constexpr float kFrame = 1.0f / 64;  // exact in binary, so clip times add up without drift
constexpr double kSlack = 3 * kFrame;

// The scene around the ball set as the Quenmoor scene has it: the controller's root with the GUI,
// the card module and the pattern panel beside the ball set.
class BallViews : public commontest::CommonFixture {
protected:
    explicit BallViews(std::string bundleTitle = "quenmoor") : title(std::move(bundleTitle)) {
        frameSeconds = kFrame;
        fixedStepSeconds = kFrame;
    }
    void SetUp() override {
        CommonFixture::SetUp();
        PBController::SetMachineLock(false);
        bundle = AssetBundle::LoadFromMemory(BundleWriter::FromFolder(BundleOf(title)).Build(), title);
        GameObject* rootObject = GameObject::Create("PBController");
        root = rootObject->transform();
        scene = rootObject->AddComponent<SceneListener>();
        gui = Child("GUI")->AddComponent<GuiListener>();
        cards = Child("GUI/CardModule")->AddComponent<CardModuleListener>();
        GameObject::Create("Patterns")->transform()->SetParent(gui->transform());
    }
    void TearDown() override {
        bundle->Unload(true);
        CommonFixture::TearDown();
    }
    GameObject* Child(const std::string& path) {
        const size_t slash = path.rfind('/');
        Transform* parent = slash == std::string::npos ? root : root->Find(path.substr(0, slash));
        GameObject* child = GameObject::Create(slash == std::string::npos ? path : path.substr(slash + 1));
        child->transform()->SetParent(parent);
        return child;
    }
    json Source() const {
        std::ifstream in(BundleOf(title) / "BallSet.prefab.json");
        return json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
    }
    // The shipped ball set, or one made from an edited copy of its file.
    Ball888Controller* Place(const json* edited = nullptr) {
        GameObject* set = nullptr;
        if (edited) {
            templates.push_back(PrefabFile::Load(edited->dump(), "BallSet.prefab.json", title));
            set = Object::Instantiate(*templates.back(), root);
        } else {
            const std::shared_ptr<GameObject> shipped = bundle->LoadAsset<GameObject>("BallSet");
            if (!shipped)
                throw std::runtime_error("no BallSet prefab: " + (errors.empty() ? std::string() : errors.back()));
            set = Object::Instantiate(*shipped, root);
        }
        set->SetName("BallSet");
        balls = set->GetComponent<Ball888Controller>();
        balls->patternSource = [this](int32_t i, std::vector<int32_t>& out) {
            if (auto it = won.find(i); it != won.end()) out = it->second;
        };
        Engine::RunFrames(1);
        return balls;
    }
    // A round of 30 dealt balls 1..30; extra positions open or closed.
    void StartRound(bool extraBalls) {
        std::vector<int32_t> numbers(42, extraBalls ? 0 : -1);
        for (int32_t i = 0; i < 30; ++i) numbers[static_cast<size_t>(i)] = i + 1;
        balls->BallStandBy();
        balls->SetNumbers(numbers);
        balls->PlayBall();
    }
    // Errors logged by the engine and by the bingo trace alike.
    std::vector<std::string> Errors() const {
        std::vector<std::string> all = errors;
        all.insert(all.end(), traceErrors.begin(), traceErrors.end());
        return all;
    }
    BingoBallEnter* Ball(int32_t i) const { return balls->balls[static_cast<size_t>(i)].Get(); }
    bool RunUntil(const std::function<bool()>& done, double seconds = 120) {
        return Engine::RunUntil(done, RunLimit::Frames(static_cast<int64_t>(seconds / kFrame)));
    }

    std::string title;
    std::shared_ptr<AssetBundle> bundle;
    std::vector<std::shared_ptr<GameObject>> templates;
    Transform* root = nullptr;
    SceneListener* scene = nullptr;
    GuiListener* gui = nullptr;
    CardModuleListener* cards = nullptr;
    Ball888Controller* balls = nullptr;
    std::map<int32_t, std::vector<int32_t>> won;
};

TEST_F(BallViews, EachArrivalDealsTheNextBallAndACompletedPatternPausesForItsSounds) {
    Place();
    ASSERT_TRUE(Errors().empty()) << Errors().front();
    // Ball 4 completes a line, a super square and the blackout: 1.5 + 2 + the jackpot's 5 seconds.
    won[4] = {0, 14, 15};
    StartRound(false);
    ASSERT_TRUE(RunUntil([&] { return cards->Count("NormalBallOver") == 1; }));

    // Turbo: each ball reaches its place 0.4 s into its entry clip, and that deals the next one.
    const double step = 0.4, pause = 1.5 + 2.0 + 5.0;
    for (int32_t i = 0; i < 29; ++i) {
        const double gap =
            cards->At("BallEnter " + std::to_string(i + 1)) - cards->At("BallEnter " + std::to_string(i));
        EXPECT_NEAR(gap, i == 4 ? step + pause : step, kSlack) << "after ball " << i;
    }
    const double ready = cards->At("Ready 4");
    EXPECT_NEAR(ready - cards->At("BallEnter 4"), step, kSlack);
    EXPECT_NEAR(cards->At("Show 4,0"), ready, 1e-9);
    EXPECT_NEAR(cards->At("Over 4,0"), ready + 1.5, kSlack);
    EXPECT_NEAR(cards->At("Show 4,1"), ready + 1.5, kSlack);
    EXPECT_NEAR(cards->At("Over 4,1"), ready + 3.5, kSlack);
    EXPECT_NEAR(cards->At("Show 4,2"), ready + 3.5, kSlack);
    EXPECT_NEAR(cards->At("Over 4,2"), ready + pause, kSlack);
    EXPECT_NEAR(cards->At("ReadyOver 4"), ready + pause, kSlack);
    EXPECT_EQ(cards->Count("Ready 4"), 1);
    EXPECT_TRUE(balls->jackpotParticle->isPlaying());
    EXPECT_FALSE(balls->bInShow());

    // Closed extra positions: the deal ends 0.1 s after the 30th ball arrives, and none moves.
    EXPECT_NEAR(cards->At("NormalBallOver") - cards->At("BallEnter 29"), step + 0.1, kSlack);
    EXPECT_EQ(balls->ballCount(), 30);
    EXPECT_EQ(balls->ballCountText->text, "30");
    EXPECT_FALSE(balls->bingoSign->activeSelf());
    EXPECT_EQ(Ball(29)->numberSpriteName(), "30");
    EXPECT_EQ(balls->bigBallSpriteName(), "BigBall_N");  // 30
    for (int32_t i = 30; i < 42; ++i) EXPECT_EQ(Ball(i)->EntryState()->enabled, false) << i;
    EXPECT_TRUE(Errors().empty());
}

TEST_F(BallViews, PlayDuringAnAnnouncementEndsItAndTheNormalSpeedSlowsOnlyTheLastBalls) {
    Place();
    balls->ChangeSpeed(0.8f);
    won[2] = {0, 1};
    StartRound(false);
    ASSERT_TRUE(RunUntil([&] { return cards->Count("Show 2,0") == 1; }));
    Engine::RunFor(0.5);
    balls->IgnoreSFX();
    Engine::RunFrames(2);
    EXPECT_EQ(cards->Count("Over 2,0"), 1);
    EXPECT_EQ(cards->Count("Show 2,1"), 0);  // the rest is not announced
    EXPECT_GE(cards->Count("ReadyOver 2"), 1);
    ASSERT_TRUE(RunUntil([&] { return cards->Count("NormalBallOver") == 1; }));
    EXPECT_EQ(cards->Count("Show 2,1"), 0);

    // The default clip reaches the place 0.8 s in: at rate 1 for balls up to 18, 0.8 from 19.
    const auto gap = [&](int32_t i) {
        return cards->At("BallEnter " + std::to_string(i + 1)) - cards->At("BallEnter " + std::to_string(i));
    };
    EXPECT_NEAR(gap(10), 0.8, kSlack);
    EXPECT_NEAR(gap(19), 1.0, kSlack);
    EXPECT_NEAR(gap(25), 1.0, kSlack);
}

TEST_F(BallViews, OneBallAtATimeDealsABallPerRequestUntilSwitchedOff) {
    Place();
    StartRound(false);
    ASSERT_TRUE(RunUntil([&] { return balls->ballCount() == 4; }));
    // Switched on while ball 3 flies: an early ball then arrives without dealing the next one.
    balls->TogglePlayBallOneByOne();
    Engine::RunFor(2);
    EXPECT_EQ(balls->ballCount(), 4);
    for (int32_t n = 5; n <= 6; ++n) {
        balls->PlayNextBall();
        Engine::RunFor(2);
        EXPECT_EQ(balls->ballCount(), n);
    }
    balls->TogglePlayBallOneByOne();  // off: dealing goes on at once
    ASSERT_TRUE(RunUntil([&] { return cards->Count("NormalBallOver") == 1; }));
    EXPECT_EQ(balls->ballCount(), 30);
    for (int32_t i = 0; i < 30; ++i) EXPECT_EQ(cards->Count("BallEnter " + std::to_string(i)), 1) << i;
}

TEST_F(BallViews, ExtraBallsEnterUnboughtThenAPurchaseIsRevealedAndAnnounced) {
    Place();
    StartRound(true);
    ASSERT_TRUE(RunUntil([&] { return cards->Count("NormalBallOver") == 1; }));
    EXPECT_EQ(balls->ballCount(), 30);
    EXPECT_EQ(Ball(41)->numberSpriteName(), "00");
    EXPECT_EQ(cards->Count("BallEnter 30"), 0);

    // A free ball: its sign instead of the price; the extra positions light up; the blocker
    // opens a moment later, so a touch in the same frame buys nothing.
    balls->SetExtraBallCredit(0);
    EXPECT_TRUE(balls->freeBallAnimation->IsPlaying());
    EXPECT_FALSE(balls->extraBallCredit->gameObject()->activeSelf());
    EXPECT_EQ(Ball(33)->effect(), "ExtraBallLight");
    Ball(33)->Clicked();
    EXPECT_EQ(scene->Count("ExtraBallClicked 33"), 0);
    Engine::RunFor(0.2);
    Ball(33)->Clicked();
    Ball(34)->Clicked();  // one purchase at a time
    EXPECT_EQ(scene->Count("ExtraBallClicked 33"), 1);
    EXPECT_EQ(scene->Count("ExtraBallClicked 34"), 0);
    EXPECT_TRUE(balls->ExtraBallBlockerEnabled());

    // The model confirms number 45, which completes a line: the big ball pops up, then the ball
    // takes its place and the line is announced before the card module may go on.
    BallEnterData bought;
    bought.id = 33;
    bought.number = 45;
    bought.slow = std::make_shared<BallSlowData>(BallSlowData{{0}, false});
    const double at = Time::timeAsDouble();
    balls->gameObject()->SendMessage("SetExtraBallData", Any(bought));
    EXPECT_EQ(balls->bigBallSpriteName(), "BigBall_G");
    ASSERT_TRUE(RunUntil([&] { return cards->Count("ReadyOver 30") == 1; }));
    EXPECT_NEAR(cards->At("BallEnter 30") - at, 0.6, kSlack);
    EXPECT_NEAR(cards->At("Show 30,0"), cards->At("BallEnter 30"), 1e-9);
    EXPECT_NEAR(cards->At("ReadyOver 30") - cards->At("BallEnter 30"), 1.5 + 0.5, kSlack);
    EXPECT_EQ(balls->ballCount(), 31);
    EXPECT_EQ(Ball(33)->numberSpriteName(), "45");
    EXPECT_FALSE(Ball(33)->buttonEnabled());

    // Not enough credit for the next one: the ball can be touched again half a second later.
    balls->SetExtraBallCredit(300);
    EXPECT_EQ(balls->extraBallCredit->text, "300");
    Ball(35)->Clicked();
    balls->Error(-20000);
    EXPECT_TRUE(balls->ExtraBallBlockerEnabled());
    Engine::RunFor(0.6);
    EXPECT_FALSE(balls->ExtraBallBlockerEnabled());
    EXPECT_TRUE(Ball(35)->buttonEnabled());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(BallViews, TheWildBallShowsBehindTheMaskAndItsDecidedNumberIsRevealedPlainly) {
    Place();
    StartRound(true);
    ASSERT_TRUE(RunUntil([&] { return cards->Count("NormalBallOver") == 1; }));
    BallEnterData wild;
    wild.id = 36;
    wild.number = 100;
    balls->gameObject()->SendMessage("SetWildBall", Any(wild));
    EXPECT_TRUE(balls->IsWildPlaying());
    EXPECT_EQ(Ball(36)->effect(), "WildBallShow");
    EXPECT_EQ(gui->Count("OpenMaskScreen"), 1);
    Engine::RunFor(1.6);  // the full-screen show ends
    EXPECT_EQ(gui->Count("WildBall"), 1);
    EXPECT_TRUE(balls->wildBallTextAnimation->IsPlaying());
    EXPECT_TRUE(balls->IsWildPlaying());
    Engine::RunFor(0.5);  // and the wild-ball sound
    EXPECT_FALSE(balls->IsWildPlaying());
    EXPECT_EQ(gui->Count("CloseMaskScreen"), 1);

    // The chosen number would squeeze, but the decided ball is never squeezed.
    BallEnterData decided;
    decided.id = 36;
    decided.number = 7;
    decided.slow = std::make_shared<BallSlowData>(BallSlowData{{}, true});
    decided.scatter = true;  // refused with an error
    const double at = Time::timeAsDouble();
    balls->gameObject()->SendMessage("SetWildBallDecided", Any(decided));
    EXPECT_EQ(gui->Count("SetWildBallDecided"), 1);
    ASSERT_TRUE(RunUntil([&] { return cards->Count("ReadyOver 30") == 1; }));
    EXPECT_NEAR(cards->At("BallEnter 30") - at, 0.6, kSlack);  // the "Show" clip, no squeeze
    EXPECT_EQ(Ball(36)->numberSpriteName(), "07");
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("should not have scatter"), std::string::npos) << Errors()[0];
}

TEST_F(BallViews, ExtraPositionsShowTheirEffectsOnTheAnimatedSpriteAtItsScale) {
    Place();
    auto sprite = [&](int32_t i) { return Ball(i)->animatedSprite.Get(); };
    auto shown = [&](int32_t i) { return sprite(i)->gameObject()->activeSelf(); };
    for (int32_t i = 30; i < 42; ++i) {
        ASSERT_NE(sprite(i), nullptr) << i;
        EXPECT_FALSE(shown(i)) << "hidden until the position enters, " << i;
    }
    EXPECT_EQ(Ball(29)->animatedSprite.Get(), nullptr);
    StartRound(true);
    ASSERT_TRUE(RunUntil([&] { return cards->Count("NormalBallOver") == 1; }));
    EXPECT_TRUE(shown(41));
    EXPECT_EQ(Ball(41)->effect(), "ExtraBallShow");

    balls->SetExtraBallCredit(500);
    const float scale = BingoBallEnter::kEffectScale;
    EXPECT_TRUE(sprite(33)->IsPlaying("ExtraBallLight"));
    EXPECT_EQ(sprite(33)->transform()->localScale(), Vector3(scale, scale, scale));
    Engine::RunFor(0.2);
    Ball(33)->Clicked();  // the purchase puts out every light but the bought ball's
    for (int32_t i = 30; i < 42; ++i) EXPECT_EQ(shown(i), i == 33) << i;

    BallEnterData wild;
    wild.id = 36;
    wild.number = 100;
    balls->gameObject()->SendMessage("SetWildBall", Any(wild));
    EXPECT_TRUE(shown(36));
    EXPECT_TRUE(sprite(36)->IsPlaying("WildBallShow"));
    EXPECT_FALSE(Ball(36)->GetComponent<Renderer>()->enabled()) << "the show stands in for the ball";

    // Restored: the show as it ends, over a shown ball.
    Ball(37)->RecoverToWildBall();
    EXPECT_TRUE(shown(37));
    EXPECT_TRUE(Ball(37)->GetComponent<Renderer>()->enabled());
    const AnimationState* end = (*sprite(37))["WildBallShow"];
    EXPECT_FLOAT_EQ(end->time, end->length());
    Ball(37)->StandBy();
    EXPECT_FALSE(shown(37));
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(BallViews, DeveloperAidsRebuildTheBallListAndShowSamplePricesAndUnboughtBalls) {
    Place();
    const std::vector<Ref<BingoBallEnter>> shipped = balls->balls;
    balls->balls.clear();
    balls->setball();
    EXPECT_EQ(balls->balls, shipped);
    balls->Setlisten(true);
    EXPECT_EQ(traceErrors, std::vector<std::string>{"No longer usable"});

    StartRound(true);
    ASSERT_TRUE(RunUntil([&] { return cards->Count("NormalBallOver") == 1; }));
    balls->SetExtraBallCredit2();
    EXPECT_EQ(balls->extraBallCredit->text, "7700");
    balls->SetExtraBallCredit0();
    EXPECT_TRUE(balls->freeBallAnimation->IsPlaying());
    balls->DisplayRemainExtraBall_UI();
    for (const auto& [id, sprite] : {std::pair{39, "55"}, {38, "44"}, {37, "33"}, {36, "22"}})
        EXPECT_EQ(Ball(id)->numberSpriteName(), sprite) << id;
    EXPECT_EQ(Ball(35)->numberSpriteName(), "00");
    EXPECT_TRUE(balls->ExtraBallBlockerEnabled());
}

TEST_F(BallViews, RecoveryPlacesTheDrawnBallsAndTheWildBall) {
    Place();
    std::vector<int32_t> numbers(42, 0);
    for (int32_t i = 0; i < 32; ++i) numbers[static_cast<size_t>(i)] = i + 5;
    balls->RecoverData(numbers);
    EXPECT_EQ(balls->ballCount(), 32);
    EXPECT_EQ(Ball(31)->numberSpriteName(), "36");
    EXPECT_FALSE(Ball(31)->buttonEnabled());
    EXPECT_TRUE(Ball(32)->buttonEnabled());
    EXPECT_TRUE(Ball(32)->buttonCollider->enabled());
    EXPECT_FALSE(balls->ExtraBallBlockerEnabled());
    EXPECT_FALSE(balls->bingoSign->activeSelf());

    numbers[33] = 100;
    balls->RecoverData(numbers, 33);
    EXPECT_EQ(balls->ballCount(), 32);  // the wild ball is not a drawn number
    EXPECT_EQ(balls->bigBallSpriteName(), "100");
    EXPECT_EQ(Ball(33)->effect(), "WildBallShow");
    EXPECT_TRUE(balls->wildBallTextSprite->enabled());
    EXPECT_TRUE(balls->ExtraBallBlockerEnabled());
    EXPECT_EQ(gui->Count("WildBall"), 1);
    Engine::RunFrames(10);
    EXPECT_EQ(cards->Count("BallEnter 0"), 0);  // recovered balls stay put
    EXPECT_TRUE(Errors().empty());
}

struct Breakage {
    const char* what;
    std::function<void(json&)> edit;
    std::vector<std::string> named;
};

void PrintTo(const Breakage& breakage, std::ostream* out) { *out << breakage.what; }

class BrokenBallSet : public BallViews, public ::testing::WithParamInterface<Breakage> {};

TEST_P(BrokenBallSet, GivesOneErrorNamingThePartAndStaysStill) {
    json source = Source();
    GetParam().edit(source);
    Place(&source);
    ASSERT_EQ(Errors().size(), 1u);
    for (const std::string& name : GetParam().named)
        EXPECT_NE(Errors()[0].find(name), std::string::npos) << Errors()[0];
    StartRound(false);
    Engine::RunFor(3);
    EXPECT_EQ(Errors().size(), 1u);
}

json& ControllerFields(json& source) {
    for (json& component : source["root"]["components"])
        if (component["type"] == "Korvane.Bingo.Client.Ball888Controller") return component["fields"];
    throw std::runtime_error("no ball controller");
}
json& BallObject(json& source, int index) { return source["root"]["children"][static_cast<size_t>(index)]; }

INSTANTIATE_TEST_SUITE_P(Parts, BrokenBallSet,
                         ::testing::Values(Breakage{"NoBigBall",
                                                    [](json& s) { ControllerFields(s).erase("bigBall"); },
                                                    {"BallSet", "bigBall"}},
                                           Breakage{"ShortSounds",
                                                    [](json& s) { ControllerFields(s)["patternSounds"].erase(16); },
                                                    {"patternSounds", "16 of 17"}},
                                           Breakage{"NoTurboClip",
                                                    [](json& s) {
                                                        BallObject(s, 7)["components"][1]["fields"]["clips"].erase(1);
                                                    },
                                                    {"Ball7", "BallEnterTurbo"}}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(BallViews, NothingReachesTheBallSetAfterItsSceneIsGone) {
    Place();
    won[3] = {0};
    StartRound(false);
    ASSERT_TRUE(RunUntil([&] { return cards->Count("Ready 3") == 1; }));
    // Pause timers, the next announcement and the machine-lock listener are all pending.
    Object::Destroy(balls->gameObject());
    Engine::RunFrames(1);
    PBController::SetMachineLock(true);
    PBController::SetMachineLock(false);
    Engine::RunFor(3);
    EXPECT_EQ(cards->Count("ReadyOver 3"), 0);
    EXPECT_EQ(cards->Count("BallEnter 4"), 0);
    EXPECT_TRUE(Errors().empty());
}

}  // namespace

namespace {

// The controller's lock and the shared one are the same: a lock-aware timer of the views stands
// still under the controller's lock, and a view of the controller hears the shared lock.
// A tray that squeezes its dealt balls first shows a squeezed ball on the big ball, at the front
// with its number, for the length of the squeeze clip, once a round; a tray that does not deals it
// at once.
TEST_F(BallViews, ASqueezedDealtBallWaitsOnTheBigBallForItsClipOncePerRound) {
    for (const bool squeezes : {true, false}) {
        SCOPED_TRACE(squeezes);
        json set = Source();
        for (json& component : set["root"]["components"])
            if (component["type"] == "Korvane.Bingo.Client.Ball888Controller")
                component["fields"]["rules"]["squeezeDealtBalls"] = squeezes;
        if (balls) Object::DestroyImmediate(balls->gameObject());
        Place(&set);
        int asked = 0;
        balls->squeezeSource = [&asked](int32_t i) {
            asked += i == 5;
            return i == 5;
        };
        const float clip = balls->bigBall->clip->length;
        for (int round = 0; round < 2; ++round) {
            cards->heard.clear();
            asked = 0;
            StartRound(false);
            ASSERT_TRUE(RunUntil([&] { return balls->bIsSqueezeInNormalBalling() || cards->Count("BallEnter 5"); }));
            if (squeezes) {
                EXPECT_EQ(balls->ballCount(), 5) << "ball 5 waits";
                EXPECT_EQ(balls->bigBallNumberText->text, "6");
                EXPECT_EQ(balls->bigBall->transform()->position().z, 40);
            }
            ASSERT_TRUE(RunUntil([&] { return cards->Count("NormalBallOver") == 1; }));
            const double gap = cards->At("BallEnter 5") - cards->At("BallEnter 4");
            EXPECT_NEAR(gap, squeezes ? 0.4 + clip : 0.4, kSlack) << "round " << round;
            EXPECT_EQ(cards->Count("BallEnter 5"), 1);
            EXPECT_EQ(asked, squeezes ? 1 : 0) << "the squeeze is shown once a round";
            EXPECT_FALSE(balls->bIsSqueezeInNormalBalling());
        }
    }
    EXPECT_TRUE(Errors().empty());
}

// A blackout that a bought ball completes pays no jackpot: the bingo effect plays instead of the
// jackpot's, pauses with the machine lock, and a skipped announcement stops it.
namespace {
class BirroletBallViews : public BallViews {
protected:
    BirroletBallViews() : BallViews("birrolet") {}
};
}  // namespace

// Birrolet's whole card among the dealt balls starts the jackpot particles to the whole card's own
// sound, and the ball holds for that sound's length.
TEST_F(BirroletBallViews, ABlackoutAmongTheDealtBallsHoldsForTheWholeCardsOwnSound) {
    Place();
    ASSERT_TRUE(Errors().empty()) << Errors().front();
    ASSERT_EQ(balls->patternSounds.size(), 22u);
    const auto& own = balls->patternSounds[20];
    ASSERT_EQ(own->name(), "sound_PatternBlackout");
    won[4] = {20};
    StartRound(false);
    ASSERT_TRUE(RunUntil([&] { return cards->Count("Show 4,0") == 1; }));
    EXPECT_EQ(balls->GetComponent<AudioSource>()->clip()->name(), "sound_PatternBlackout");
    EXPECT_TRUE(balls->jackpotParticle->isPlaying());
    ASSERT_TRUE(RunUntil([&] { return cards->Count("ReadyOver 4") == 1; }));
    EXPECT_NEAR(cards->At("ReadyOver 4") - cards->At("Ready 4"), own->length(), kSlack);
    EXPECT_TRUE(Errors().empty());
}

// A bought ball pops up on the big ball for its "Show" clip; the extra-ball button cuts that short.
TEST_F(BirroletBallViews, TheExtraBallButtonCutsTheBoughtBallsPopUpShort) {
    Place();
    StartRound(true);
    ASSERT_TRUE(RunUntil([&] { return cards->Count("NormalBallOver") == 1; }));
    balls->SetExtraBallCredit(0);
    Engine::RunFor(0.2);
    Ball(33)->Clicked();
    ASSERT_EQ(scene->Count("ExtraBallClicked 33"), 1);
    BallEnterData bought;
    bought.id = 33;
    bought.number = 45;
    bought.slow = std::make_shared<BallSlowData>();
    const double at = Time::timeAsDouble();
    balls->gameObject()->SendMessage("SetExtraBallData", Any(bought));
    Engine::RunFrames(2);
    EXPECT_EQ(cards->Count("BallEnter 30"), 0) << "the pop-up is under way";
    const KeyCode key = Input::ButtonKeys("ExtraBall").front();
    Input::InjectKey(key, true);
    Engine::RunFrames(1);
    Input::InjectKey(key, false);
    Engine::RunFrames(1);
    ASSERT_EQ(cards->Count("BallEnter 30"), 1);
    EXPECT_LT(cards->At("BallEnter 30") - at, 0.1);
    Engine::RunFor(1);
    EXPECT_EQ(cards->Count("BallEnter 30"), 1) << "the ball is revealed once";
    EXPECT_EQ(Ball(33)->numberSpriteName(), "45");
    EXPECT_TRUE(Errors().empty());
}

// A title's ball set, its squeeze stepped by hand (the shipped sets play the squeeze clip instead).
struct ManualSqueezeRow {
    std::string title;
    // The slow sound loops on the ball set while the squeeze runs.
    bool slowSound;
    friend void PrintTo(const ManualSqueezeRow& row, std::ostream* out) { *out << row.title; }
};

class ManualSqueeze : public BallViews, public ::testing::WithParamInterface<ManualSqueezeRow> {
protected:
    ManualSqueeze() : BallViews(GetParam().title) {}
    void SetUp() override {
        BallViews::SetUp();
        json set = Source();
        for (json& component : set["root"]["components"])
            if (component["type"] == "Korvane.Bingo.Client.Ball888Controller")
                component["fields"]["squeezeManually"] = true;
        Place(&set);
        ASSERT_TRUE(Errors().empty()) << Errors().front();
        // The shipped clip moves nothing; this one shows how far in it is posed.
        auto clip = std::make_shared<AnimationClip>(*balls->bigBall->clip);
        length = clip->length;
        ASSERT_GT(length, balls->squeezeFirstTimeTo + 0.5f);
        ASSERT_TRUE(
            clip->SetCurve("", "engine.Transform", "m_LocalScale.x", AnimationCurve::Linear(0, 0, length, length)));
        balls->bigBall->clip = clip;
        StartRound(true);
        ASSERT_TRUE(RunUntil([&] { return cards->Count("NormalBallOver") == 1; }));
        balls->SetExtraBallCredit(0);
        Engine::RunFor(0.2);
    }
    // Buys a squeezed ball for slot `id`; returns when its squeeze began.
    double Buy(int32_t id, int32_t number, std::vector<int32_t> patterns = {}) {
        BallEnterData bought;
        bought.id = id;
        bought.number = number;
        bought.slow = std::make_shared<BallSlowData>(BallSlowData{std::move(patterns), true});
        const double at = Time::timeAsDouble();
        balls->gameObject()->SendMessage("SetExtraBallData", Any(bought));
        return at;
    }
    double Press() {
        const KeyCode key = Input::ButtonKeys("ExtraBall").front();
        Input::InjectKey(key, true);
        Engine::RunFrames(1);
        const double at = Time::timeAsDouble();
        Input::InjectKey(key, false);
        Engine::RunFrames(1);
        return at;
    }
    float Pose() const { return balls->bigBall->transform()->localScale().x; }
    bool SlowSoundLoops() const {
        const AudioSource* source = balls->GetComponent<AudioSource>();
        return source && source->isPlaying() && source->loop && source->clip() &&
               source->clip()->name() == "sound_ExtraBallSlow";
    }
    float length = 0;
};

// The cabinet's extra-ball button skips a squeeze only once its first stretch has passed; the ball
// goes on 0.3 s after the press.
TEST_P(ManualSqueeze, TheExtraBallButtonSkipsItOnlyAfterItsFirstStretch) {
    Buy(33, 45);
    Engine::RunFrames(1);
    ASSERT_TRUE(balls->m_bSqueezing);
    EXPECT_TRUE(balls->textSqueezeBall->gameObject()->activeSelf());
    EXPECT_EQ(SlowSoundLoops(), GetParam().slowSound);
    Press();
    EXPECT_TRUE(balls->m_bSqueezing) << "too early in the squeeze for the button";
    Engine::RunFor(balls->squeezeFirstTimeTo);
    const double pressed = Press();
    EXPECT_FALSE(balls->m_bSqueezing);
    EXPECT_FALSE(balls->textSqueezeBall->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Pose(), length) << "a skip shows the squeeze's end";
    ASSERT_TRUE(RunUntil([&] { return cards->Count("BallEnter 30") == 1; }));
    EXPECT_NEAR(cards->At("BallEnter 30") - pressed, 0.3, kSlack);
    EXPECT_EQ(Ball(33)->numberSpriteName(), "45");
    EXPECT_FALSE(SlowSoundLoops());
    EXPECT_TRUE(Errors().empty());
}

// The touch skip takes at any moment of the squeeze; left alone, the squeeze runs its clip frame by
// frame and the ball goes on at its end. A ball that wins holds for its patterns' sounds.
TEST_P(ManualSqueeze, TheTouchSkipTakesAtOnceAndAnUnskippedSqueezeRunsItsClip) {
    const int32_t blackout = static_cast<int32_t>(balls->patternSounds.size()) - 2;
    const double first = Buy(33, 45, {0, blackout});
    Engine::RunFrames(1);
    ASSERT_TRUE(balls->m_bSqueezing);
    EXPECT_LT(Pose(), 0.1f);
    balls->APPUsePassSqueezing();
    EXPECT_FALSE(balls->m_bSqueezing);
    EXPECT_FLOAT_EQ(Pose(), length);
    ASSERT_TRUE(RunUntil([&] { return cards->Count("BallEnter 30") == 1; }));
    EXPECT_NEAR(cards->At("BallEnter 30") - first, 0.3, kSlack);
    ASSERT_TRUE(RunUntil([&] { return cards->Count("ReadyOver 30") == 1; }));
    const double hold = balls->patternSounds[0]->length() +
                        balls->patternSounds[static_cast<size_t>(blackout)]->length() + balls->extraBallReadyOverDelay;
    EXPECT_NEAR(cards->At("ReadyOver 30") - cards->At("Ready 30"), hold, kSlack);

    const double second = Buy(34, 50);
    Engine::RunFor(1);
    ASSERT_TRUE(balls->m_bSqueezing);
    EXPECT_NEAR(Pose(), 1.0f, kSlack) << "the clip is posed at the squeeze's time";
    EXPECT_EQ(SlowSoundLoops(), GetParam().slowSound);
    ASSERT_TRUE(RunUntil([&] { return cards->Count("BallEnter 31") == 1; }));
    EXPECT_NEAR(cards->At("BallEnter 31") - second, length, kSlack);
    EXPECT_FLOAT_EQ(Pose(), length);
    EXPECT_FALSE(balls->textSqueezeBall->gameObject()->activeSelf());
    balls->APPUsePassSqueezing();
    Engine::RunFor(1);
    EXPECT_EQ(cards->Count("BallEnter 31"), 1) << "no squeeze runs for the touch skip to end";
    EXPECT_EQ(Ball(34)->numberSpriteName(), "50");
    EXPECT_TRUE(Errors().empty());
}

// The shipped set plays the squeeze clip: the ball goes on at the clip's end, the slow sound looping
// meanwhile where the title has one.
class SqueezeClip : public BallViews, public ::testing::WithParamInterface<ManualSqueezeRow> {
protected:
    SqueezeClip() : BallViews(GetParam().title) {}
};

TEST_P(SqueezeClip, TheShippedSqueezeRunsItsClipWithTheTitlesSound) {
    Place();
    ASSERT_TRUE(Errors().empty()) << Errors().front();
    ASSERT_FALSE(balls->squeezeManually);
    StartRound(true);
    ASSERT_TRUE(RunUntil([&] { return cards->Count("NormalBallOver") == 1; }));
    balls->SetExtraBallCredit(0);
    Engine::RunFor(0.2);
    BallEnterData bought;
    bought.id = 33;
    bought.number = 45;
    bought.slow = std::make_shared<BallSlowData>(BallSlowData{{}, true});
    const double at = Time::timeAsDouble();
    balls->gameObject()->SendMessage("SetExtraBallData", Any(bought));
    Engine::RunFor(1);
    const AudioSource* source = balls->GetComponent<AudioSource>();
    const bool slow = source && source->isPlaying() && source->loop && source->clip() &&
                      source->clip()->name() == "sound_ExtraBallSlow";
    EXPECT_EQ(slow, GetParam().slowSound);
    EXPECT_EQ(cards->Count("BallEnter 30"), 0);
    ASSERT_TRUE(RunUntil([&] { return cards->Count("BallEnter 30") == 1; }));
    EXPECT_NEAR(cards->At("BallEnter 30") - at, balls->bigBall->clip->length, kSlack);
    EXPECT_TRUE(Errors().empty());
}

// Fennick's squeeze has no sound of its own.
const auto kSqueezeRows = ::testing::Values(ManualSqueezeRow{"quenmoor", true}, ManualSqueezeRow{"birrolet", true},
                                            ManualSqueezeRow{"tovenar", true}, ManualSqueezeRow{"fennick", false},
                                            ManualSqueezeRow{"mirazel", true});
const auto kSqueezeRowName = [](const ::testing::TestParamInfo<ManualSqueezeRow>& info) { return info.param.title; };
INSTANTIATE_TEST_SUITE_P(Titles, ManualSqueeze, kSqueezeRows, kSqueezeRowName);
INSTANTIATE_TEST_SUITE_P(Titles, SqueezeClip, kSqueezeRows, kSqueezeRowName);

// A title's ball set at the wild ball and around a bought ball: when the GUI hears "WildBall" (as
// the show starts, or once its full-screen sequence has ended), and which steps silence the card
// module's one-to-bingo alert and which give it back.
struct AlertRow {
    std::string title;
    bool wildTellsGuiFirst;
    bool wildSilences, purchaseSilences, revealSilences, offerRestores;
    friend void PrintTo(const AlertRow& row, std::ostream* out) { *out << row.title; }
};

class BallSetAlerts : public BallViews, public ::testing::WithParamInterface<AlertRow> {
protected:
    BallSetAlerts() : BallViews(GetParam().title) {}
    // The tray after its deal, its first price on show.
    void ToTheOffer() {
        Place();
        ASSERT_TRUE(Errors().empty()) << Errors().front();
        StartRound(true);
        ASSERT_TRUE(RunUntil([&] { return cards->Count("NormalBallOver") == 1; }));
        balls->SetExtraBallCredit(100);
        Engine::RunFor(0.2);
        cards->heard.clear();
        gui->heard.clear();
    }
};

TEST_P(BallSetAlerts, TheWildBallTellsTheGuiAtTheTitlesMoment) {
    const AlertRow& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(ToTheOffer());
    EXPECT_EQ(balls->rules.wildBallTellsGuiFirst, row.wildTellsGuiFirst);
    BallEnterData wild;
    wild.id = 36;
    wild.number = 100;
    balls->gameObject()->SendMessage("SetWildBall", Any(wild));
    ASSERT_TRUE(balls->IsWildPlaying());
    EXPECT_EQ(gui->Count("WildBall"), row.wildTellsGuiFirst ? 1 : 0) << "as the show starts";
    EXPECT_EQ(cards->Count("Silent"), row.wildSilences ? 1 : 0);
    Engine::RunFor(1.0);
    EXPECT_EQ(gui->Count("WildBall"), row.wildTellsGuiFirst ? 1 : 0) << "while the full-screen show runs";
    ASSERT_TRUE(RunUntil([&] { return balls->wildBallTextAnimation->IsPlaying(); })) << "the full-screen show ends";
    EXPECT_EQ(gui->Count("WildBall"), 1) << "told once";
    ASSERT_TRUE(RunUntil([&] { return !balls->IsWildPlaying(); }));
    EXPECT_EQ(cards->Count("Sound"), 1) << "the alert given back once the wild ball's sound ends";
    EXPECT_TRUE(Errors().empty());
}

TEST_P(BallSetAlerts, ThePurchaseAndTheRevealSilenceTheAlertWhereTheTitleSaysSoAndTheNextPriceGivesItBack) {
    const AlertRow& row = GetParam();
    ASSERT_NO_FATAL_FAILURE(ToTheOffer());
    balls->ExtraBallClicked(31);
    ASSERT_EQ(scene->Count("ExtraBallClicked 31"), 1);
    EXPECT_EQ(cards->Count("Silent"), row.purchaseSilences ? 1 : 0) << "the purchase";

    // A squeezed ball, then a plain one that wins a line.
    cards->heard.clear();
    BallEnterData bought;
    bought.id = 31;
    bought.number = 45;
    bought.slow = std::make_shared<BallSlowData>(BallSlowData{{}, true});
    balls->gameObject()->SendMessage("SetExtraBallData", Any(bought));
    Engine::RunFrames(1);
    EXPECT_EQ(cards->Count("Silent"), row.revealSilences ? 1 : 0) << "the squeeze";
    balls->APPUsePassSqueezing();
    ASSERT_TRUE(RunUntil([&] { return cards->Count("ReadyOver 30") == 1; }));
    cards->heard.clear();
    bought.id = 32;
    bought.number = 46;
    bought.slow = std::make_shared<BallSlowData>(BallSlowData{{0}, false});
    balls->gameObject()->SendMessage("SetExtraBallData", Any(bought));
    ASSERT_TRUE(RunUntil([&] { return cards->Count("Show 31,0") == 1; }));
    EXPECT_EQ(cards->Count("Silent"), row.revealSilences ? 1 : 0) << "the announcement";
    ASSERT_TRUE(RunUntil([&] { return cards->Count("ReadyOver 31") == 1; }));

    cards->heard.clear();
    balls->SetExtraBallCredit(100);
    EXPECT_EQ(cards->Count("Sound"), row.offerRestores ? 1 : 0) << "the next price";
    EXPECT_TRUE(Errors().empty());
}

// Quenmoor and Birrolet tell the GUI when the full-screen show ends; Tovenar, Fennick and Mirazel
// as it starts. Tovenar's purchase silences the alert instead of the wild ball and the reveal;
// Fennick's reveal leaves it alone and its next price does not give it back. (Halvane's set, the
// shared one's rules with a lucky punch of its own, is held by the title rules' table.)
INSTANTIATE_TEST_SUITE_P(Titles, BallSetAlerts,
                         ::testing::Values(AlertRow{"quenmoor", false, true, false, true, true},
                                           AlertRow{"birrolet", false, true, false, true, true},
                                           AlertRow{"tovenar", true, false, true, false, true},
                                           AlertRow{"fennick", true, true, false, false, false},
                                           AlertRow{"mirazel", true, true, false, true, true}),
                         [](const ::testing::TestParamInfo<AlertRow>& info) { return info.param.title; });

// Birrolet's balls run 1 to 60: a number beyond them shows the empty ball.
TEST_F(BirroletBallViews, TheBigBallShowsTheEmptyBallForANumberBeyondSixty) {
    Place();
    for (const auto& [number, sprite] : std::vector<std::pair<int32_t, std::string>>{
             {1, "BigBall_B"}, {60, "BigBall_O"}, {61, "00"}, {90, "00"}, {100, "100"}, {0, "00"}, {-3, "00"}}) {
        balls->ChangeBigBallSpriteByNumber(number);
        EXPECT_EQ(balls->bigBallSpriteName(), sprite) << number;
    }
}

TEST_F(BallViews, ABlackoutAtAnExtraBallPlaysTheBingoEffectNotTheJackpots) {
    json set = Source();
    set["root"]["children"].push_back(
        {{"name", "BingoEffect"},
         {"children", {{{"name", "BingoParticle"}, {"components", {{{"type", "engine.ParticleSystem"}}}}}}}});
    for (json& component : set["root"]["components"])
        if (component["type"] == "Korvane.Bingo.Client.Ball888Controller")
            component["fields"]["m_BingoParticle"] = {{"ref", "BallSet/BingoEffect/BingoParticle"},
                                                      {"component", "engine.ParticleSystem"}};
    Place(&set);
    ParticleSystem* bingo = balls->m_BingoParticle.Get();
    ASSERT_NE(bingo, nullptr);
    StartRound(true);
    ASSERT_TRUE(RunUntil([&] { return cards->Count("NormalBallOver") == 1; }));
    EXPECT_FALSE(bingo->isPlaying());
    balls->SetExtraBallCredit(0);
    Engine::RunFor(0.2);
    Ball(33)->Clicked();

    BallEnterData bought;
    bought.id = 33;
    bought.number = 45;
    const int32_t blackout = static_cast<int32_t>(balls->patternSounds.size()) - 2;
    bought.slow = std::make_shared<BallSlowData>(BallSlowData{{blackout}, false});
    balls->gameObject()->SendMessage("SetExtraBallData", Any(bought));
    ASSERT_TRUE(RunUntil([&] { return cards->Count("Show 30,0") == 1; }));
    EXPECT_TRUE(bingo->isPlaying());
    EXPECT_FALSE(balls->jackpotParticle->isPlaying());
    EXPECT_EQ(balls->GetComponent<AudioSource>()->clip(), balls->patternSounds[static_cast<size_t>(blackout)])
        << "the blackout's own sound, not the jackpot's";

    PBController::SetMachineLock(true);
    EXPECT_TRUE(bingo->isPaused());
    PBController::SetMachineLock(false);
    EXPECT_TRUE(bingo->isPlaying());
    balls->IgnoreSFX();
    EXPECT_FALSE(bingo->isPlaying());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(BallViews, TheControllersMachineLockHoldsTheSharedLockAwareTimers) {
    int fired = 0;
    Korvane::Bingo::Common::CustomTimmerMethodsWithLock::CreaterTimmer(0.25f, [&fired] { ++fired; });
    PBController::SetMachineLock(true);
    EXPECT_TRUE(Korvane::Bingo::Common::MachineLock::IsLocked());
    Engine::RunFor(2);
    EXPECT_EQ(fired, 0);
    PBController::SetMachineLock(false);
    Engine::RunFor(0.5);
    EXPECT_EQ(fired, 1);

    std::vector<bool> heard;
    const Delegate<void(bool)> listener([&heard](bool locked) { heard.push_back(locked); });
    PBController::OnMachineLockChanged().Add(listener);
    Korvane::Bingo::Common::MachineLock::SetLocked(true);
    EXPECT_TRUE(PBController::MachineLock());
    Korvane::Bingo::Common::MachineLock::SetLocked(false);
    PBController::OnMachineLockChanged().Remove(listener);
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

}  // namespace

namespace {

// The shipped ball set with every position a Mk2 ball: a number text on each, the extra-ball
// sequences and pulse light from position 30 up, except that position 41 lacks its wild-ball show.
json Mk2BallSet() {
    json set = [] {
        std::ifstream in(BundleOf("quenmoor") / "BallSet.prefab.json");
        return json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
    }();
    auto retype = [](json& node) {
        if (node.is_object()) {
            if (node.value("component", "") == "Korvane.Bingo.Client.BingoBallEnter")
                node["component"] = "Korvane.Bingo.Client.BingoBallEnterMk2";
            if (node.value("type", "") == "Korvane.Bingo.Client.BingoBallEnter")
                node["type"] = "Korvane.Bingo.Client.BingoBallEnterMk2";
        }
    };
    std::function<void(json&)> walk = [&](json& node) {
        retype(node);
        if (node.is_structured())
            for (json& child : node) walk(child);
    };
    walk(set);
    for (json& ball : set["root"]["children"]) {
        const std::string name = ball["name"];
        if (!name.starts_with("Ball") || name.size() > 6) continue;
        const int index = std::stoi(name.substr(4));
        json& children = ball["children"];
        if (children.is_null()) children = json::array();
        children.push_back({{"name", "BallNumber"},
                            {"transform", {{"localPosition", {0, 0, -1}}}},
                            {"components", {{{"type", "engine.TextMesh"}}}}});
        if (index < 30) continue;
        auto sequence = [](const char* child) {
            return json{{"name", child},
                        {"components", {{{"type", "SequenceController"}, {"fields", {{"isAutoPlay", false}}}}}}};
        };
        children.push_back(sequence("ExtraBallLight"));
        if (index != 41) children.push_back(sequence("WildBallShow"));
        children.push_back({{"name", "ExtraBallPulse_Light"}, {"components", {{{"type", "engine.SpriteRenderer"}}}}});
    }
    return set;
}

TEST_F(BallViews, Mk2BallsShowTheirNumberTextOnArrivalAndPlayTheirEffectsOneAtATime) {
    const json set = Mk2BallSet();
    Place(&set);
    EXPECT_EQ(traceErrors,
              (std::vector<std::string>{"BingoBallEnter Mk2 doesn't get all necessary component Ball idx:41"}));
    auto* first = dynamic_cast<BingoBallEnterMk2*>(Ball(0));
    auto* extra = dynamic_cast<BingoBallEnterMk2*>(Ball(33));
    ASSERT_TRUE(first && extra);
    EXPECT_FLOAT_EQ(first->m_tmNumber->transform()->localPosition().z, -4) << "lowered in front of the face";
    EXPECT_FALSE(extra->m_goExtraBallPulse->activeSelf());
    EXPECT_EQ(extra->m_stExtraBallLight->state(), SequenceController::SequenceState::Hide);

    StartRound(true);
    ASSERT_TRUE(RunUntil([&] { return first->m_tmNumber->text == "1"; }));
    EXPECT_EQ(first->numberSpriteName(), "BigBall_B");
    EXPECT_FALSE(first->numberShown()) << "the text waits for the ball to arrive";
    ASSERT_TRUE(RunUntil([&] { return cards->Count("NormalBallOver") == 1; }));
    EXPECT_TRUE(first->numberShown());
    EXPECT_EQ(Ball(29)->numberSpriteName(), "BigBall_N");
    EXPECT_EQ(extra->numberSpriteName(), "00");

    extra->PlayExtraBallAnimationByName("ExtraBallLight");
    EXPECT_TRUE(extra->m_stExtraBallLight->IsPlaying());
    extra->PlayExtraBallAnimationByName("WildBallShow");
    EXPECT_FALSE(extra->m_stExtraBallLight->IsPlaying());
    EXPECT_EQ(extra->m_stExtraBallLight->state(), SequenceController::SequenceState::Hide);
    EXPECT_TRUE(extra->m_stWildBallShow->IsPlaying());
    extra->PlayExtraBallAnimationByName("Unknown");  // left to the base: the effect's name
    EXPECT_EQ(extra->effect(), "Unknown");

    // The number an extra position takes: a column sprite with its text, "100" or nothing.
    struct Case {
        int32_t number;
        const char* sprite;
        bool text;
    };
    for (const Case& c : {Case{45, "BigBall_G", true}, Case{100, "100", false}, Case{95, " ", false}}) {
        BallEnterData data;
        data.id = 33;
        data.number = c.number;
        extra->SetExtraBallData(data);
        EXPECT_EQ(extra->numberSpriteName(), c.sprite) << c.number;
        EXPECT_EQ(extra->numberShown(), c.text) << c.number;
        EXPECT_EQ(extra->m_tmNumber->text, std::to_string(c.number));
        EXPECT_EQ(extra->m_stWildBallShow->state(), SequenceController::SequenceState::Hide);
    }
    BallEnterData drawn;
    drawn.number = 36;
    extra->SetDataForRecovery(drawn);
    EXPECT_TRUE(extra->numberShown());
    extra->RecoverToWildBall();
    EXPECT_FALSE(extra->numberShown());
    extra->StandBy();
    EXPECT_FALSE(extra->numberShown() || extra->m_goExtraBallPulse->activeSelf());
}

}  // namespace
