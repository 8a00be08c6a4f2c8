/*
 * Drives a state machine with states that write to a journal, and pins the order of exits and
 * enters. It also checks which current and previous state remain when a change fails midway or
 * starts another one. Failures reach the tests as log text, not as exceptions, so a log capture
 * lives as long as the fixture.
 */
#include "bingo/base/GenericFiniteStateMachine.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Log.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Orphan is never registered by SetUp, so it serves as a target without an entry.
enum class TestState { None = 0, Init = 1, Idle = 2, RoundStart = 3, Orphan = 9 };

// Records enters and exits into a shared journal; hooks may throw or change state.
class JournalState : public IState {
public:
    JournalState(std::string name, std::vector<std::string>& journal) : name_(std::move(name)), journal_(journal) {}
    void Enter() override {
        journal_.push_back("enter " + name_);
        // The journal is written before the hook runs, so a step whose hook throws is still
        // recorded.
        if (onEnter) onEnter();
    }
    void Exit() override {
        journal_.push_back("exit " + name_);
        if (onExit) onExit();
    }
    void UpdateState() override {}

    std::function<void()> onEnter;
    std::function<void()> onExit;

private:
    std::string name_;
    // Held by reference, so the journal must outlive the state; the fixture declares it before the
    // states and the machine, which are therefore destroyed first.
    std::vector<std::string>& journal_;
};

// The initializer runs for its side effect before the tests start, because the expected log texts
// contain state names, not numbers.
[[maybe_unused]] const bool kTestStateRegistered = [] {
    engine::TypeRegistry::AddEnum("Tests.TestState", typeid(TestState),
                                  {{0, "None"}, {1, "Init"}, {2, "Idle"}, {3, "RoundStart"}, {9, "Orphan"}});
    return true;
}();

class GenericFiniteStateMachineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        for (auto [state, name] :
             {std::pair{TestState::Init, "Init"}, {TestState::Idle, "Idle"}, {TestState::RoundStart, "RoundStart"}}) {
            auto object = std::make_shared<JournalState>(name, journal);
            // The machine's entry shares this object, so a hook set later through the map takes
            // effect inside the machine.
            states[state] = object;
            fsm.AddState(state,
                         StateData<TestState>(state, {TestState::None}, {TestState::Idle}, TestState::None, object));
        }
    }
    void TearDown() override { engine::Log::SetConsoleEnabled(true); }

    engine::LogCapture log;
    std::vector<std::string> journal;
    std::map<TestState, std::shared_ptr<JournalState>> states;
    GenericFiniteStateMachine<TestState> fsm;
};

TEST_F(GenericFiniteStateMachineTest, StartsAndChangesWithExitThenEnter) {
    fsm.SetInitialState(TestState::Orphan);  // unregistered: nothing
    EXPECT_TRUE(journal.empty());
    fsm.SetInitialState(TestState::Init);
    fsm.ChangeCurrentStateTo(TestState::RoundStart);  // not in Init's exits: allowed anyway
    // A change to the current state is not skipped: it exits and enters again, which also makes
    // the previous state equal to the current one.
    fsm.ChangeCurrentStateTo(TestState::RoundStart);  // to itself
    EXPECT_EQ(journal, (std::vector<std::string>{"enter Init", "exit Init", "enter RoundStart", "exit RoundStart",
                                                 "enter RoundStart"}));
    EXPECT_EQ(fsm.CurrentState(), TestState::RoundStart);
    EXPECT_EQ(fsm.PreviousState(), TestState::RoundStart);
    EXPECT_EQ(fsm.States().At(TestState::Idle)->Instance(), states[TestState::Idle]);
}

TEST_F(GenericFiniteStateMachineTest, ADuplicateKeepsTheFirstEntry) {
    auto other = std::make_shared<JournalState>("Other", journal);
    fsm.AddState(TestState::Idle, StateData<TestState>(TestState::Idle, {}, {}, TestState::None, other));
    EXPECT_TRUE(log.Contains("FSM added state:Idle exist!"));
    fsm.SetInitialState(TestState::Idle);
    // The journal shows "Idle" and not "Other", so the second entry did not replace the first.
    EXPECT_EQ(journal, (std::vector<std::string>{"enter Idle"}));
}

TEST_F(GenericFiniteStateMachineTest, FailuresAreLoggedAndStepsDoneStayDone) {
    // The machine starts at None, which has no entry to exit, so the change fails before Idle is
    // entered.
    fsm.ChangeCurrentStateTo(TestState::Idle);  // before the initial state: no entry for None
    EXPECT_EQ(fsm.CurrentState(), TestState::None);
    EXPECT_TRUE(log.Contains("[Error]:excption ChangeCurrent"));
    EXPECT_TRUE(journal.empty());

    fsm.SetInitialState(TestState::Init);
    // Without this, the next log check would be met by the error from the first change.
    log.Clear();
    fsm.ChangeCurrentStateTo(TestState::Orphan);  // no entry: unchanged
    EXPECT_EQ(fsm.CurrentState(), TestState::Init);
    EXPECT_TRUE(log.Contains("excption ChangeCurrent"));

    states[TestState::Idle]->onEnter = [] { throw std::runtime_error("enter broke"); };
    fsm.ChangeCurrentStateTo(TestState::Idle);
    // The current state moves before Enter runs and is not rolled back when Enter throws.
    EXPECT_EQ(fsm.CurrentState(), TestState::Idle);
    EXPECT_TRUE(log.Contains("excption ChangeCurrent enter broke"));

    states[TestState::Idle]->onExit = [] { throw std::runtime_error("exit broke"); };
    fsm.ChangeCurrentStateTo(TestState::RoundStart);
    EXPECT_EQ(fsm.CurrentState(), TestState::Idle);
    // The previous state is recorded even though Exit threw: it already reads Idle, while
    // RoundStart was never entered.
    EXPECT_EQ(fsm.PreviousState(), TestState::Idle);
    EXPECT_TRUE(log.Contains("excption ChangeCurrent exit broke"));
}

TEST_F(GenericFiniteStateMachineTest, ANestedChangeFromEnterWins) {
    fsm.SetInitialState(TestState::Init);
    // The inner change runs while the outer one is still inside Enter. Its result stands, so the
    // outer change must not write the current state after Enter returns.
    states[TestState::Idle]->onEnter = [&] { fsm.ChangeCurrentStateTo(TestState::RoundStart); };
    fsm.ChangeCurrentStateTo(TestState::Idle);
    EXPECT_EQ(fsm.CurrentState(), TestState::RoundStart);
    EXPECT_EQ(fsm.PreviousState(), TestState::Idle);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"enter Init", "exit Init", "enter Idle", "exit Idle", "enter RoundStart"}));
}

TEST_F(GenericFiniteStateMachineTest, ANullInstanceWarnsAndFailsOnEnter) {
    fsm.AddState(TestState::Orphan, StateData<TestState>(TestState::Orphan, {}, {}, TestState::None, nullptr));
    EXPECT_TRUE(log.Contains("State:Orphan instance was null", engine::LogLevel::Warning));
    fsm.SetInitialState(TestState::Init);
    fsm.ChangeCurrentStateTo(TestState::Orphan);
    // The missing object is noticed only when it has to be entered, and by then Orphan is already
    // the current state.
    EXPECT_EQ(fsm.CurrentState(), TestState::Orphan);
    EXPECT_TRUE(log.Contains("excption ChangeCurrent"));
}

}  // namespace
