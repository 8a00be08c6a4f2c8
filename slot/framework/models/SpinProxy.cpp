/*
 * Turns a spin reply into the fields that the reels and the win presentation read. SetData keeps
 * the reply and chooses a setup by scene and state; the base and free paths meet in ShowRound,
 * which copies one round's strips, screen and results into the members. _freeResultIndex carries
 * the place in the free game from one SetData call to the next, and a completed base setup puts it
 * back to -1. In a prespin the reply also feeds the lobby report held by slotAgentProxy and the
 * recovery message. The shared proxies must be injected before SetData runs, because it uses them
 * without a null test.
 */
#include "slot/framework/models/SpinProxy.h"

#include "app/bridge/GameEvent.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Wrapping.h"
#include "net/DataStruct/RecordMapping.h"
#include "slot/framework/models/InitProxy.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/models/SpinProxyEvent.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Korvane::Slot {

namespace {

using Protocol::FreeGameOneRoundResult;

constexpr const char* kNoSpecialHit = "noSpecialHit";

// A missing reel becomes an empty column, so reel numbers stay in step with the reply: [[1,2],
// null, [3]] gives three columns, the middle one empty.
SpinProxy::Grid GridOf(const std::optional<std::vector<std::optional<std::vector<int32_t>>>>& rows) {
    SpinProxy::Grid grid;
    if (!rows) return grid;
    grid.reserve(rows->size());
    for (const auto& row : *rows) grid.push_back(row.value_or(std::vector<int32_t>{}));
    return grid;
}

// Flattens the rows in order and skips missing ones: [[5], null, [7,8]] gives 5, 7, 8. Unlike
// GridOf, it keeps no gap for a missing row.
std::vector<int32_t> Joined(const std::optional<std::vector<std::optional<std::vector<int32_t>>>>& rows) {
    std::vector<int32_t> joined;
    if (!rows) return joined;
    for (const auto& row : *rows)
        if (row) joined.insert(joined.end(), row->begin(), row->end());
    return joined;
}

// Gives 0 for a non-object, an absent key and a value that is not an integer number, such as "3"
// or 2.5, so callers can read optional members without testing the type first.
int64_t IntMember(const lobbyrecord::Json& object, const char* key) {
    if (!object.is_object() || !object.contains(key)) return 0;
    const lobbyrecord::Json& value = object.at(key);
    return value.is_number_integer() ? value.get<int64_t>() : 0;
}

}  // namespace

std::optional<EffectBuffData> SpinProxy::BuffOf(const lobbyrecord::Json& buff) {
    if (!buff.is_object()) return std::nullopt;
    EffectBuffData data;
    data.itemId = static_cast<int32_t>(IntMember(buff, "itemId"));
    data.times = static_cast<int32_t>(IntMember(buff, "times"));
    // An effect that is present but not an object sets each field below to 0, because IntMember
    // gives 0 for it.
    if (buff.contains("effect")) {
        const lobbyrecord::Json& effect = buff.at("effect");
        data.effect.round = static_cast<int32_t>(IntMember(effect, "round"));
        data.effect.multiple = static_cast<int32_t>(IntMember(effect, "multiple"));
        data.effect.scatter = static_cast<int32_t>(IntMember(effect, "scatter"));
        data.effect.betLevel = static_cast<int32_t>(IntMember(effect, "betLevel"));
        data.effect.itemType = static_cast<int32_t>(IntMember(effect, "itemType"));
        data.effect.UpCharge = IntMember(effect, "UpCharge");
    }
    return data;
}

// The pointer reaches into entity, so it holds only until the reply is replaced; fetch it again
// after SetData.
const Protocol::FreeGameResult* SpinProxy::FreeResult() const {
    if (!entity || !entity->spinResult || !entity->spinResult->freeGameResult) return nullptr;
    return &*entity->spinResult->freeGameResult;
}

const std::vector<FreeGameOneRoundResult>* SpinProxy::FreeRounds() const {
    const Protocol::FreeGameResult* free = FreeResult();
    // Null means that the reply has no list. An empty list still gives a pointer, so a caller that
    // needs a round must also test empty().
    return free && free->freeGameOneRoundResult ? &*free->freeGameOneRoundResult : nullptr;
}

SpinProxy::Grid SpinProxy::FreeRoundScreen(int32_t index) const {
    const auto* rounds = FreeRounds();
    if (!rounds || index < 0 || static_cast<size_t>(index) >= rounds->size()) return {};
    return GridOf((*rounds)[static_cast<size_t>(index)].screenSymbol);
}

bool SpinProxy::IsReplay() const {
    // The recovery proxy is held weakly; once it is gone the spin counts as live, not as a replay.
    const std::shared_ptr<RecoveryProxy> recovery = recoveryProxy.lock();
    return recovery && recovery->isReplay;
}

bool SpinProxy::isMaxTrigger() const {
    const auto* rounds = FreeRounds();
    // The index is -1 until the first free round is set up, so the answer is false before then.
    if (_freeResultIndex < 0 || !rounds || static_cast<size_t>(_freeResultIndex) >= rounds->size()) return false;
    const auto& logic = (*rounds)[static_cast<size_t>(_freeResultIndex)].displayLogicInfo;
    return logic && logic->maxTriggerCountFlag;
}

bool SpinProxy::isNextRoundMaxTrigger() const {
    const auto* rounds = FreeRounds();
    // Widened to 64 bits before the addition, so the largest 32-bit index cannot overflow. From -1
    // the next round is 0, which lets the base spin ask about the first free round.
    const int64_t next = int64_t{_freeResultIndex} + 1;
    if (!rounds || next < 0 || next >= static_cast<int64_t>(rounds->size())) return false;
    const auto& logic = (*rounds)[static_cast<size_t>(next)].displayLogicInfo;
    return logic && logic->maxTriggerCountFlag;
}

void SpinProxy::SetData(Protocol::SpinResponseEntity reply) {
    SetData(std::make_shared<Protocol::SpinResponseEntity>(std::move(reply)));
}

void SpinProxy::SetData(std::shared_ptr<Protocol::SpinResponseEntity> reply) {
    // A null reply is logged but does not end the call: the base and free setups clear the last
    // results, and the announcements below still go out.
    entity = std::move(reply);
    if (!entity && logger) logger->LogError("SetData: no spin reply to show");
    switch (gameStateProxy->curScene) {
        case GameScene::Free: SetupFreeGameData(); break;
        case GameScene::LuckyDraw:
            SetupLuckyDrawGameData();
            CheckHonorRecord();
            break;
        case GameScene::Link: break;
        default:
            // Only the prespin reply feeds the report, the special-spin flag and the recovery
            // message; in another state the base round is just set up again. FillGameToLobbyData
            // comes after the honor and special checks because it broadcasts, and by then the
            // report must hold their values.
            if (gameStateProxy->curState == GameState::Prespin) {
                CheckExtendRounds();
                SetupBaseGameData();
                CheckHonorRecord();
                CheckIsSpecialSpin();
                FillGameToLobbyData();
                CheckRecoveryMsg();
            } else {
                SetupBaseGameData();
            }
            break;
    }
    if (logger) logger->Log("ON_SPIN_DATA_SETUP");
    if (listener) {
        // Both events go out on each call, whatever the scene, and only after the fields have been
        // filled.
        listener->Broadcast(SpinProxyEvent::ON_SPIN_DATA_SETUP);
        listener->Broadcast(SpinProxyEvent::ON_RESPIN_DATA_SETUP);
    }
}

void SpinProxy::CopyStrips(const WheelTables* held) {
    // Cleared before the lookup, so a missing table leaves no strips instead of those of the
    // previous table.
    strips.clear();
    // Stands in for a null pointer, so the single test below covers both "no settings" and "no
    // tables". It must live as long as the reference that may be bound to it.
    const WheelTables none;
    const WheelTables& tables = held ? *held : none;
    if (!tables || useTableIndex < 0 || static_cast<size_t>(useTableIndex) >= tables->size() ||
        !(*tables)[static_cast<size_t>(useTableIndex)]) {
        if (logger) logger->LogError("No strip table " + std::to_string(useTableIndex) + " in the game's settings");
        return;
    }
    for (const Protocol::WheelData& reel : *(*tables)[static_cast<size_t>(useTableIndex)])
        strips.push_back(Protocol::StripSymbols(reel));
}

// The lock taken here ends on return. The pointer therefore relies on the init proxy being held
// elsewhere and on its entity staying in place; use it at once and do not store it.
const Protocol::ExecuteSetting* SpinProxy::Settings() const {
    const std::shared_ptr<InitProxy> init = initProxy.lock();
    return init && init->entity && init->entity->executeSetting ? &*init->entity->executeSetting : nullptr;
}

// What a base round and a free round show alike: the strips of their table, the screen, the
// damping cells, the stops and the results.
template <class Round>
void SpinProxy::ShowRound(const Round& round, const WheelTables* tables) {
    // Must be set before CopyStrips, which reads the table number from this member and not from an
    // argument.
    useTableIndex = round.usedTableIndex;
    CopyStrips(tables);
    screenSymbol = GridOf(round.screenSymbol);
    dampingSymbol = round.displayInfo ? GridOf(round.displayInfo->dampInfo) : Grid{};
    rngInfo = round.displayInfo ? Joined(round.displayInfo->rngInfo) : std::vector<int32_t>{};
    // The optional results are assigned whole, so a round without line or ways wins also removes
    // those of the round before.
    lineGameResult = round.lineGameResult;
    wayGameResult = round.waysGameResult;
    specialFeatureResult = round.specialFeatureResult.value_or(std::vector<Protocol::SpecialFeatureResult>{});
}

// A reply without the round to show leaves no results behind: the win parsers must not pay the
// previous round again.
void SpinProxy::ClearRound() {
    // Only wins and extend info are cleared; the screen, the strips and roundInfo keep their last
    // values.
    lineGameResult.reset();
    wayGameResult.reset();
    specialFeatureResult.clear();
    totalWin = 0;
    extendInfo = lobbyrecord::JsonValue();
}

// Changes the table number and the strips alone; the screen and the results in view stay as they
// are.
void SpinProxy::SetStripsTable(int32_t table) {
    useTableIndex = table;
    const Protocol::ExecuteSetting* setting = Settings();
    CopyStrips(setting && setting->baseGameSetting ? &setting->baseGameSetting->wheelData : nullptr);
}

void SpinProxy::SetupBaseGameData() {
    if (!entity || !entity->spinResult || !entity->spinResult->baseGameResult) {
        if (logger) logger->LogError("SetupBaseGameData: the reply has no base game result");
        ClearRound();
        return;
    }
    const Protocol::BaseGameResult& base = *entity->spinResult->baseGameResult;
    const Protocol::ExecuteSetting* setting = Settings();
    ShowRound(base, setting && setting->baseGameSetting ? &setting->baseGameSetting->wheelData : nullptr);
    // The base round shows the win of the whole spin result, while a free round shows only its own
    // playerWin.
    totalWin = entity->spinResult->playerTotalWin;
    extendInfo = base.extendInfoForbaseGameResult;
    const Protocol::FreeGameResult* free = FreeResult();
    // When the reply brings a free game, its counters are made ready now, at round 0, before the
    // first free round is shown.
    if (free && free->totalRound != 0) SetupLuckyDrawGameData();
    // Puts the step counter before the first round, so the next SetupFreeGameData call lands on
    // round 0.
    _freeResultIndex = -1;
}

// Each call moves one round on. With three rounds the index goes from -1 to 0, 1 and 2, then stays
// at 2. To show round n next, set the index to n - 1 first: SetfreeResultIndex(1) makes the next
// call show round 2.
void SpinProxy::SetupFreeGameData() {
    const auto* rounds = FreeRounds();
    if (!rounds || rounds->empty()) {
        if (logger) logger->LogError("SetupFreeGameData: the reply has no free round");
        ClearRound();
        return;
    }
    // The last round repeats rather than running past the end.
    _freeResultIndex = static_cast<int32_t>(
        std::clamp<int64_t>(int64_t{_freeResultIndex} + 1, 0, static_cast<int64_t>(rounds->size()) - 1));
    const FreeGameOneRoundResult& round = (*rounds)[static_cast<size_t>(_freeResultIndex)];
    roundInfo = round.roundInfo;
    const Protocol::ExecuteSetting* setting = Settings();
    ShowRound(round, setting && setting->freeGameSetting ? &setting->freeGameSetting->wheelData : nullptr);
    totalWin = round.playerWin;
    // Without logic info a default record is used, so the four accumulated wins are overwritten
    // and do not keep the previous round's values.
    const Protocol::DisplayLogicInfo logic = round.displayLogicInfo.value_or(Protocol::DisplayLogicInfo{});
    beforeAccumulateWinWithoutBaseGameWin = logic.beforeAccumulateWinWithoutBaseGameWin;
    afterAccumulateWinWithoutBaseGameWin = logic.afterAccumulateWinWithoutBaseGameWin;
    beforeAccumulateWinWithBaseGameWin = logic.beforeAccumulateWinWithBaseGameWin;
    afterAccumulateWinWithBaseGameWin = logic.afterAccumulateWinWithBaseGameWin;
    extendInfo = round.extendInfoForFreeGameResult;
    if (logger) {
        const Protocol::RoundInfo shown = roundInfo.value_or(Protocol::RoundInfo{});
        logger->LogWarning("RoundInfo : " + std::to_string(shown.roundNumber) + "/" + std::to_string(shown.totalRound) +
                           "/" + std::to_string(shown.addRound));
    }
}

// Takes the first round's counters but numbers them 0, so round 1 of 10 shows as 0 of 10. Without
// a first round or its info, roundInfo is left untouched.
void SpinProxy::SetupLuckyDrawGameData() {
    const auto* rounds = FreeRounds();
    if (!rounds || rounds->empty() || !rounds->front().roundInfo) return;
    roundInfo = rounds->front().roundInfo;
    roundInfo->roundNumber = 0;
}

void SpinProxy::SetupResumedRoundInfo(int32_t index) {
    const auto* rounds = FreeRounds();
    // An index equal to the list's size is allowed, since the round read is the one before it.
    // Zero, negative or larger values fall back to the first round's counters.
    if (!rounds || index <= 0 || static_cast<size_t>(index) > rounds->size()) return SetupLuckyDrawGameData();
    roundInfo = (*rounds)[static_cast<size_t>(index) - 1].roundInfo;
    if (!roundInfo) return;
    // For example, index 3 reads the round at position 2; a total of 10 with 5 added becomes 15.
    // addRound is then zeroed so that the same rounds are not counted twice. The wrapping add
    // avoids undefined behaviour on overflow.
    roundInfo->totalRound = engine::wrapping::Add(roundInfo->totalRound, roundInfo->addRound);
    roundInfo->addRound = 0;
}

// Stamps the reply's overall win on its extend rounds before copying them, so the reply and the
// member carry the same total.
void SpinProxy::CheckExtendRounds() {
    if (!entity || !entity->extendRounds) return;
    for (Protocol::SpinResponseEntity& round : *entity->extendRounds)
        round.allRoundBaseAndFreeGameTotalWin = entity->allRoundBaseAndFreeGameTotalWin;
    extendRounds = entity->extendRounds;
}

// A replay leaves the lobby report alone. For a live spin the multiple is written whatever its
// level, but the sequence only when the scrolling level asks for it; a reply without a sequence
// writes an empty string.
void SpinProxy::CheckHonorRecord() {
    if (IsReplay() || !entity) return;
    const float multiple = balanceProxy->TotalWinMultiple();
    ::GameToLobbyData& report = slotAgentProxy->GameToLobbyData();
    report.winMultiple = multiple;
    const WinScrollingSetting::ScrollingSetting* level = scrollingProxy->GetScrollingSetting(multiple);
    if (level && level->saveToHonorWall) report.saveToHonorWallSeq = entity->gameSeq.value_or(std::string());
}

// A spin is special when the reply has a non-null buff, or when at least one base game feature
// result has hit info other than kNoSpecialHit. An empty result list adds nothing.
void SpinProxy::CheckIsSpecialSpin() {
    if (!entity) return;
    bool special = !entity->buff.is_null();
    if (entity->spinResult && entity->spinResult->baseGameResult &&
        entity->spinResult->baseGameResult->specialFeatureResult) {
        for (const Protocol::SpecialFeatureResult& result : *entity->spinResult->baseGameResult->specialFeatureResult)
            special = special || result.specialHitInfo != kNoSpecialHit;
    }
    slotAgentProxy->GameToLobbyData().isSpecialSpin = special;
}

void SpinProxy::FillGameToLobbyData() {
    if (!entity) return;
    ::GameToLobbyData& report = slotAgentProxy->GameToLobbyData();
    report.expInfo = entity->expInfo;
    // A buff that is not an object gives no value here, though CheckIsSpecialSpin still counts it
    // as special unless it is null.
    report.buff = BuffOf(entity->buff);
    report.useItemResult = entity->useItemResult;
    report.treasureDropData = entity->treasureDropData;
    report.taskChangeInfo = entity->taskChangeInfo;
    // Sent last, so whoever handles the event finds the report already filled.
    slotAgentProxy->BroadcastEvent(GameEvent::ON_SPINRESPONSE_DATAIN, engine::Any(entity));
}

// A replay makes no recovery message, and neither does a spin whose recovery proxy is gone.
void SpinProxy::CheckRecoveryMsg() {
    if (IsReplay()) return;
    if (const std::shared_ptr<RecoveryProxy> recovery = recoveryProxy.lock()) recovery->GenRecoveryMsg();
}

}  // namespace Korvane::Slot

// Registers the type and the members to be injected; a new injected member needs its own line
// here, as the tag is what marks it.
ENGINE_TYPE(Korvane::Slot::SpinProxy, "Korvane.Slot.SpinProxy") {
    using Korvane::Slot::SpinProxy;
    type.Base<Korvane::IProxy>()
        .Field("gameStateProxy", &SpinProxy::gameStateProxy, {{"inject"}})
        .Field("initProxy", &SpinProxy::initProxy, {{"inject"}})
        .Field("scrollingProxy", &SpinProxy::scrollingProxy, {{"inject"}})
        .Field("balanceProxy", &SpinProxy::balanceProxy, {{"inject"}})
        .Field("slotAgentProxy", &SpinProxy::slotAgentProxy, {{"inject"}})
        .Field("recoveryProxy", &SpinProxy::recoveryProxy, {{"inject"}});
}
