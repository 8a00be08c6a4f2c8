/*
 * Replays a round's cascade from the server's records, one clearing at a time.
 * SetBaseGameCurrentRoundInfo or SetFreeGameCurrentRoundInfo stores the record, finds the scatters
 * and builds the scene's CascadeChain. ReplaceWinInfoAndSetNextRoundSymbol then publishes step
 * replaceTimesCount to the spin, balance and win proxies, and OnReplaceSymbolEnd moves the count
 * on. The two chains are kept apart, but the count, the screens and cardMultiple are shared, so
 * loading a round of either kind overwrites them. ResumedFrom works out an interrupted free game's
 * screen without replaying it.
 */
#include "slot/games/Ellowyn/FeatureProxy.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/NetFormat.h"
#include "engine/runtime/Wrapping.h"
#include "slot/framework/protocol/ExtendRecord.h"
#include "slot/framework/winmodel/WinCells.h"
#include "slot/games/Ellowyn/FeatureEvent.h"

namespace Korvane::Slot::Ellowyn {

namespace {

// A missing reel becomes an empty column instead of being dropped, so the reels after it keep
// their index. A missing screen gives a grid with no reels.
FeatureProxy::Grid GridOf(const std::optional<std::vector<std::optional<std::vector<int32_t>>>>& screen) {
    FeatureProxy::Grid grid;
    if (!screen) return grid;
    for (const auto& reel : *screen) grid.push_back(reel ? *reel : std::vector<int32_t>());
    return grid;
}

WinInfo WaysWin(const Protocol::WaysResult& result, const FeatureProxy::Grid& screen) {
    WinInfo win;
    win.winCredit = result.symbolWin;
    win.winCombo = result.hitNumber;
    win.winSymbol = result.symbolID;
    AddMarkedCells(win, result.screenHitData, screen, true);
    return win;
}

// Accepts ids 0 to 10, so 11 or -1 refuses the screen. A grid without cells passes.
bool KnownSymbols(const FeatureProxy::Grid& screen) {
    for (const auto& reel : screen)
        for (int32_t id : reel)
            if (id < 0 || id >= FeatureProxy::kSymbolCount) return false;
    return true;
}

}  // namespace

// The type_identity_t keeps `win` out of template deduction, so Result comes from the list alone.
// SetFreeGameCurrentRoundInfo relies on this: it passes a member pointer of OneRoundResult with a
// list of FreeGameOneRoundResult.
template <class Result>
CascadeChain FeatureProxy::ChainFrom(const std::optional<std::vector<Result>>& list,
                                     int64_t std::type_identity_t<Result>::*win) {
    const int64_t firstWin = spinProxy->wayGameResult ? spinProxy->wayGameResult->playerWin : 0;
    std::vector<CascadeChain::Step> steps;
    std::string error;
    // An absent list is an error and gets logged, while a list that is present but empty adds no
    // steps and sets no error here.
    if (!list) error = "has no chain";
    for (size_t k = 0; list && k < list->size() && error.empty(); ++k) {
        const Result& result = (*list)[k];
        CascadeChain::Step& step = steps.emplace_back();
        step.screenSymbol = GridOf(result.screenSymbol);
        if (result.waysGameResult) step.waysGameResult = *result.waysGameResult;
        step.win = result.*win;
        if (!KnownSymbols(step.screenSymbol)) error = "step " + std::to_string(k) + " shows a symbol the game has not";
    }
    std::optional<CascadeChain> chain;
    if (error.empty()) chain = CascadeChain::Make(spinProxy->screenSymbol, firstWin, std::move(steps), error);
    if (chain) return std::move(*chain);
    if (logger) logger->LogError("The round's cascade " + error + "; the round shows its first screen only");
    std::string ignored;
    return *CascadeChain::Make(spinProxy->screenSymbol, firstWin, {}, ignored);
}

void FeatureProxy::TakeChain(const CascadeChain& chain) {
    allReplaceTimes = chain.Length();
    nextWayGameResult = spinProxy->wayGameResult;
    nowScreenSymbol = spinProxy->screenSymbol;
    // With no clearing there is no At(0) to read; nextScreenSymbol and lastScreenSymbol keep their
    // earlier contents and say nothing about this round.
    if (allReplaceTimes == 0) return;
    nextScreenSymbol = chain.At(0).screenSymbol;
    lastScreenSymbol = chain.At(allReplaceTimes - 1).screenSymbol;
}

void FeatureProxy::TakeCardMultiple() {
    cardMultiple = 1;
    if (!spinProxy->entity) return;
    const std::optional<EffectBuffData> buff = SpinProxy::BuffOf(spinProxy->entity->buff);
    // A card of no multiple (0 or less) would wipe the round's win out: it counts as none.
    if (buff && buff->effect.multiple > 0) cardMultiple = buff->effect.multiple;
}

void FeatureProxy::SetBaseGameCurrentRoundInfo(std::optional<FeatureExtendInfoForBaseGameResult> info) {
    currentBaseGameRoundInfo = std::move(info);
    currentFreeGameRoundInfo.reset();
    QueueScatterPosition();
    // A base round with three or more scatters keeps multiple 1; with fewer, the card's multiple
    // applies. The scatters are queued first because the test counts scatterIndex.
    cardMultiple = 1;
    needShowScatter = scatterIndex.size() >= kTriggerScatters;
    if (!needShowScatter) TakeCardMultiple();
    replaceTimesCount = 0;
    RecordHitPos();
    static const std::optional<std::vector<Protocol::BaseGameResult>> kNone;
    baseChain_ = ChainFrom(currentBaseGameRoundInfo ? currentBaseGameRoundInfo->baseGameResultList : kNone,
                           &Protocol::BaseGameResult::baseGameTotalWin);
    TakeChain(baseChain_);
}

void FeatureProxy::SetFreeGameCurrentRoundInfo(std::optional<FeatureExtendInfoForFreeGameResult> info) {
    TakeCardMultiple();
    if (info && info->nextStageRound < 0) {
        if (logger) logger->LogError("The round collects " + std::to_string(info->nextStageRound) + " rounds; none");
        info->nextStageRound = 0;
    }
    currentFreeGameRoundInfo = std::move(info);
    // Sent after the record is stored but before the round counters below are updated, so a
    // listener called at once sees the new record with the old counters.
    if (listener) listener->Broadcast(FeatureEvent::REQUEST_SUB_REMAIN_ROUND);
    QueueScatterPosition();
    needShowScatter = !scatterIndex.empty();
    scatterShowed = false;
    replaceTimesCount = 0;
    const Protocol::RoundInfo round = spinProxy->roundInfo.value_or(Protocol::RoundInfo());
    allBonusCount = round.totalRound;
    nowBonusRemain = round.totalRound - round.roundNumber;
    nextBonusCount = NextStageRound();
    RecordHitPos();
    static const std::optional<std::vector<Protocol::FreeGameOneRoundResult>> kNone;
    freeChain_ = ChainFrom(currentFreeGameRoundInfo ? currentFreeGameRoundInfo->freeGameOneRoundResultList : kNone,
                           &Protocol::OneRoundResult::playerWin);
    TakeChain(freeChain_);
}

void FeatureProxy::FinishBaseRound() {
    // Free rounds overwrite allReplaceTimes with their own chain's length, so it is taken again
    // from the base chain. Setting the count equal to it makes HasMatchingSymbol false.
    allReplaceTimes = baseChain_.Length();
    replaceTimesCount = allReplaceTimes;
    scatterPosition.clear();
    scatterIndex.clear();
    needShowScatter = false;
}

void FeatureProxy::QueueScatterPosition() {
    scatterPosition.clear();
    scatterIndex.clear();
    if (!reelProxy) return;
    const Grid& screen = spinProxy->screenSymbol;
    // Stops at the shorter of the two sizes, as cells and screen come from different proxies. Both
    // queues grow together, so their entries match by position.
    for (size_t reel = 0; reel < reelProxy->allSymbols.size() && reel < screen.size(); ++reel) {
        const auto& cells = reelProxy->allSymbols[reel];
        for (size_t row = 0; row < cells.size() && row < screen[reel].size(); ++row) {
            if (screen[reel][row] != scatterID) continue;
            scatterPosition.push_back(cells[row].position);
            scatterIndex.push_back({static_cast<float>(reel), static_cast<float>(row)});
        }
    }
}

// Reads the wins the win proxy holds at the time of the call, so winParseData has to be set first.
// The grid is shaped like the round's own screen; hits outside it are skipped, and without wins
// every cell stays false.
void FeatureProxy::RecordHitPos() {
    screenSymbolHitPos.clear();
    for (const auto& reel : spinProxy->screenSymbol) screenSymbolHitPos.emplace_back(reel.size(), false);
    if (!winProxy || !winProxy->winParseData) return;
    for (const WinInfo& win : winProxy->winParseData->winInfos)
        for (const WinSymbolInfo& cell : win.winSymbolPos) {
            const auto reel = static_cast<size_t>(cell.positions.x);
            const auto row = static_cast<size_t>(cell.positions.y);
            if (cell.positions.x >= 0 && cell.positions.y >= 0 && reel < screenSymbolHitPos.size() &&
                row < screenSymbolHitPos[reel].size())
                screenSymbolHitPos[reel][row] = true;
        }
}

// Besides parsing, this sets haveWin on the win proxy, so a call for a step without ways wins also
// turns the flag off.
WinParseData FeatureProxy::ParseWinInfoByResult(const std::optional<Protocol::WayGameResult>& wayGameResult,
                                                const Grid& screenSymbol) {
    WinParseData data;
    if (wayGameResult && wayGameResult->waysResult)
        for (const Protocol::WaysResult& result : *wayGameResult->waysResult)
            data.winInfos.push_back(WaysWin(result, screenSymbol));
    if (winProxy) winProxy->haveWin = !data.winInfos.empty();
    return data;
}

int32_t FeatureProxy::GetNowBonusLevelPayTimes() const {
    const float level = static_cast<float>(nowBonusLevel);
    return engine::wrapping::Truncate<int32_t>(level * level);
}

void FeatureProxy::ResetFeatureProxyParameter() {
    nextBonusCount = 0;
    nowBonusRemain = 0;
    nowBonusLevel = 0;
}

// Call it once per step: for r above 0 each call shifts nextScreenSymbol into nowScreenSymbol, so
// a repeat could run a screen ahead. With n = 3 and r = 1, the view and its wins are those of
// At(0), loaded by TakeChain, and At(1) becomes the next screen. At r = 3 the view is At(2) and
// nothing is left to load.
void FeatureProxy::ReplaceWinInfoAndSetNextRoundSymbol(GameScene scene) {
    const CascadeChain& chain = ChainOf(scene);
    const int32_t r = replaceTimesCount;
    const int32_t n = chain.Length();
    const bool free = scene != GameScene::Base;
    const int64_t afterWin = spinProxy->afterAccumulateWinWithBaseGameWin;
    std::optional<Protocol::WayGameResult> ways;
    Grid screen;
    if (r != 0) {
        spinProxy->totalWin = GetTotalWin(scene);
        // The free game's balance gets the accumulated win without cardMultiple, whereas totalWin
        // includes it. In the base game the two are equal.
        balanceProxy->SetWin(free ? engine::wrapping::Sub(afterWin, chain.WinFrom(r)) : spinProxy->totalWin);
        nowScreenSymbol = nextScreenSymbol;
        if (r < n) {
            nextWayGameResult = chain.At(r).waysGameResult;
            nextScreenSymbol = chain.At(r).screenSymbol;
        }
        if (r - 1 < n) ways = chain.At(r - 1).waysGameResult;
        screen = nowScreenSymbol;
    } else {
        spinProxy->totalWin = engine::wrapping::Mul(chain.StepWin(0), int64_t{cardMultiple});
        balanceProxy->SetWin(free ? engine::wrapping::Sub(afterWin, chain.WinFrom(0)) : spinProxy->totalWin);
        ways = spinProxy->wayGameResult;
        screen = spinProxy->screenSymbol;
    }
    winProxy->haveWin = true;
    winProxy->winParseData = ParseWinInfoByResult(ways, screen);
    RecordHitPos();
}

std::vector<WinInfo> FeatureProxy::EarlierStepWins(GameScene scene) const {
    const CascadeChain& chain = ChainOf(scene);
    std::vector<WinInfo> wins;
    // Covers the steps before the one in view: with replaceTimesCount 2 it returns the wins of the
    // round's own screen and of At(0). A chain of n clearings has n + 1 screens, hence the <=
    // against Length().
    for (int32_t step = 0; step < replaceTimesCount && step <= chain.Length(); ++step) {
        // Step 0 shows the round's own screen, step k the chain's screen k - 1.
        const Protocol::WayGameResult* ways = step > 0                   ? &chain.At(step - 1).waysGameResult
                                              : spinProxy->wayGameResult ? &*spinProxy->wayGameResult
                                                                         : nullptr;
        const Grid& screen = step == 0 ? spinProxy->screenSymbol : chain.At(step - 1).screenSymbol;
        if (ways && ways->waysResult)
            for (const Protocol::WaysResult& result : *ways->waysResult) wins.push_back(WaysWin(result, screen));
    }
    return wins;
}

// The base win adds up from the chain's start, while the free win is worked back from the server's
// total after the round by taking off WinFrom for this step. The multiple covers the whole sum:
// 500 at a cardMultiple of 2 gives 1,000.
int64_t FeatureProxy::GetTotalWin(GameScene scene) const {
    const CascadeChain& chain = ChainOf(scene);
    const int64_t win = scene == GameScene::Base ? chain.WinThrough(replaceTimesCount)
                                                 : engine::wrapping::Sub(spinProxy->afterAccumulateWinWithBaseGameWin,
                                                                         chain.WinFrom(replaceTimesCount));
    return engine::wrapping::Mul(win, int64_t{cardMultiple});
}

// Expects entries in rising order of multiple, since it returns the last one that does not exceed
// the win. With 0, 5 and 10, a win of 7 gets the entry for 5. A win below them all gets the first.
// The pointer aims into the table, so resizing its settings can invalidate it.
FeatureProxy::ScrollingSetting* FeatureProxy::GetScrollingSetting(WinScrollingSetting& table, float winMultiple) {
    if (table.settings.empty()) return nullptr;
    for (size_t i = table.settings.size(); i-- > 0;)
        if (table.settings[i].multiple <= winMultiple) return &table.settings[i];
    return &table.settings.front();
}

void FeatureProxy::SetDummaScrollingDuration(ScrollingSetting& targetSetting, GameScene gameScene) {
    const bool base = gameScene == GameScene::Base;
    // Saved before the target changes; a second call before the target is restored would save the
    // altered timing instead.
    CopyScrollingSetting(base ? curBaseScrollingSetting : curFreeScrollingSetting, targetSetting);
    const int64_t stepWin = ChainOf(gameScene).StepWin(replaceTimesCount);
    // Both amounts are whole numbers, so the division below drops the fraction: a step win of 250
    // on a bet of 100 looks up the tier for 2, not 2.5.
    const int64_t totalBet = balanceProxy->TotalBet();
    // No bet to divide by: the step counts as the smallest tier.
    const float multiple = totalBet > 0 ? static_cast<float>(stepWin / totalBet) : 0.0f;
    const ScrollingSetting* tier = scrollingProxy ? scrollingProxy->GetScrollingSetting(multiple) : nullptr;
    if (!tier) return;
    // Copied first: the tier may be the target itself.
    const ScrollingSetting step = *tier;
    targetSetting.emitterType = step.emitterType;
    targetSetting.scrollingSoundName = step.scrollingSoundName;
    if (base) {
        targetSetting.duration = step.duration;
        targetSetting.canPassDuration = step.canPassDuration;
    } else {
        // A duration of 0 is raised to 1 here, and canPassDuration keeps the target's own value.
        targetSetting.duration = step.duration == 0 ? 1 : step.duration;
    }
}

// Leaves out `multiple`, so the target keeps its own threshold and GetScrollingSetting still finds
// it at the same win.
void FeatureProxy::CopyScrollingSetting(ScrollingSetting& target, const ScrollingSetting& data) {
    target.duration = data.duration;
    target.emitterType = data.emitterType;
    target.winEffectType = data.winEffectType;
    target.canPassDuration = data.canPassDuration;
    target.pauseWhenCompleteDuration = data.pauseWhenCompleteDuration;
    target.completeToHideDuration = data.completeToHideDuration;
    target.scrollingStartSoundName = data.scrollingStartSoundName;
    target.scrollingSoundName = data.scrollingSoundName;
    target.scrollingEndSoundName = data.scrollingEndSoundName;
}

void FeatureProxy::InitialScrollingSettingValue(ScrollingSetting& target) {
    target.duration = 1;
    target.emitterType = WinEmitterType::None;
    target.winEffectType = WinScrollType::None;
}

std::optional<FeatureExtendInfoForBaseGameResult> FeatureProxy::BaseRecord() {
    const auto& records = baseRecords_.Of(
        spinProxy->entity, [this](const Protocol::SpinResponseEntity&,
                                  std::vector<std::optional<FeatureExtendInfoForBaseGameResult>>& entries) {
            std::string error;
            entries.push_back(
                Protocol::ReadExtendRecord<FeatureExtendInfoForBaseGameResult>(spinProxy->extendInfo, error));
            if (!entries.back() && logger) logger->LogError("The base round's extendInfo " + error);
        });
    return records.empty() ? std::nullopt : records.front();
}

const std::vector<std::optional<FeatureExtendInfoForFreeGameResult>>& FeatureProxy::FreeRoundRecords() {
    return freeRecords_.FreeRounds(spinProxy->entity, [this](const lobbyrecord::Json& extend) {
        std::string error;
        auto record = Protocol::ReadExtendRecord<FeatureExtendInfoForFreeGameResult>(extend, error);
        if (!record && logger) logger->LogError("A free round's extendInfo " + error);
        return record;
    });
}

namespace {

// Marks the cells `ways` won on in `cells`, growing it to fit.
void MarkWays(const std::optional<Protocol::WayGameResult>& ways, std::vector<std::vector<bool>>& cells) {
    if (!ways || !ways->waysResult) return;
    for (const Protocol::WaysResult& result : *ways->waysResult) {
        if (!result.screenHitData) continue;
        const auto& hits = *result.screenHitData;
        // Only grows and never clears, so marks from successive calls add up and reels of
        // different heights fit.
        if (cells.size() < hits.size()) cells.resize(hits.size());
        for (size_t reel = 0; reel < hits.size(); ++reel) {
            if (!hits[reel]) continue;
            auto& column = cells[reel];
            if (column.size() < hits[reel]->size()) column.resize(hits[reel]->size(), false);
            for (size_t row = 0; row < hits[reel]->size(); ++row)
                if ((*hits[reel])[row]) column[row] = true;
        }
    }
}

}  // namespace

// Walks the records up to and including the round to resume. Earlier rounds supply odds, collected
// rounds and shattered cells; the resumed one is read only for a stage change. With resumed = 2
// and currentStage 0, 0, 1, round 2 differs from round 1: stage becomes 2, backgroundChange is
// round 1's record, odds come from round 2 and collected is 0.
FeatureProxy::ResumedScreen FeatureProxy::ResumedFrom(int32_t resumed) {
    ResumedScreen screen;
    const auto& records = FreeRoundRecords();
    const Protocol::FreeGameResult* free = spinProxy->FreeResult();
    const auto* rounds = free && free->freeGameOneRoundResult ? &*free->freeGameOneRoundResult : nullptr;
    const int32_t played = rounds ? std::min<int32_t>(resumed, static_cast<int32_t>(rounds->size())) : 0;
    const std::optional<FeatureExtendInfoForFreeGameResult>* previous = nullptr;
    for (int32_t index = 0; index <= played && static_cast<size_t>(index) < records.size(); ++index) {
        const auto& record = records[static_cast<size_t>(index)];
        if (!record) continue;
        // A stage ends after its last round: the next round's stage is one further on.
        const bool changed = previous && *previous && (*previous)->currentStage != record->currentStage;
        if (changed) {
            ++screen.stage;
            // Copies the record from before the change, not the new stage's, since that is the one
            // the background view is given.
            screen.backgroundChange = **previous;
        }
        if (index < played) {
            screen.odds = record->odds;
            screen.collected = record->nextStageRound;
            // Each clearing shatters its step's wins: the round's own, then each chain screen's
            // but the last, which ends the chain.
            const auto& chain = record->freeGameOneRoundResultList;
            if (chain && !chain->empty()) {
                MarkWays((*rounds)[static_cast<size_t>(index)].waysGameResult, screen.darkened);
                for (size_t step = 0; step + 1 < chain->size(); ++step)
                    MarkWays((*chain)[step].waysGameResult, screen.darkened);
            }
        } else if (changed) {
            // The stage turned just before the round to resume, so its new odds show already and
            // the count starts again from 0.
            screen.odds = record->odds;
            screen.collected = 0;
        }
        previous = &record;
    }
    // Takes the win from before the resumed round. With all rounds played there is no such round,
    // and the win stays 0.
    if (rounds && played < static_cast<int32_t>(rounds->size())) {
        const auto& logic = (*rounds)[static_cast<size_t>(played)].displayLogicInfo;
        screen.win = logic ? logic->beforeAccumulateWinWithBaseGameWin : 0;
    }
    return screen;
}

std::string FeatureProxy::DescribeState(GameScene scene) const {
    const CascadeChain& chain = ChainOf(scene);
    if (chain.Length() == 0) return std::string();
    // replaceTimesCount is shared by both scenes, so it can exceed this chain's length; the cap
    // avoids text such as "4 of 2 clearings".
    const int32_t played = std::min(replaceTimesCount, chain.Length());
    std::string text = "cascade: " + std::to_string(played) + " of " + std::to_string(chain.Length()) +
                       (chain.Length() == 1 ? " clearing" : " clearings") + " played, " +
                       engine::NetFormat::ToString(GetTotalWin(scene), "N0") + " won so far";
    if (scene != GameScene::Base && currentFreeGameRoundInfo)
        text += " at " + std::to_string(currentFreeGameRoundInfo->odds) + "X";
    return text;
}

}  // namespace Korvane::Slot::Ellowyn

// The compiler checks the member pointers but not the names beside them, so a renamed member needs
// its string changed by hand.
ENGINE_TYPE(Korvane::Slot::Ellowyn::FeatureProxy, "Korvane.Slot.Ellowyn.FeatureProxy") {
    using Korvane::Slot::Ellowyn::FeatureProxy;
    type.Base<Korvane::IProxy>()
        .Field("spinProxy", &FeatureProxy::spinProxy, {{"inject"}})
        .Field("reelProxy", &FeatureProxy::reelProxy, {{"inject"}})
        .Field("winProxy", &FeatureProxy::winProxy, {{"inject"}})
        .Field("balanceProxy", &FeatureProxy::balanceProxy, {{"inject"}})
        .Field("scrollingProxy", &FeatureProxy::scrollingProxy, {{"inject"}})
        .Field("slotAgentProxy", &FeatureProxy::slotAgentProxy, {{"inject"}});
}
