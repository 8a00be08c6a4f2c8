#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace Korvane::Bingo::Halvane {

// The battle's states, through which its views agree on where the battle stands.
enum class EBonusState : int32_t {
    CloseingBonusGame = 0,
    StartBonusGame = 1,
    ShowCurrentBoss = 2,
    StartFight = 3,
    Fighting = 4,
    DefeatBoss = 5,
    LevelUp = 6,
    CompeleteBonusGame = 7,
    SettlementBonus = 8,
    EndBonusGame = 9,
};

const char* BonusStateName(EBonusState state);

// The battle's recorded state and its listeners, told of every change in subscription order on
// the caller's stack. Main thread only.
class BonusState {
public:
    using Handler = std::function<void(EBonusState)>;

    EBonusState CurrentState() const { return m_CurrentState; }
    // Records the state and tells the listeners; a request for the recorded state is refused.
    void DoChangeState(EBonusState newState);
    // Tells the listeners of `state` without recording it (a battle put back by a recovery).
    void Announce(EBonusState state);
    void Subscribe(Handler handler) { OnChangeState.push_back(std::move(handler)); }
    void Clear() { OnChangeState.clear(); }

private:
    std::vector<Handler> OnChangeState;
    EBonusState m_CurrentState = EBonusState::CloseingBonusGame;
};

}  // namespace Korvane::Bingo::Halvane
