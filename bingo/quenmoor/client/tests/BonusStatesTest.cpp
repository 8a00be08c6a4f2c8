/*
 * Drives the bonus idle, description and result states through a state machine and checks when
 * they move on and what they report. A probe component takes the place of the bonus manager, and a
 * bus listener keeps the idle notices in the order they arrive. The fixture hands one machine and
 * one probe to its four states; a test then changes state, runs frames or injects input, and reads
 * the machine, the probe and the listener.
 */
#include "bingo/base/INotification.h"
#include "bingo/base/PBNotificationCenter.h"
#include "bingo/common/client/PBController.h"
#include "bingo/common/client/views/IBonusGameManager.h"
#include "bingo/common/tests/BusListener.h"
#include "bingo/quenmoor/client/BonusDescState.h"
#include "bingo/quenmoor/client/BonusFinishState.h"
#include "bingo/quenmoor/client/BonusIdleState.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tests/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Korvane::Bingo::Client;
using namespace Korvane::Bingo::Quenmoor;
using GS = GameState;

namespace {

// Keeps what the tests read: the big ball states in order and the number of FinishBonusGame calls.
// The other calls do nothing, and CurrentRound stays 0.
class BonusSideProbe : public engine::Behaviour, public IBonusGameManager {
public:
    void BeginPlayGround(int32_t, int32_t) override {}
    void RecoverToSomeRound(int32_t) override {}
    void SwitchBGM(bool) override {}
    int32_t CurrentRound() const override { return 0; }
    void SetBigBallState(eBigBallState state) override { bigBall.push_back(state); }
    void FinishBonusGame() override { ++finished; }

    std::vector<eBigBallState> bigBall;
    int finished = 0;
};

// The idle notices the bonus states post.
class IdleNotices : public bingotest::BusListener {
public:
    IdleNotices() : BusListener({11006, 11007}) {}
    void OnNotify(const Notification& notify) override { codes.push_back(notify.m_iMsgCode); }
    std::vector<int32_t> codes;
};

}  // namespace

ENGINE_TYPE(BonusSideProbe, "Tests.BonusSideProbe") { type.Base<engine::Behaviour>(); }

namespace {

// The bonus side's own machine over the idle, description and result states.
class BonusStates : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The lock is static, so a value left by an earlier test would stop the description's
        // count here; TearDown clears it again for the tests that follow.
        PBController::SetMachineLock(false);
        side = engine::GameObject::Create("BonusGameManager")->AddComponent<BonusSideProbe>();
        Add(std::make_shared<BonusIdleState>(GS::BonusIdle));
        Add(std::make_shared<BonusDescState>(GS::BonusDesc));
        // A plain base state is enough here: the description needs somewhere to move to, and the
        // tests look no further than the arrival.
        Add(std::make_shared<GameStateBase>(GS::BonusPlay));
        Add(std::make_shared<BonusFinishState>(GS::BonusFinish));
        machine.SetInitialState(GS::BonusIdle);
    }
    void TearDown() override {
        PBController::SetMachineLock(false);
        engine::Object::DestroyImmediate(side->gameObject());
        EngineFixture::TearDown();
    }
    void Add(std::shared_ptr<GameStateBase> state) {
        state->SetrefFSM(&machine);
        state->m_cBonusGameManager = side;
        machine.AddState(state->iState(), StateData<GameState>(state->iState(), {}, {}, GS::None, state));
        states.push_back(state);
    }
    // Finds the state object by the machine's current id. The result is null for a state that
    // SetUp did not add, and Frames calls straight through it, so a state that a test can reach
    // has to be added there.
    GameStateBase* Current() const {
        for (const auto& state : states)
            if (state->iState() == machine.CurrentState()) return state.get();
        return nullptr;
    }
    // Frames of 0.25 s, each updating the current state.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::Engine::Tick();
            // Looked up anew each frame, because the update before may have changed the machine's
            // state.
            Current()->UpdateState();
        }
    }

    GameStateBase::Machine machine;
    std::vector<std::shared_ptr<GameStateBase>> states;
    BonusSideProbe* side = nullptr;
};

}  // namespace

TEST_F(BonusStates, AnIdlePlayerGetsOneIdleNoticePerWaitAndLeavingAlwaysEndsTheWait) {
    IdleNotices notices;
    Frames(40);  // ten seconds: one notice, not two
    EXPECT_EQ(notices.codes, std::vector<int32_t>{11007});
    side->RoundStartOnClick.Invoke();  // the round-start button
    EXPECT_EQ(machine.CurrentState(), GS::BonusDesc);
    EXPECT_EQ(notices.codes, (std::vector<int32_t>{11007, 11006}));
    // Back at idle and left at once: the wait ends without a notice.
    machine.ChangeCurrentStateTo(GS::BonusIdle);
    side->RoundStartOnClick.Invoke();
    EXPECT_EQ(notices.codes, (std::vector<int32_t>{11007, 11006, 11006}));
}

TEST_F(BonusStates, TheDescriptionRunsFiveUnlockedSecondsWithGoodLuckAfterThree) {
    machine.ChangeCurrentStateTo(GS::BonusDesc);
    Frames(8);  // two seconds
    // Eight frames count 2 s. The forty locked ones would be 10 s more, enough to end the state,
    // yet count nothing. Six more make 3.5 s, past the good luck at three and short of five;
    // another twenty pass five.
    PBController::SetMachineLock(true);
    Frames(40);  // a lock stops the count
    EXPECT_EQ(machine.CurrentState(), GS::BonusDesc);
    PBController::SetMachineLock(false);
    Frames(6);
    EXPECT_EQ(side->bigBall.back(), eBigBallState::GoodLuck);
    EXPECT_EQ(machine.CurrentState(), GS::BonusDesc);
    Frames(20);
    EXPECT_EQ(machine.CurrentState(), GS::BonusPlay);
}

TEST_F(BonusStates, ATouchOnTheResultPanelEndsTheCardsBonusAndReturnsToIdle) {
    IdleNotices notices;
    machine.ChangeCurrentStateTo(GS::BonusFinish);
    Frames(2);
    EXPECT_EQ(side->finished, 0);
    engine::Input::InjectMouseButton(0, true);
    Current()->UpdateState();
    // The tick puts press and release in different frames, and the state is updated in both so
    // that it can see the whole touch.
    engine::Engine::Tick();
    engine::Input::InjectMouseButton(0, false);  // released this frame
    Current()->UpdateState();
    EXPECT_EQ(side->finished, 1);
    EXPECT_EQ(machine.CurrentState(), GS::BonusIdle);
    EXPECT_EQ(notices.codes.front(), 11006);
}
