#pragma once

// The full JSON library: the proxy holds the extend info as a JSON value.
#include "net/DataStruct/JsonValue.h"
#include "net/DataStruct/RecordJsonFwd.h"
#include "slot/framework/agent/SlotAgentProxy.h"
#include "slot/framework/bases/IProxy.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/protocol/ResponseRecords.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/winmodel/ScrollingProxy.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Korvane::Slot {

class InitProxy;
class RecoveryProxy;

// The spin being shown: the reply of a base spin, stepped round by round through its free game,
// and what the reels and the win presentation read of the round in view.
class SpinProxy : public IProxy {
public:
    using Grid = std::vector<std::vector<int32_t>>;
    using WheelTables = std::optional<std::vector<std::optional<std::vector<Protocol::WheelData>>>>;

    std::shared_ptr<Protocol::SpinResponseEntity> entity;  // the prespin clears it before each request
    std::shared_ptr<GameStateProxy> gameStateProxy;        // injected
    std::weak_ptr<InitProxy> initProxy;                    // injected; it holds this model
    std::shared_ptr<ScrollingProxy> scrollingProxy;        // injected
    std::shared_ptr<BalanceProxy> balanceProxy;            // injected
    std::shared_ptr<SlotAgentProxy> slotAgentProxy;        // injected
    std::weak_ptr<RecoveryProxy> recoveryProxy;            // injected; it holds this model
    bool isAlreadyRespin = false;
    int32_t useTableIndex = 0;
    Grid screenSymbol;             // [reel][row]
    Grid dampingSymbol;            // hidden cells while the reels damp
    Grid strips;                   // own copy of the table in use, one strip per reel
    std::vector<int32_t> rngInfo;  // stop positions of every reel in one list, counted from 1
    int64_t totalWin = 0;
    std::optional<Protocol::LineGameResult> lineGameResult;
    std::optional<Protocol::WayGameResult> wayGameResult;
    std::vector<Protocol::SpecialFeatureResult> specialFeatureResult;
    int64_t beforeAccumulateWinWithoutBaseGameWin = 0;
    int64_t afterAccumulateWinWithoutBaseGameWin = 0;
    int64_t beforeAccumulateWinWithBaseGameWin = 0;
    int64_t afterAccumulateWinWithBaseGameWin = 0;
    std::optional<Protocol::RoundInfo> roundInfo;  // a copy: the free flow may change it
    lobbyrecord::JsonValue extendInfo;
    std::optional<std::vector<Protocol::SpinResponseEntity>> extendRounds;

    int32_t freeResultIndex() const { return _freeResultIndex; }
    void SetfreeResultIndex(int32_t value) { _freeResultIndex = value; }
    bool isMaxTrigger() const;
    bool isNextRoundMaxTrigger() const;

    // Keeps the reply and derives the round in view: in the Free scene each call steps to the next
    // free round, elsewhere the base round; then announces the data.
    void SetData(std::shared_ptr<Protocol::SpinResponseEntity> reply);
    void SetData(Protocol::SpinResponseEntity reply);

    // Takes the base game's strip table `table` from the init reply as the strips in use.
    void SetStripsTable(int32_t table);
    void SetupBaseGameData();
    void SetupFreeGameData();
    void SetupLuckyDrawGameData();
    // The counters a free game left in play shows before it replays its round `index`: those the
    // round before left, with the rounds it added counted in; the first round's, numbered 0, when
    // it was left in its first round.
    void SetupResumedRoundInfo(int32_t index);
    void SetupLinkGameData() {}
    void CheckExtendRounds();
    void CheckHonorRecord();
    void CheckIsSpecialSpin();
    void FillGameToLobbyData();
    void CheckRecoveryMsg();

    // The reply's free game, or none.
    const Protocol::FreeGameResult* FreeResult() const;
    // The screen free round `index` of the reply landed on, [reel][row]; none off the reply.
    Grid FreeRoundScreen(int32_t index) const;
    // A reply's item effect; none when it carries no object.
    static std::optional<EffectBuffData> BuffOf(const lobbyrecord::Json& buff);

private:
    const std::vector<Protocol::FreeGameOneRoundResult>* FreeRounds() const;
    bool IsReplay() const;
    const Protocol::ExecuteSetting* Settings() const;
    void CopyStrips(const WheelTables* tables);
    void ClearRound();
    template <class Round>
    void ShowRound(const Round& round, const WheelTables* tables);

    int32_t _freeResultIndex = -1;
};

}  // namespace Korvane::Slot
