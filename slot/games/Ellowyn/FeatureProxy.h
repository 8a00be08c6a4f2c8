#pragma once

#include "engine/runtime/Vector.h"
#include "slot/framework/agent/SlotAgentProxy.h"
#include "slot/framework/bases/IProxy.h"
#include "slot/framework/cascade/CascadeChain.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/protocol/ReplyRecordCache.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/state/GameState.h"
#include "slot/framework/winmodel/ScrollingProxy.h"
#include "slot/framework/winmodel/WinParseData.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/framework/winmodel/WinScrollingSetting.h"
#include "slot/games/Ellowyn/FeatureExtendInfoForBaseGameResult.h"
#include "slot/games/Ellowyn/FeatureExtendInfoForFreeGameResult.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace Korvane::Slot::Ellowyn {

// The round being replayed: its cascade chain, the step in view, its scatters and, in the free
// game, its stage. Each base reply replaces the base record; each free round the free record.
class FeatureProxy : public IProxy {
public:
    using Grid = std::vector<std::vector<int32_t>>;
    using ScrollingSetting = WinScrollingSetting::ScrollingSetting;
    // Symbol ids the game draws: a chain's screen naming another is refused when it is read.
    static constexpr int32_t kSymbolCount = 11;
    static constexpr int32_t kScatterID = 1;
    // Scatters that start the free game.
    static constexpr size_t kTriggerScatters = 3;

    std::shared_ptr<SpinProxy> spinProxy;            // injected
    std::shared_ptr<ReelProxy> reelProxy;            // injected
    std::shared_ptr<WinProxy> winProxy;              // injected
    std::shared_ptr<BalanceProxy> balanceProxy;      // injected
    std::shared_ptr<ScrollingProxy> scrollingProxy;  // injected
    std::shared_ptr<SlotAgentProxy> slotAgentProxy;  // injected
    int32_t cardMultiple = 1;                        // the item card's multiplier of a round's running win
    std::optional<FeatureExtendInfoForBaseGameResult> currentBaseGameRoundInfo;
    std::optional<FeatureExtendInfoForFreeGameResult> currentFreeGameRoundInfo;  // none once a base round is taken
    int32_t nowBonusLevel = 0;
    int32_t nowBonusRemain = 0;  // rounds left in the stage after this one
    int32_t allBonusCount = 0;   // the stage's rounds
    int32_t nextBonusCount = 0;  // the rounds the next stage starts with
    int32_t replaceTimesCount = 0;
    int32_t allReplaceTimes = 0;
    std::vector<std::vector<bool>> screenSymbolHitPos;  // [reel][row] the cells the next clearing takes
    std::deque<engine::Vector2> scatterPosition;        // world positions of the screen's scatters
    std::deque<engine::Vector2> scatterIndex;           // the same cells as (reel, row)
    int32_t scatterID = kScatterID;
    bool needShowScatter = false;
    bool scatterShowed = false;
    Grid nowScreenSymbol;
    Grid nextScreenSymbol;
    Grid lastScreenSymbol;
    std::optional<Protocol::WayGameResult> nextWayGameResult;
    ScrollingSetting curBaseScrollingSetting;
    ScrollingSetting curFreeScrollingSetting;
    engine::Vector2 numberNextStageRoundPos;
    std::shared_ptr<WinScrollingSetting> runtimeBaseWinScrollingSetting;
    std::shared_ptr<WinScrollingSetting> runtimeFreeWinScrollingSetting;

    void SetBaseGameCurrentRoundInfo(std::optional<FeatureExtendInfoForBaseGameResult> info);
    void SetFreeGameCurrentRoundInfo(std::optional<FeatureExtendInfoForFreeGameResult> info);
    void QueueScatterPosition();
    void RecordHitPos();
    WinParseData ParseWinInfoByResult(const std::optional<Protocol::WayGameResult>& wayGameResult,
                                      const Grid& screenSymbol);

    bool HasMatchingSymbol() const { return replaceTimesCount < allReplaceTimes; }
    bool HasMatchingSymbolNextRound() const { return replaceTimesCount + 1 < allReplaceTimes; }
    bool IsBeforeReplaceFeature() const { return replaceTimesCount == 0; }
    void OnReplaceSymbolEnd() { ++replaceTimesCount; }
    bool CanGoNextLevel() const { return currentFreeGameRoundInfo && currentFreeGameRoundInfo->nextStageRound > 0; }
    bool IsOnChangeLevelTurn() const { return nowBonusRemain == allBonusCount; }
    int32_t GetNowBonusLevelPayTimes() const;
    void ResetFeatureProxyParameter();
    // The base round resumed after its free game: its chain played through and its scatters shown,
    // so the flow ends the round rather than replay a step or start the free game again.
    void FinishBaseRound();
    // The rounds collected for the next stage; 0 without a free record.
    int32_t NextStageRound() const { return currentFreeGameRoundInfo ? currentFreeGameRoundInfo->nextStageRound : 0; }

    // Step r of the scene's chain: the running win, the screens and the step's wins.
    void ReplaceWinInfoAndSetNextRoundSymbol(GameScene scene);
    // The wins of the steps the round has cleared: the win model holds those of the step in view
    // only, and none once the step's cells shatter.
    std::vector<WinInfo> EarlierStepWins(GameScene scene) const;
    int64_t GetTotalWin(GameScene scene) const;
    // The entry of `table` for a win multiple; none for a table without entries.
    static ScrollingSetting* GetScrollingSetting(WinScrollingSetting& table, float winMultiple);
    // Saves `targetSetting` and gives it the timing of the step's own tier.
    void SetDummaScrollingDuration(ScrollingSetting& targetSetting, GameScene gameScene);
    static void CopyScrollingSetting(ScrollingSetting& target, const ScrollingSetting& data);
    static void InitialScrollingSettingValue(ScrollingSetting& target);

    // The chain of the round in view of a scene: the base round's, or the free round's elsewhere.
    const CascadeChain& ChainOf(GameScene scene) const { return scene == GameScene::Base ? baseChain_ : freeChain_; }
    // The records of the reply's base round and free rounds, each read once per reply; none, logged,
    // for a record that does not read.
    std::optional<FeatureExtendInfoForBaseGameResult> BaseRecord();
    const std::vector<std::optional<FeatureExtendInfoForFreeGameResult>>& FreeRoundRecords();

    // What the free rounds before round index `resumed` of the reply left on screen, for a free
    // game left in play that comes back there.
    struct ResumedScreen {
        int32_t stage = 1;      // the stage counter, 1 for the first
        int32_t odds = 1;       // the stage's odds
        int32_t collected = 0;  // rounds collected for the next stage
        // The record whose stage change last turned the background; none while in the first stage.
        std::optional<FeatureExtendInfoForFreeGameResult> backgroundChange;
        std::vector<std::vector<bool>> darkened;  // [reel][row]: cells their clearings shattered
        int64_t win = 0;                          // the bar's win, the base round's with them
    };
    ResumedScreen ResumedFrom(int32_t resumed);

    // "cascade: 1 of 3 clearings played, 1,500 won so far" (with the stage's odds in the free
    // game); empty for a round without a chain.
    std::string DescribeState(GameScene scene) const;

private:
    // The chain of a round of `firstScreen`, or an empty one (logged) when it does not fit the screen.
    template <class Result>
    CascadeChain ChainFrom(const std::optional<std::vector<Result>>& list, int64_t std::type_identity_t<Result>::*win);
    void TakeChain(const CascadeChain& chain);
    void TakeCardMultiple();

    CascadeChain baseChain_;
    CascadeChain freeChain_;
    Protocol::ReplyRecordCache<std::optional<FeatureExtendInfoForBaseGameResult>> baseRecords_;
    Protocol::ReplyRecordCache<std::optional<FeatureExtendInfoForFreeGameResult>> freeRecords_;
};

}  // namespace Korvane::Slot::Ellowyn
