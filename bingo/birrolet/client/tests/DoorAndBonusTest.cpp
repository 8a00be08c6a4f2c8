#include "bingo/base/BingoNotice.h"
#include "bingo/base/INotification.h"
#include "bingo/base/Notification.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/birrolet/client/BonusStates.h"
#include "bingo/birrolet/client/views/BonusGameManager.h"
#include "bingo/birrolet/client/views/BonusPlayBall.h"
#include "bingo/birrolet/client/views/DoorControl.h"
#include "bingo/common/client/PBController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/runtime/Log.h"
#include "engine/tests/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Korvane::Bingo::Client;
using engine::GameObject;
using engine::Vector3;
using Korvane::Bingo::Birrolet::BonusGameManager;
using Korvane::Bingo::Birrolet::BonusPlayBall;
using Korvane::Bingo::Birrolet::BonusPlayState;
using Korvane::Bingo::Birrolet::DoorControl;

namespace {

// The bingo bus's codes a test listens to, in the order they came.
class Heard : public INotification {
public:
    explicit Heard(std::initializer_list<int32_t> codes) {
        for (int32_t code : codes) PBNotificationCenter::Instance().Attach(this, code);
    }
    ~Heard() override { PBNotificationCenter::Instance().DetachAll(this); }
    void OnNotify(const Notification& notify) override { codes.push_back(notify.m_iMsgCode); }
    int Count(int32_t code) const { return static_cast<int>(std::count(codes.begin(), codes.end(), code)); }
    std::vector<int32_t> codes;
};

// Ticks of the manual clock (a quarter second each) until the condition holds, at most `limit`.
int TicksUntil(const std::function<bool()>& condition, int limit = 400) {
    for (int ticks = 0; ticks < limit; ++ticks) {
        if (condition()) return ticks;
        engine::Engine::Tick();
    }
    return -1;
}

class Door : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        PBController::SetMachineLock(false);
        GameObject* root = GameObject::Create("Door");
        // Built inactive, so the door wakes with its scene values set, as a loaded scene does.
        root->SetActive(false);
        root->AddComponent<engine::AudioSource>();
        left = GameObject::Create("DoorL");
        right = GameObject::Create("DoorR");
        for (GameObject* panel : {left, right}) {
            panel->transform()->SetParent(root->transform(), false);
            panel->AddComponent<engine::SpriteRenderer>();
        }
        left->transform()->SetLocalPosition(Vector3(-700, 0, 0));
        right->transform()->SetLocalPosition(Vector3(1400, 0, 0));
        door = root->AddComponent<DoorControl>();
        door->m_DoorL = left;
        door->m_DoorR = right;
        // 2.8 s and 2.0 s clips: each half slides for one second and lasts as long as its clip.
        door->m_DoorCloseClip = engine::AudioClip::Create("close", 28 * 4410, 2, 44100);
        door->m_DoorOpenClip = engine::AudioClip::Create("open", 20 * 4410, 2, 44100);
        root->SetActive(true);
    }
    float LeftX() const { return left->transform()->localPosition().x; }
    float RightX() const { return right->transform()->localPosition().x; }

    GameObject* left = nullptr;
    GameObject* right = nullptr;
    DoorControl* door = nullptr;
};

}  // namespace

TEST_F(Door, ClosesWaitsClosedUntilToldAndOpensEachHalfAsLongAsItsSound) {
    EXPECT_FLOAT_EQ(door->fCloseTime(), 1.0f);
    EXPECT_FLOAT_EQ(door->fOpenTime(), 1.0f);
    door->FinishSkipping();  // not waiting: nothing happens
    EXPECT_FALSE(door->IsDoorMoving());

    door->EnableDoor();
    EXPECT_TRUE(door->IsDoorMoving());
    EXPECT_FALSE(door->IsSkipping());
    // The panels arrive after a second, but the door waits for its sound (2.8 s) to end.
    const int closed = TicksUntil([&] { return door->IsSkipping(); });
    EXPECT_GE(closed, 11);
    EXPECT_LE(closed, 13);
    EXPECT_FLOAT_EQ(LeftX(), DoorControl::kClosedLeftX);
    EXPECT_FLOAT_EQ(RightX(), DoorControl::kClosedRightX);
    // Closed, it waits as long as the flow swaps the scene behind it.
    for (int i = 0; i < 20; ++i) engine::Engine::Tick();
    EXPECT_TRUE(door->IsSkipping());
    EXPECT_FLOAT_EQ(LeftX(), DoorControl::kClosedLeftX);

    door->FinishSkipping();
    EXPECT_FALSE(door->IsSkipping());
    const int opened = TicksUntil([&] { return !door->IsDoorMoving(); });
    EXPECT_GE(opened, 7);
    EXPECT_LE(opened, 9);
    EXPECT_FLOAT_EQ(LeftX(), -700.0f);
    EXPECT_FLOAT_EQ(RightX(), 1400.0f);
}

TEST_F(Door, UnseenAndSilentEachHalfEndsWhenThePanelsArrive) {
    door->SwitchShowExtraBall(false);
    door->EnableDoor();
    EXPECT_FALSE(left->GetComponent<engine::SpriteRenderer>()->enabled());
    EXPECT_FALSE(door->GetComponent<engine::AudioSource>()->isPlaying());
    const int closed = TicksUntil([&] { return door->IsSkipping(); });
    EXPECT_GE(closed, 3);
    EXPECT_LE(closed, 5);
    door->FinishSkipping();
    const int opened = TicksUntil([&] { return !door->IsDoorMoving(); });
    EXPECT_GE(opened, 3);
    EXPECT_LE(opened, 5);
}

namespace {
// The error lines the log takes while the object lives.
class Errors {
public:
    Errors() {
        sink_ = engine::Log::AddSink([this](const engine::LogRecord& record) {
            if (record.level == engine::LogLevel::Error) lines.push_back(record.source + ": " + record.message);
        });
    }
    ~Errors() { engine::Log::RemoveSink(sink_); }
    std::vector<std::string> lines;

private:
    int sink_;
};

class DoorParts : public enginetest::EngineFixture {};
}  // namespace

// A door built without its panels or clips says once what it lacks, by its field, and still
// closes, waits and opens so the flow behind it goes on.
TEST_F(DoorParts, ADoorWithoutItsPanelsOrClipsNamesEachOnceAndStillOpens) {
    PBController::SetMachineLock(false);
    Errors errors;
    GameObject* root = GameObject::Create("Door");
    root->SetActive(false);
    root->AddComponent<engine::AudioSource>();
    DoorControl* door = root->AddComponent<DoorControl>();
    root->SetActive(true);
    EXPECT_EQ(errors.lines, (std::vector<std::string>{"DoorControl: the door has no left panel (m_DoorL)",
                                                      "DoorControl: the door has no right panel (m_DoorR)",
                                                      "DoorControl: the door has no closing clip (m_DoorCloseClip)",
                                                      "DoorControl: the door has no opening clip (m_DoorOpenClip)"}));
    door->EnableDoor();
    ASSERT_GE(TicksUntil([&] { return door->IsSkipping(); }, 20), 0);
    door->FinishSkipping();
    ASSERT_GE(TicksUntil([&] { return !door->IsDoorMoving(); }, 20), 0);
    EXPECT_EQ(errors.lines.size(), 4u);
}

namespace {

class Bonus : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        PBController::SetMachineLock(false);
        GameObject* root = GameObject::Create("BonusGame");
        // Built inactive, so the manager wakes with its scene values set and makes its pool.
        root->SetActive(false);
        root->AddComponent<engine::AudioSource>();
        hint = GameObject::Create("Hint");
        start = GameObject::Create("Button_Bonus_Play");
        GameObject* pool = GameObject::Create("BonusBalls");
        pool->transform()->SetParent(root->transform());
        GameObject* ball = GameObject::Create("PlayBall");
        ball->transform()->SetParent(pool->transform());
        ball->transform()->SetLocalPosition({-650, 250, 0});
        ball->AddComponent<BonusPlayBall>();
        slots = GameObject::Create("BallSlots");
        slots->transform()->SetParent(root->transform());
        for (int i = 0; i < BonusGameManager::kBallsInRound; ++i) {
            GameObject* slot = GameObject::Create("Slot_" + std::to_string(i));
            slot->transform()->SetParent(slots->transform());
            slot->transform()->SetLocalPosition(
                {350.0f + 50.0f * static_cast<float>(i % 7), 150.0f - 75.0f * static_cast<float>(i / 7), 0});
        }
        manager = root->AddComponent<BonusGameManager>();
        manager->m_BonusHint = hint;
        manager->m_BonusStartButton = start;
        manager->m_BallPrefab = ball;
        manager->BonusBalls = pool;
        manager->m_oBallSetRoot = slots;
        const auto text = [](const char* name) {
            GameObject* object = GameObject::Create(name);
            return object->AddComponent<engine::TextMesh>();
        };
        manager->m_RoundCount = text("RoundCount");
        manager->m_CurrentWinBoardText = text("CurrentWinBoard");
        manager->m_CurrentWinMoneyText = text("CurrentWinMoney");
        splashBlack = GameObject::Create("SplashBlack");
        manager->m_SplashBlack = splashBlack;
        manager->m_FinishBonusGameCB = [this] { ++finished; };
        root->SetActive(true);
    }
    GameState BonusState() const { return manager->CurrentBonusState(); }

    GameObject* hint = nullptr;
    GameObject* start = nullptr;
    GameObject* slots = nullptr;
    GameObject* splashBlack = nullptr;
    BonusGameManager* manager = nullptr;
    int finished = 0;
};

}  // namespace

TEST_F(Bonus, EightRoundsOfThirtyFiveBallsRecordRoundsOneToSevenAndTheTapClosesTheCard) {
    Heard heard({BingoNotice::BonusRoundData, BingoNotice::StartDecreaseGageTable, BingoNotice::StopDecreaseGageTable});
    Errors errors;
    manager->BeginPlayGround(2, 100);
    // No model holds the card's results: said once, by the card, and the rounds still play.
    EXPECT_EQ(errors.lines, std::vector<std::string>{"BonusGameManager: no bonus result for card 2"});
    EXPECT_TRUE(manager->isActiveAndEnabled());
    EXPECT_EQ(BonusState(), GameState::BonusIdle);
    EXPECT_TRUE(hint->activeSelf());
    EXPECT_TRUE(start->activeSelf());
    // The Play key does nothing while the hint shows; the hint goes after a second.
    engine::Input::InjectKey(engine::KeyCode::Space, true);
    engine::Engine::Tick();
    engine::Input::InjectKey(engine::KeyCode::Space, false);
    engine::Engine::Tick();
    EXPECT_EQ(BonusState(), GameState::BonusIdle);
    EXPECT_TRUE(hint->activeSelf());
    ASSERT_GE(TicksUntil([&] { return !hint->activeSelf(); }), 0);
    // Five idle seconds post the idle notice once.
    ASSERT_GE(TicksUntil([&] { return heard.Count(BingoNotice::StartDecreaseGageTable) == 1; }), 0);
    for (int i = 0; i < 40; ++i) engine::Engine::Tick();
    EXPECT_EQ(heard.Count(BingoNotice::StartDecreaseGageTable), 1);

    manager->OnButtonClick();
    EXPECT_EQ(BonusState(), GameState::BonusPlay);
    EXPECT_FALSE(start->activeSelf());
    EXPECT_EQ(heard.Count(BingoNotice::StopDecreaseGageTable), 1);
    std::vector<int32_t> roundsSeen;
    ASSERT_GE(TicksUntil(
                  [&] {
                      if (roundsSeen.empty() || roundsSeen.back() != manager->CurrentRound())
                          roundsSeen.push_back(manager->CurrentRound());
                      return BonusState() == GameState::BonusFinish;
                  },
                  4000),
              0);
    EXPECT_EQ(roundsSeen, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(manager->CurrentBall(), BonusGameManager::kBallsInRound);
    // The eighth round is reported with the card's end, not on its own.
    EXPECT_EQ(heard.Count(BingoNotice::BonusRoundData), 7);
    EXPECT_EQ(finished, 0);

    // The result stays until a touch.
    for (int i = 0; i < 8; ++i) engine::Engine::Tick();
    EXPECT_EQ(BonusState(), GameState::BonusFinish);
    manager->FinishState()->Action(InputAction::Bet);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(manager->isActiveAndEnabled());
    EXPECT_EQ(BonusState(), GameState::BonusIdle);
}

TEST_F(Bonus, AnInterruptedCardResumesAtItsRoundAndOnlyTheRoundsLeftAreRecorded) {
    Heard heard({BingoNotice::BonusRoundData});
    manager->BeginPlayGround(0, 0);
    manager->RecoverToSomeRound(3);
    EXPECT_EQ(BonusState(), GameState::BonusPlay);
    EXPECT_EQ(manager->CurrentRound(), 3);
    EXPECT_FALSE(start->activeSelf()) << "a card resumed in its rounds has nothing to start";
    EXPECT_FALSE(hint->activeSelf());
    ASSERT_GE(TicksUntil([&] { return BonusState() == GameState::BonusFinish; }, 4000), 0);
    EXPECT_EQ(manager->CurrentRound(), 8);
    EXPECT_EQ(heard.Count(BingoNotice::BonusRoundData), 4);  // rounds 4 to 7

    // A record of the card's last round replays that round to the card's result.
    manager->BeginPlayGround(0, 0);
    manager->RecoverToSomeRound(8);
    EXPECT_EQ(manager->CurrentRound(), 7);
    ASSERT_GE(TicksUntil([&] { return BonusState() == GameState::BonusFinish; }, 4000), 0);
    EXPECT_EQ(manager->CurrentRound(), 8);
    EXPECT_EQ(manager->CurrentBall(), BonusGameManager::kBallsInRound);

    // At round 0 it waits for the start again, its hint shown, and its idle count runs from the
    // resume: five seconds, not five after the hint.
    Heard idle({BingoNotice::StartDecreaseGageTable});
    manager->BeginPlayGround(1, 0);
    manager->RecoverToSomeRound(0);
    EXPECT_EQ(BonusState(), GameState::BonusIdle);
    EXPECT_TRUE(hint->activeSelf());
    EXPECT_TRUE(start->activeSelf());
    EXPECT_EQ(TicksUntil([&] { return idle.Count(BingoNotice::StartDecreaseGageTable) == 1; }), 20);
    EXPECT_FALSE(hint->activeSelf());
}

// The round counter names the round being played, from "1" at the card's start; a card without
// a win shows "0" and "-0" money, and the black cover lasts from the start to the result.
TEST_F(Bonus, TheRoundCounterAndWinTextsFollowTheCardFromItsStartToItsResult) {
    const auto texts = [&] {
        return std::vector<std::string>{manager->m_RoundCount->text, manager->m_CurrentWinBoardText->text,
                                        manager->m_CurrentWinMoneyText->text};
    };
    EXPECT_FALSE(splashBlack->activeSelf()) << "hidden as the manager wakes";
    manager->m_ResultPanel = GameObject::Create("Result");
    manager->BeginPlayGround(0, 0);
    EXPECT_EQ(texts(), (std::vector<std::string>{"1", "0", "-0"}));
    EXPECT_TRUE(splashBlack->activeSelf());
    manager->RecoverToSomeRound(3);
    EXPECT_EQ(manager->m_RoundCount->text, "4");
    ASSERT_GE(TicksUntil([&] { return manager->CurrentRound() == 4; }, 4000), 0);
    EXPECT_EQ(manager->m_RoundCount->text, "4") << "the refresh plays the round it was restored at";
    ASSERT_GE(TicksUntil([&] { return manager->CurrentRound() == 5; }, 4000), 0);
    EXPECT_EQ(manager->m_RoundCount->text, "5");
    ASSERT_GE(TicksUntil([&] { return BonusState() == GameState::BonusFinish; }, 4000), 0);
    EXPECT_EQ(texts(), (std::vector<std::string>{"8", "0", "-0"}));
    EXPECT_TRUE(manager->m_ResultPanel->activeSelf());
    EXPECT_FALSE(splashBlack->activeSelf()) << "the result shows uncovered";
}

// The start button takes its click while the hint still shows: only the Play key waits for it.
TEST_F(Bonus, TheStartButtonStartsTheCardWhileItsHintStillShows) {
    manager->BeginPlayGround(2, 100);
    engine::Engine::Tick();
    ASSERT_TRUE(hint->activeSelf());
    manager->OnButtonClick();
    EXPECT_EQ(BonusState(), GameState::BonusPlay);
    EXPECT_FALSE(start->activeSelf());
}

// The pool is made once, as the manager wakes: 35 copies of the template under the pool's object,
// hidden, in three rows of depth, each slot marker taken by the number after its "_"; a marker
// without one is passed over and one whose number names no ball position is reported.
TEST_F(Bonus, ThePoolIsThirtyFiveHiddenCopiesOfTheTemplateAndTheSlotsGoByTheirNumbers) {
    const std::vector<engine::Ref<BonusPlayBall>>& balls = manager->AllBalls();
    ASSERT_EQ(balls.size(), 35u);
    for (size_t i = 0; i < balls.size(); ++i) {
        EXPECT_EQ(balls[i]->gameObject()->name(), "PlayBall_" + std::to_string(i));
        EXPECT_FALSE(balls[i]->gameObject()->activeSelf());
        EXPECT_EQ(balls[i]->transform()->parent()->gameObject()->name(), "BonusBalls");
        const Vector3 home = balls[i]->transform()->localPosition();
        EXPECT_EQ(home, Vector3(-650, 250, i < 12 ? -700.0f : i < 23 ? -632.0f : -564.0f)) << i;
    }
    EXPECT_FALSE(manager->m_BallPrefab->activeSelf()) << "the template hides";

    Errors errors;
    GameObject* root = GameObject::Create("Other");
    root->SetActive(false);
    GameObject* ball = GameObject::Create("PlayBall");
    ball->transform()->SetParent(root->transform());
    ball->AddComponent<BonusPlayBall>();
    GameObject* markers = GameObject::Create("BallSlots");
    for (const char* name : {"Marker", "Slot_35", "Slot_x", "Slot_7"})
        GameObject::Create(name)->transform()->SetParent(markers->transform());
    auto* other = root->AddComponent<BonusGameManager>();
    other->m_BallPrefab = ball;
    other->m_oBallSetRoot = markers;
    root->SetActive(true);
    EXPECT_EQ(errors.lines,
              (std::vector<std::string>{"BonusGameManager: the bonus card (m_CardManager) is not linked",
                                        "BonusGameManager: the slot marker Slot_35 names no ball position 0 to 34",
                                        "BonusGameManager: the slot marker Slot_x names no ball position 0 to 34"}));
    EXPECT_EQ(other->AllBalls().size(), 35u);
    EXPECT_EQ(other->AllBalls()[0]->transform()->parent(), root->transform()) << "beside the template";
}

// A bonus scene without its ball template says so once and still plays its card to its result.
TEST_F(Bonus, ACardWithoutItsBallTemplateStillPlaysItsRoundsToTheResult) {
    Errors errors;
    GameObject* root = GameObject::Create("Bare");
    root->SetActive(false);
    auto* bare = root->AddComponent<BonusGameManager>();
    bare->m_FinishBonusGameCB = [this] { ++finished; };
    root->SetActive(true);
    EXPECT_EQ(errors.lines,
              (std::vector<std::string>{"BonusGameManager: the bonus card (m_CardManager) is not linked",
                                        "BonusGameManager: the bonus scene has no ball template (m_BallPrefab)"}));
    manager->SetEnabled(false);
    bare->BeginPlayGround(1, 0);
    bare->OnButtonClick();
    ASSERT_GE(TicksUntil([&] { return bare->CurrentBonusState() == GameState::BonusFinish; }, 400), 0);
    EXPECT_EQ(bare->CurrentRound(), BonusGameManager::kRounds);
    bare->FinishState()->Action(InputAction::Bet);
    EXPECT_EQ(finished, 1);
}

// One ball on its own, flying through two targets: its first check comes before its call, a check
// that takes the ball holds it until it is let go, a call holds it too, the next ball goes a
// moment after it moves again, and it says when it has arrived on the last target.
class BonusPlayBallFlight : public enginetest::EngineFixture {};

TEST_F(BonusPlayBallFlight, ItIsCheckedCalledLetsTheNextGoAndArrivesInThatOrder) {
    GameObject* object = GameObject::Create("PlayBall");
    object->SetActive(false);
    GameObject* number = GameObject::Create("Number");
    number->transform()->SetParent(object->transform());
    auto* ball = object->AddComponent<BonusPlayBall>();
    ball->m_BallText = number->AddComponent<engine::TextMesh>();
    object->SetActive(true);
    ball->SetBeginPositionZ(-700);
    GameObject* a = GameObject::Create("Via");
    GameObject* b = GameObject::Create("Slot_0");
    a->transform()->SetPosition({0, 100, 0});
    b->transform()->SetPosition({0, 200, 0});
    std::string heard;
    bool takeForExpanding = true;
    ball->SetCallbackFunction([&](BonusPlayBall*) { return heard += 'h', true; },
                              [&](BonusPlayBall*) { return heard += 'r', true; },
                              [&](BonusPlayBall*) { return heard += 'n', true; },
                              [&](BonusPlayBall*) { return heard += 'c', takeForExpanding; });
    ball->SetBallData(0, 0, 61, 2, {a->transform(), b->transform()}, nullptr, nullptr);
    EXPECT_EQ(ball->m_BallText->text, "") << "no ball 61: the face stays";
    ball->SetBallData(0, 0, 23, 2, {a->transform(), b->transform()}, nullptr, nullptr);
    EXPECT_EQ(ball->m_BallText->text, "23");
    ball->PlayBall(true);
    EXPECT_FALSE(number->activeSelf()) << "an expanding ball flies without its number";
    for (int i = 0; i < 8; ++i) engine::Engine::Tick();
    EXPECT_EQ(heard, "c");
    EXPECT_TRUE(ball->IsPlaying());
    EXPECT_FALSE(ball->IsMoving()) << "held for the expanding sequence";
    ball->SwitchViewType(true);
    ball->ResumeBall();
    for (int i = 0; i < 4; ++i) engine::Engine::Tick();
    EXPECT_EQ(heard, "ch");
    EXPECT_TRUE(ball->IsHitting());
    ball->ResumeBall();
    ASSERT_GE(TicksUntil([&] { return !ball->IsPlaying(); }), 0);
    EXPECT_EQ(heard, "chnr");
    EXPECT_LT((ball->transform()->position() - b->transform()->position()).magnitude(), 0.02f);
    EXPECT_TRUE(number->activeSelf());

    // Handed one target after two, it keeps the longer list and flies to the first alone.
    heard.clear();
    takeForExpanding = false;
    ball->ResetBall();
    EXPECT_FALSE(object->activeSelf());
    EXPECT_FLOAT_EQ(ball->transform()->localPosition().z, -700);
    ball->SetBallData(0, 0, 5, 1, {a->transform()}, nullptr, nullptr);
    ball->PlayBall(false);
    ASSERT_GE(TicksUntil([&] { return ball->IsHitting(); }), 0);
    EXPECT_EQ(heard, "ch");
    ball->ResumeBall();
    ASSERT_GE(TicksUntil([&] { return !ball->IsPlaying(); }), 0);
    EXPECT_EQ(heard, "chnr");
    EXPECT_LT((ball->transform()->position() - a->transform()->position()).magnitude(), 0.02f);
}

// A pause asked for by the scene holds the balls and the manager's sound from the end of the
// frame; lifted, the card plays on to its result. The machine lock's pause is not taken while the
// manager rests.
TEST_F(Bonus, APausedCardHoldsItsBallsAndSoundUntilThePauseIsLifted) {
    GameObject* sounds = GameObject::Create("Sounds");
    auto* source = sounds->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    manager->m_AudioSource = source;
    manager->OnMachineLock(true);
    engine::Engine::Tick();
    EXPECT_TRUE(manager->IsPlayingGame());

    manager->BeginPlayGround(2, 100);
    ASSERT_GE(TicksUntil([&] { return !hint->activeSelf(); }), 0);
    manager->OnButtonClick();
    ASSERT_GE(TicksUntil([&] { return manager->CurrentBall() > 3; }), 0);
    source->SetClip(engine::AudioClip::Create("sound", 44100 * 60, 2, 44100));
    source->Play();
    manager->SetPauseGame(true);
    engine::Engine::Tick();
    EXPECT_FALSE(manager->IsPlayingGame());
    EXPECT_FALSE(source->isPlaying());
    EXPECT_NE(manager->Describe().find(", paused"), std::string::npos) << manager->Describe();
    const int32_t round = manager->CurrentRound(), ball = manager->CurrentBall();
    for (int i = 0; i < 40; ++i) engine::Engine::Tick();
    EXPECT_EQ(manager->CurrentRound(), round);
    EXPECT_EQ(manager->CurrentBall(), ball);
    EXPECT_EQ(BonusState(), GameState::BonusPlay);

    manager->SetPauseGame(false);
    engine::Engine::Tick();
    EXPECT_TRUE(manager->IsPlayingGame());
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    ASSERT_GE(TicksUntil([&] { return BonusState() == GameState::BonusFinish; }, 4000), 0);
    EXPECT_EQ(manager->CurrentRound(), BonusGameManager::kRounds);
}
