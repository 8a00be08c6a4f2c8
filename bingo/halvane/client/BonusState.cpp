/*
 * Names the battle's states and passes state changes to the listeners, recording a requested state
 * before anyone is told so that CurrentState() already agrees with what they hear.
 */
#include "bingo/halvane/client/BonusState.h"

#include "bingo/base/PBDebug.h"

namespace Korvane::Bingo::Halvane {

const char* BonusStateName(EBonusState state) {
    switch (state) {
        case EBonusState::CloseingBonusGame: return "CloseingBonusGame";
        case EBonusState::StartBonusGame: return "StartBonusGame";
        case EBonusState::ShowCurrentBoss: return "ShowCurrentBoss";
        case EBonusState::StartFight: return "StartFight";
        case EBonusState::Fighting: return "Fighting";
        case EBonusState::DefeatBoss: return "DefeatBoss";
        case EBonusState::LevelUp: return "LevelUp";
        case EBonusState::CompeleteBonusGame: return "CompeleteBonusGame";
        case EBonusState::SettlementBonus: return "SettlementBonus";
        case EBonusState::EndBonusGame: return "EndBonusGame";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

void BonusState::DoChangeState(EBonusState newState) {
    if (newState == m_CurrentState) {
        PBDebug::LogError("ERROR");
        return;
    }
    m_CurrentState = newState;
    Announce(newState);
}

// Calls nest: when a listener requests another state, all listeners hear that one first, and those
// later in the list then still get the earlier state.
void BonusState::Announce(EBonusState state) {
    // A listener may ask for the next state while it is told: the list is not changed meanwhile.
    for (size_t i = 0; i < OnChangeState.size(); ++i) OnChangeState[i](state);
}

}  // namespace Korvane::Bingo::Halvane
