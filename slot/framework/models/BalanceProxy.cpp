/*
 * Keeps the bet, the line or way option and the win, and routes credit reads and writes to the
 * lobby or to a replay's own value. Bet changes funnel through ChangeBet and line changes through
 * ChangeLineWayInfo; both store the new state before they broadcast, so listeners can read it
 * back. Bet options have to be loaded before stepping has an effect. Card bets take the same path
 * and remember the level to return to.
 */
#include "slot/framework/models/BalanceProxy.h"

#include "app/bridge/GameBridge.h"
#include "app/bridge/GameEvent.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Wrapping.h"
#include "slot/framework/models/BalanceProxyEvent.h"
#include "slot/framework/models/SpinProxy.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Korvane::Slot {

void BalanceProxy::Broadcast(const char* name) {
    if (listener) listener->Broadcast(name);
}

int64_t BalanceProxy::Credit() const {
    return replayCredit_ ? *replayCredit_ : GameBridge::Instance()->LobbyCredit()();
}

void BalanceProxy::ShowReplayCredit(int64_t recorded) {
    if (logger) logger->Log("Replay credit :" + std::to_string(recorded));
    replayCredit_ = recorded;
}

void BalanceProxy::SetCent(int64_t value) {
    if (logger) logger->LogWarning("SetCredit(cent) :" + std::to_string(value));
    // While a replay credit is set the change stops here, so the lobby is not told of it.
    if (replayCredit_) {
        replayCredit_ = value;
        return;
    }
    if (gameBridgeProxy)
        gameBridgeProxy->OnGameToLobbyTrigger(SlotGameToLobbyUpdate::ON_CREDIT_CHANGE, {engine::Any(value)});
}

int32_t BalanceProxy::TotalBet() const {
    // Stays 0 until a line or way option is chosen.
    return engine::wrapping::Mul(lineWayInfo_ ? lineWayInfo_->lineWayPayment : 0, bet_);
}

float BalanceProxy::WinMultiple() const {
    const std::shared_ptr<SpinProxy> spin = spinProxy.lock();
    const bool backFromFree = gameStateProxy && gameStateProxy->backFromScene() == GameScene::Free;
    // Just back from the free game the balance's own win is used, not the spin's. A win of 250 on
    // a total bet of 50 gives 5.0.
    const int64_t win = backFromFree ? _win : spin ? spin->totalWin : 0;
    return static_cast<float>(win) / static_cast<float>(TotalBet());
}

float BalanceProxy::TotalWinMultiple() const {
    const std::shared_ptr<SpinProxy> spin = spinProxy.lock();
    const int64_t win = spin && spin->entity && spin->entity->spinResult ? spin->entity->spinResult->playerTotalWin : 0;
    return static_cast<float>(win) / static_cast<float>(TotalBet());
}

void BalanceProxy::SetDenom(int32_t value) {
    denom = std::max(value, 1);
    if (slotAgentProxy) slotAgentProxy->BroadcastEvent(GameEvent::ON_DENOM_CHANGE, engine::Any(denom));
}

void BalanceProxy::SetBetOptions(const engine::OrderedMap<int32_t, int32_t>& options, int32_t level) {
    std::vector<std::pair<int32_t, int32_t>> ordered(options.begin(), options.end());
    // Stable, so options with equal bets keep their incoming order. Levels 3, 1 and 2 with bets
    // 50, 10 and 20 end up as 1, 2, 3, the order StepBetLevel walks.
    std::stable_sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    betOptions.Clear();
    for (const auto& [key, value] : ordered) betOptions.Add(key, value);
    ChangeBet(level);
}

void BalanceProxy::ChangeBet(int32_t level) {
    if (level != betLevel) {
        int32_t chosen = 0;
        if (betOptions.TryGetValue(level, chosen)) {
            betLevel = level;
            bet_ = chosen;
        } else if (betOptions.Count() > 0) {
            // An unknown level falls back to the first option, which SetBetOptions made the
            // smallest bet. With no options at all, level and bet stay as they are.
            const auto& smallest = *betOptions.begin();
            betLevel = smallest.first;
            bet_ = smallest.second;
        }
        Broadcast(BalanceProxyEvent::ON_PLAYER_BET_COMBINATION_CHANGE);
    }
    // Sent even when the level did not change, unlike the combination event above.
    Broadcast(BalanceProxyEvent::ON_BET_CHANGE);
    if (logger) logger->Log("ChangeBet:" + std::to_string(bet_));
}

void BalanceProxy::IncreaseBetLevel() { StepBetLevel(1); }
void BalanceProxy::DecreaseBetLevel() { StepBetLevel(-1); }

void BalanceProxy::StepBetLevel(int32_t step) {
    std::vector<int32_t> keys;
    for (const auto& item : betOptions) keys.push_back(item.first);
    if (keys.empty()) return;
    const int32_t count = static_cast<int32_t>(keys.size());
    int32_t limit = GameBridge::Instance()->GetMaxBetLevel()();
    // No ceiling from the lobby (or one past the options) would make the step divide by zero or
    // leave the list: step over every option instead.
    if (limit <= 0 || limit > count) limit = count;
    const auto found = std::find(keys.begin(), keys.end(), betLevel);
    // An unknown level counts as position -1, so a step up lands on the first option.
    const int32_t position = found == keys.end() ? -1 : static_cast<int32_t>(found - keys.begin());
    // fmod keeps the sign of the dividend, hence the correction below. With a limit of 3, stepping
    // down from position 0 gives -1 and then 2; stepping up from 2 gives 3 and wraps to 0.
    const double wrapped = std::fmod(static_cast<double>(position + step), static_cast<double>(limit));
    const int32_t next = static_cast<int32_t>(wrapped < 0 ? wrapped + limit : wrapped);
    ChangeBet(keys[static_cast<size_t>(next)]);
}

void BalanceProxy::SetLineWayInfoOption(const std::vector<Protocol::LineWayInfo>& options) {
    lineWayInfos = options;
    // Starts on the last option. An empty list passes -1, and ChangeLineWayInfo then changes
    // nothing and only broadcasts.
    ChangeLineWayInfo(static_cast<int32_t>(lineWayInfos.size()) - 1);
}

void BalanceProxy::ChangeLineWayInfo(int32_t index) {
    if (!lineWayInfos.empty()) {
        // With 3 options, an index of 7 becomes 2 and one of -4 becomes 0.
        index = std::clamp(index, 0, static_cast<int32_t>(lineWayInfos.size()) - 1);
        if (index != lineWayInfoIndex) {
            lineWayInfoIndex = index;
            lineWayInfo_ = lineWayInfos[static_cast<size_t>(index)];
            if (slotAgentProxy) slotAgentProxy->GameToLobbyData().gameLineWayPayment = lineWayInfo_->lineWayPayment;
            Broadcast(BalanceProxyEvent::ON_PLAYER_BET_COMBINATION_CHANGE);
        }
    }
    Broadcast(BalanceProxyEvent::ON_LINE_WAY_CHANGE);
}

void BalanceProxy::UseCardBet(int32_t level) {
    // A second card while one is in use keeps the player's own level to return to.
    if (beforeUsingCardBetLevel == -1) beforeUsingCardBetLevel = betLevel;
    ChangeBet(level);
}

void BalanceProxy::ResumeBetFromCardBet() {
    if (beforeUsingCardBetLevel == -1) return;
    // The saved level is cleared before the bet changes, so listeners to that change already find
    // no card bet to resume, and a second call does nothing.
    const int32_t level = std::exchange(beforeUsingCardBetLevel, -1);
    ChangeBet(level);
}

void BalanceProxy::TakeWin() {
    // Converts the win by denom before adding it: with a denom of 5, a win of 40 adds 200. During
    // a replay only the replayed credit grows.
    SetCent(engine::wrapping::Add(Cent(), engine::wrapping::Mul(static_cast<int64_t>(denom), Win())));
    Broadcast(BalanceProxyEvent::ON_TAKE_WIN);
}

bool BalanceProxy::IsCreditEnough() {
    // With a card in use the credit is not compared at all.
    if (slotAgentProxy && slotAgentProxy->IsUsingCard()) return true;
    if (Credit() >= static_cast<int64_t>(TotalBet())) return true;
    if (logger) logger->LogWarning("INSUFFICIENT BALANCE!!");
    Broadcast(BalanceProxyEvent::ON_INSUFFICIENT_BALANCE);
    return false;
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::BalanceProxy, "Korvane.Slot.BalanceProxy") {
    using Korvane::Slot::BalanceProxy;
    type.Base<Korvane::IProxy>()
        .Field("gameStateProxy", &BalanceProxy::gameStateProxy, {{"inject"}})
        .Field("slotAgentProxy", &BalanceProxy::slotAgentProxy, {{"inject"}})
        .Field("gameBridgeProxy", &BalanceProxy::gameBridgeProxy, {{"inject"}})
        .Field("spinProxy", &BalanceProxy::spinProxy, {{"inject"}})
        .Field("denom", &BalanceProxy::denom);
}
