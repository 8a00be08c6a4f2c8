#pragma once

#include "engine/runtime/OrderedMap.h"
#include "slot/framework/bases/IProxy.h"
#include "slot/framework/link/LinkRespinGameResult.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Korvane::Slot {

class BalanceProxy;
class GameStateProxy;
class RecoveryProxy;
class SpinProxy;

// The hold-and-spin feature's model: the record of the last spin read, the round being replayed,
// the respins left as the counter shows them, and every cell's amount and text. Outside the Link
// scene its queries read the triggering screen, inside it the round's. Queries that need a record
// answer none (or empty) without one; a round index past the record answers none.
class LinkProxy : public IProxy {
public:
    using Grid = LinkRespinGameResult::Grid;
    template <class T>
    using Screen = std::array<std::array<T, LinkRespinGameResult::kRows>, LinkRespinGameResult::kReels>;

    std::shared_ptr<GameStateProxy> gameStateProxy;  // injected
    std::shared_ptr<BalanceProxy> balanceProxy;      // injected
    std::weak_ptr<RecoveryProxy> recoveryProxy;      // injected; it holds the spin model
    std::weak_ptr<SpinProxy> spinProxy;              // injected; it holds the balance model
    engine::OrderedMap<int32_t, std::vector<int64_t>>
        jpTypeToPoints;  // by jackpot code, rebuilt by GetThisRoundJPDetail
    std::optional<LinkExtendGameSetting> extendGameSetting;
    std::optional<LinkRespinGameResult> extendGameResult;             // of the last spin read
    Grid refreshScreenSymbol;                                         // the screen the next scene's reels show
    std::vector<std::vector<std::string>> refreshScreenSymbolNumber;  // per reel, the value texts that go with it
    int64_t linkAndBaseTotalWin = 0;
    int64_t linkAndCurrentFreeWin = 0;
    bool isLinkComplete = false;           // false after a record with rounds was read: a feature is pending or playing
    bool isMiGrand = false;                // the round plays with one cell left free
    int32_t thisRoundFeatureMultiple = 1;  // divides the value texts of locked cells
    int32_t currentRound = 0;
    int32_t respinChanceForUI = 3;
    int32_t currentTakeWinType = 0;                       // the jackpot code being paid out
    std::function<void()> featureExtendFunction;          // a game's hook before each round is announced
    std::function<void()> featureCompleteExtendFunction;  // a game's hook when the feature completes

    void SetExtendData(LinkRespinGameResult record);
    int32_t CurrentRound() const { return currentRound; }
    int32_t TotalRespinRound() const { return extendGameResult ? extendGameResult->totalRespinRound : 0; }
    void AddRound() { ++currentRound; }

    // -1 names the current round. The arrays are the record's own.
    Grid* GetScreenLockState(int32_t round);
    const Grid* GetScreenLockMultiple(int32_t round) const;
    Grid* GetScreenLockMultiple(int32_t round);
    const Protocol::LinkDisplayInfo* GetLinkDisplayInfo() const;
    bool AlreadyFullLock();
    // A round that locked a cell sets the counter back to 3; one without uses a respin.
    bool hasLockThisRound();
    const engine::OrderedMap<int32_t, std::vector<int64_t>>& GetThisRoundJPDetail();
    void SetJpDetail(int32_t type, int64_t point);
    Screen<int64_t> GetLinkResultPoint();
    int64_t GetGrandWin() const;
    int64_t GetLinkTotalWin() const { return extendGameResult ? extendGameResult->extendPlayerWin : 0; }
    static std::string GetJPText(int32_t code);
    Screen<std::string> GetOriginalSymbolText();
    Screen<int64_t> GetOriginalSymbolNumber();
    Screen<std::string> GetSymbolText();
    std::string GetSymbolText(int32_t reelIndex, int32_t symbolPos);
    void SetInitGameData(const Grid& lockState, const Grid& lockMultiple);
    std::vector<std::string> GetMultipleStripForShowOnReel() const;
    std::optional<std::vector<int32_t>> GetThisRoundMultipleRNG() const;
    std::string GetJackpotForRecoveryMsg() const;
    void DoFeatureExtendFunction();
    void DoFeatureCompleteExtendFunction();

private:
    bool InLink() const;
    int32_t SafeRound(int32_t round) const;
    int64_t TotalBet() const;
    // Total bet times a multiple, as a 64-bit product.
    int64_t Amount(int32_t multiple) const { return TotalBet() * int64_t{multiple}; }
    static std::string Shorter(int64_t value, bool upper);
    // The cell of a 5 x 3 grid, or 0 for one it does not have.
    static int32_t Cell(const Grid* grid, int32_t reel, int32_t row);
};

}  // namespace Korvane::Slot
