#include "bingo/common/client/PBController.h"
#include "bingo/common/client/views/BingoBallEnter.h"
#include "bingo/common/math/PatternID21.h"
#include "bingo/common/tests/CommonTestSupport.h"
#include "bingo/halvane/client/views/Ball888Controller.h"
#include "bingo/halvane/client/views/LuckyPunchCharacterController.h"
#include "engine/anim/Animation.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleWriter.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Random.h"
#include "engine/runtime/Settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

using namespace engine;
using Korvane::Bingo::Client::BallEnterData;
using Korvane::Bingo::Client::BallSlowData;
using Korvane::Bingo::Client::PBController;
using HalvaneBalls = Korvane::Bingo::Halvane::Ball888Controller;
using Korvane::Bingo::Halvane::LuckyPunchCharacterController;
using Punch = LuckyPunchCharacterController::ELuckyPunchCharacterAnimation;
using BingoMath::PatternID21;

namespace {

constexpr float kTick = 1.0f / 64;
constexpr double kTickSlack = 3 * kTick;
// The shipped squeeze clip, the punch's two waits and the big ball's "Show".
constexpr double kSqueeze = 2.5, kPunch = 0.5 + 1.3 + 0.6;

// The card module beside the ball set: when each ball reaches it.
class PunchCards : public Behaviour {
public:
    void BallEnter(int32_t i) { entered[i] = Time::timeAsDouble(); }
    void ReadyOver(int32_t) {}
    void Ready(int32_t) {}
    void NormalBallOver() { dealt = true; }
    std::map<int32_t, double> entered;
    bool dealt = false;
};

}  // namespace

ENGINE_TYPE(PunchCards, "Tests.PunchCards") {
    type.Base<Behaviour>()
        .Method("BallEnter", &PunchCards::BallEnter)
        .Method("Ready", &PunchCards::Ready)
        .Method("ReadyOver", &PunchCards::ReadyOver)
        .Method("NormalBallOver", &PunchCards::NormalBallOver);
}

namespace {

const std::filesystem::path kPunchBundle = Settings::ContentDir() / "bundles" / "halvane";

// Halvane's shipped ball set under a game root with its card module, dealt 30 balls 1..30.
class LuckyPunchBalls : public commontest::CommonFixture {
protected:
    LuckyPunchBalls() {
        frameSeconds = kTick;
        fixedStepSeconds = kTick;
    }
    void SetUp() override {
        CommonFixture::SetUp();
        PBController::SetMachineLock(false);
        bundle = AssetBundle::LoadFromMemory(BundleWriter::FromFolder(kPunchBundle).Build(), "halvane");
        ASSERT_TRUE(bundle);
        GameObject* root = GameObject::Create("PBController");
        GameObject* gui = GameObject::Create("GUI");
        gui->transform()->SetParent(root->transform());
        GameObject* module = GameObject::Create("CardModule");
        module->transform()->SetParent(gui->transform());
        cards = module->AddComponent<PunchCards>();
        GameObject::Create("Patterns")->transform()->SetParent(gui->transform());
        const std::shared_ptr<GameObject> shipped = bundle->LoadAsset<GameObject>("BallSet");
        ASSERT_TRUE(shipped);
        GameObject* set = Object::Instantiate(*shipped, root->transform());
        set->SetName("BallSet");
        balls = set->GetComponent<HalvaneBalls>();
        ASSERT_NE(balls, nullptr);
        balls->patternSource = [](int32_t, std::vector<int32_t>& out) { out.clear(); };
        Engine::RunFrames(1);
        ASSERT_TRUE(balls->usable()) << ::testing::PrintToString(errors) << ::testing::PrintToString(traceErrors);
        boxer = balls->luckyPunchCharacter.Get();
        ASSERT_NE(boxer, nullptr);
        std::vector<int32_t> numbers(40, 0);
        for (int32_t i = 0; i < 30; ++i) numbers[static_cast<size_t>(i)] = i + 1;
        balls->BallStandBy();
        balls->SetNumbers(numbers);
        balls->PlayBall();
        ASSERT_TRUE(RunUntil([&] { return cards->dealt; }));
    }
    void TearDown() override {
        bundle->Unload(true);
        CommonFixture::TearDown();
    }
    bool RunUntil(const std::function<bool()>& done, double seconds = 120) {
        return Engine::RunUntil(done, RunLimit::Frames(static_cast<int64_t>(seconds / kTick)));
    }
    // Reveals a bought ball of `number` in `slot`, squeezed or not, winning `patterns`.
    double Reveal(int32_t slot, int32_t number, bool squeeze, std::vector<int32_t> patterns) {
        BallEnterData data;
        data.id = slot;
        data.number = number;
        data.slow = std::make_shared<BallSlowData>(BallSlowData{std::move(patterns), squeeze});
        const double at = Time::timeAsDouble();
        balls->SetExtraBallData(data);
        return at;
    }
    // Seconds from a reveal until its ball reaches the cards, or -1.
    double Arrival(int32_t shown, double at) {
        if (!RunUntil([&] { return cards->entered.count(shown) > 0; }, 20)) return -1;
        return cards->entered[shown] - at;
    }
    bool Plays(Punch m) const {
        Animation* clips = boxer->GetComponent<Animation>();
        return clips->IsPlaying(LuckyPunchCharacterController::ClipName(m));
    }

    std::shared_ptr<AssetBundle> bundle;
    PunchCards* cards = nullptr;
    HalvaneBalls* balls = nullptr;
    LuckyPunchCharacterController* boxer = nullptr;
};

const int32_t kBlackout = static_cast<int32_t>(PatternID21::Blackout);
const int32_t kBigCross = static_cast<int32_t>(PatternID21::BigCross);
const int32_t kSuperSquare = static_cast<int32_t>(PatternID21::SuperSquare);

}  // namespace

// Squeezed balls winning the big patterns, one per seed: some get the punch, some do not. A
// punched ball first shows a decoy that is neither drawn nor of its column, the boxer punches and
// the real number comes out; the squeeze is a second shorter and the punch's show follows it.
TEST_F(LuckyPunchBalls, ABigPatternSqueezeIsSometimesALuckyPunchWithAnUndrawnDecoyOfAnotherColumn) {
    struct Case {
        int32_t number;
        int32_t pattern;
    };
    const Case cases[] = {{45, kBlackout},    {31, kBigCross}, {60, kSuperSquare}, {52, kBlackout},    {37, kBigCross},
                          {48, kSuperSquare}, {33, kBlackout}, {55, kBigCross},    {41, kSuperSquare}, {58, kBlackout}};
    int punched = 0, plain = 0;
    for (int32_t k = 0; k < 10; ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE("ball " + std::to_string(c.number));
        Random::Global().SetSeed(static_cast<uint32_t>(1000 + k));
        const double at = Reveal(30 + k, c.number, true, {c.pattern});
        EXPECT_TRUE(Plays(Punch::Squint_Start));
        const int32_t shown = balls->ShownNumber();
        if (balls->m_IsLuckyPunch) {
            ++punched;
            EXPECT_NE(shown / 12, c.number / 12);
            EXPECT_GE(shown, 1);
            EXPECT_LE(shown, 59);
            EXPECT_GT(shown, 30) << "a dealt number";
            ASSERT_TRUE(RunUntil([&] { return Plays(Punch::HookUp_R); }, 5));
            EXPECT_NEAR(Time::timeAsDouble() - at, kSqueeze - 1, kTickSlack);
            EXPECT_EQ(balls->ShownNumber(), shown);
            Engine::RunFor(0.5 + 1.3 + kTick);
            EXPECT_EQ(balls->ShownNumber(), c.number);
            EXPECT_NEAR(Arrival(30 + k, at), kSqueeze - 1 + kPunch, kTickSlack);
        } else {
            ++plain;
            EXPECT_EQ(shown, c.number);
            EXPECT_NEAR(Arrival(30 + k, at), kSqueeze, kTickSlack);
            EXPECT_FALSE(Plays(Punch::HookUp_R));
        }
        EXPECT_FALSE(balls->m_IsLuckyPunch);
        Engine::RunFor(2);  // the ball's hold
    }
    EXPECT_GT(punched, 0);
    EXPECT_GT(plain, 0);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Without a squeeze, or without a big pattern, no seed gives a punch; a squeeze without one ends
// with the boxer's squint end.
TEST_F(LuckyPunchBalls, OnlyASqueezedBigPatternBallCanBePunched) {
    struct Case {
        bool squeeze;
        std::vector<int32_t> patterns;
    };
    const Case cases[] = {{false, {kBlackout}}, {true, {0}}, {true, {}}, {false, {}}};
    int32_t slot = 30;
    for (const Case& c : cases) {
        for (uint32_t seed = 1; seed <= 2; ++seed, ++slot) {
            SCOPED_TRACE("slot " + std::to_string(slot));
            Random::Global().SetSeed(seed);
            const double at = Reveal(slot, 44, c.squeeze, c.patterns);
            EXPECT_FALSE(balls->m_IsLuckyPunch);
            EXPECT_EQ(balls->ShownNumber(), 44);
            EXPECT_NEAR(Arrival(slot, at), c.squeeze ? kSqueeze : 0.6, kTickSlack);
            if (c.squeeze) {
                EXPECT_EQ(boxer->CurrentPlayingAnimation(), Punch::Squint_End);
            }
            Engine::RunFor(2);
        }
    }
}

// The buy button during the squeeze of a punched ball still shows the whole punch and then the
// real number; a second press during the punch changes nothing. A stand-by during a punch places
// no ball of the round that is gone.
TEST_F(LuckyPunchBalls, ASkippedSqueezeStillPunchesAndAStandByEndsThePunchQuietly) {
    uint32_t seed = 1;
    auto punchedReveal = [&](int32_t slot) {
        for (;; ++seed) {
            Random::Global().SetSeed(seed);
            const double at = Reveal(slot, 45, true, {kBlackout});
            if (balls->m_IsLuckyPunch) return at;
            if (Arrival(slot, at) < 0) return -1.0;  // a plain one; try the next seed
            Engine::RunFor(2);
            ++slot;
        }
    };
    const double at = punchedReveal(30);
    ASSERT_GE(at, 0);
    // The cards number the bought balls in buying order.
    const int32_t slot = balls->ballCount() - 1;
    Engine::RunFor(0.5);
    EXPECT_EQ(balls->Describe(),
              "big ball: " + std::to_string(balls->ShownNumber()) + ", squeezing (Extra Ball reveals it)");
    balls->APPUsePassSqueezing();
    EXPECT_TRUE(Plays(Punch::HookUp_R));
    EXPECT_EQ(balls->Describe(), "big ball: lucky punch! " + std::to_string(balls->ShownNumber()));
    Engine::RunFor(0.25);
    balls->APPUsePassSqueezing();
    const double skipped = Time::timeAsDouble() - 0.25;
    ASSERT_TRUE(RunUntil([&] { return cards->entered.count(slot) > 0; }, 10));
    EXPECT_NEAR(cards->entered[slot] - skipped, kPunch, kTickSlack);
    EXPECT_EQ(balls->ShownNumber(), 45);
    Engine::RunFor(2);

    const int32_t next = balls->ballCount();
    const double again = punchedReveal(next);
    ASSERT_GE(again, 0);
    const int32_t pending = balls->ballCount() - 1;
    balls->APPUsePassSqueezing();
    Engine::RunFor(0.25);
    balls->BallStandBy();
    Engine::RunFor(5);
    EXPECT_EQ(cards->entered.count(pending), 0u);
    EXPECT_FALSE(balls->m_IsLuckyPunch);
    EXPECT_TRUE(errors.empty()) << errors.front();
}

namespace {
void PressExtraBallKey() {
    const KeyCode key = Input::ButtonKeys("ExtraBall").front();
    Input::InjectKey(key, true);
    Engine::RunFrames(1);
    Input::InjectKey(key, false);
    Engine::RunFrames(1);
}
}  // namespace

// The cabinet's Extra Ball button cuts a plain bought ball's pop-up short and reveals a squeezed
// one at once; a squeezed ball it reveals still ends with the boxer's squint end, and a punched
// one still shows the whole punch.
TEST_F(LuckyPunchBalls, TheExtraBallButtonCutsThePopUpShortAndRevealsASqueezedBall) {
    Random::Global().SetSeed(1);
    double at = Reveal(30, 44, false, {});
    Engine::RunFrames(2);
    PressExtraBallKey();
    EXPECT_LT(Arrival(30, at), 0.1) << "the pop-up runs 0.6 s";
    Engine::RunFor(2);

    at = Reveal(31, 44, true, {});
    Engine::RunFor(0.5);
    ASSERT_TRUE(balls->m_bSqueezing);
    PressExtraBallKey();
    EXPECT_FALSE(balls->m_bSqueezing);
    EXPECT_NEAR(Arrival(31, at), 0.5 + 0.3 + 2 * kTick, kTickSlack) << "the squeeze runs " << kSqueeze << " s";
    EXPECT_EQ(boxer->CurrentPlayingAnimation(), Punch::Squint_End);
    Engine::RunFor(2);

    int32_t slot = 32;
    for (uint32_t seed = 1;; ++seed, ++slot) {
        ASSERT_LT(seed, 50u) << "no seed punches";
        Random::Global().SetSeed(seed);
        at = Reveal(slot, 45, true, {kBlackout});
        if (balls->m_IsLuckyPunch) break;
        ASSERT_GE(Arrival(slot, at), 0);
        Engine::RunFor(2);
    }
    const int32_t punched = balls->ballCount() - 1;
    Engine::RunFor(0.25);
    PressExtraBallKey();
    EXPECT_TRUE(Plays(Punch::HookUp_R));
    const double pressed = Time::timeAsDouble() - 2 * kTick;
    ASSERT_TRUE(RunUntil([&] { return cards->entered.count(punched) > 0; }, 10));
    EXPECT_NEAR(cards->entered[punched] - pressed, kPunch, kTickSlack);
    EXPECT_EQ(balls->ShownNumber(), 45);
    EXPECT_TRUE(errors.empty()) << errors.front();
}
