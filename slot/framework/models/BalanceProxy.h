#pragma once

#include "engine/runtime/OrderedMap.h"
#include "slot/framework/agent/GameBridgeProxy.h"
#include "slot/framework/agent/SlotAgentProxy.h"
#include "slot/framework/bases/IProxy.h"
#include "slot/framework/protocol/ResponseRecords.h"
#include "slot/framework/state/GameStateProxy.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Korvane::Slot {

class SpinProxy;

// The game's view of money: the credit is the lobby's, read through the bridge each time and
// reported back on every change; the bet, the line or way option and the win are the game's.
class BalanceProxy : public IProxy {
public:
    std::shared_ptr<GameStateProxy> gameStateProxy;    // injected
    std::shared_ptr<SlotAgentProxy> slotAgentProxy;    // injected
    std::shared_ptr<GameBridgeProxy> gameBridgeProxy;  // injected
    std::weak_ptr<SpinProxy> spinProxy;                // injected; it holds this model
    int32_t denom = 1;                                 // never below 1
    std::vector<Protocol::LineWayInfo> lineWayInfos;
    engine::OrderedMap<int32_t, int32_t> betOptions;  // level -> bet, in ascending order of bet
    int32_t betLevel = -1;
    int32_t lineWayInfoIndex = -1;
    int32_t beforeUsingCardBetLevel = -1;

    // The lobby's credit, or while a recorded spin is replayed the credit it was played from.
    int64_t Credit() const;
    int64_t Cent() const { return Credit(); }
    // Reports the credit to the lobby; during a replay it moves only the replayed credit.
    void SetCent(int64_t value);
    // A replayed spin shows the credit it was recorded with; the player's own stays untouched.
    void ShowReplayCredit(int64_t recorded);
    void EndReplayCredit() { replayCredit_.reset(); }
    int32_t Bet() const { return bet_; }
    const std::optional<Protocol::LineWayInfo>& LineWayInfo() const { return lineWayInfo_; }
    int32_t TotalBet() const;
    // The win over the total bet: the free game's when the game is just back from it, else the
    // round's; and the whole spin's.
    float WinMultiple() const;
    float TotalWinMultiple() const;
    int64_t Win() const { return _win; }
    void SetWin(int64_t value) { _win = value; }

    void SetDenom(int32_t value);
    void SetBetOptions(const engine::OrderedMap<int32_t, int32_t>& options, int32_t level);
    void ChangeBet(int32_t level);
    // Steps through the first m options in bet order, wrapping, where m is the lobby's maximum
    // bet id held to 1 .. the option count.
    void IncreaseBetLevel();
    void DecreaseBetLevel();
    void SetLineWayInfoOption(const std::vector<Protocol::LineWayInfo>& options);
    void ChangeLineWayInfo(int32_t index);
    void UseCardBet(int32_t level);
    void ResumeBetFromCardBet();
    void InitBet() {}
    void TakeWin();
    bool IsCreditEnough();

private:
    void StepBetLevel(int32_t step);
    void Broadcast(const char* name);

    int32_t bet_ = 0;
    std::optional<Protocol::LineWayInfo> lineWayInfo_;
    int64_t _win = 0;
    std::optional<int64_t> replayCredit_;
};

}  // namespace Korvane::Slot
