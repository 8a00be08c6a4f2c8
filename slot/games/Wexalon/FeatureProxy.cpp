/*
 * Keeps the free game's card row and answers questions about wilds from the spin reply.
 * SetCurrentRoundInfo stores the free spin's record, which the lock grids, the current pick and
 * the final cards all read, so it has to run before them. SetPlayerSelectCard turns one slot and
 * notes the pick in the recovery text; ResumeCardRow rebuilds the row from that text and the
 * reply's rounds. GetFinalPlayerCard fills what is left, and ResetProxy turns the row face down
 * again.
 */
#include "slot/games/Wexalon/FeatureProxy.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Random.h"
#include "slot/framework/protocol/ExtendRecord.h"
#include "slot/framework/reels/IndexRange.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace Korvane::Slot::Wexalon {

void FeatureProxy::LogError(const std::string& message) const {
    if (logger) logger->LogError(message);
}

int32_t FeatureProxy::FreeRoundCount() const {
    const Protocol::FreeGameResult* free = spinProxy ? spinProxy->FreeResult() : nullptr;
    return free && free->freeGameOneRoundResult ? static_cast<int32_t>(free->freeGameOneRoundResult->size()) : 0;
}

// Returns a pointer into the reply itself, so a write through it changes the reply although the
// method is const. A round without display info gets an empty one here; null therefore means that
// the round does not exist.
Protocol::DisplayLogicInfo* FeatureProxy::RoundLogic(int32_t index) const {
    if (!spinProxy || !spinProxy->entity || !spinProxy->entity->spinResult ||
        !spinProxy->entity->spinResult->freeGameResult)
        return nullptr;
    auto& rounds = spinProxy->entity->spinResult->freeGameResult->freeGameOneRoundResult;
    if (!rounds || !InRange(*rounds, index)) return nullptr;
    auto& logic = (*rounds)[Index(index)].displayLogicInfo;
    if (!logic) logic.emplace();
    return &*logic;
}

void FeatureProxy::SetCurrentRoundInfo(const FeatureExtendInfoForFreeGameResult& record) {
    // Stored before the early return, since the lock grids and the final cards need the record
    // even when no card is left to pick.
    currentFreeExtendInfo = record;
    if (IsAllSelected() || !spinProxy) return;
    // While a card is face down, this spin's retrigger opens a pick: it never counts as the last
    // trigger, and the next spin's flag waits until the pick board has closed.
    const int32_t i = spinProxy->freeResultIndex();
    Protocol::DisplayLogicInfo* current = RoundLogic(i);
    // The last round has no successor: with 10 rounds, index 9 skips this step and
    // isNextRoundMaxTrigger keeps its value. The next flag is copied before it is cleared, because
    // the reply no longer holds it afterwards.
    if (current && !current->maxTriggerCountFlag && i < FreeRoundCount() - 1) {
        if (Protocol::DisplayLogicInfo* next = RoundLogic(i + 1)) {
            isNextRoundMaxTrigger = next->maxTriggerCountFlag;
            next->maxTriggerCountFlag = false;
        }
    }
    if (current) current->maxTriggerCountFlag = false;
}

// A turned slot may hold 0, so the test is against FACE_DOWN (10) and not against zero.
bool FeatureProxy::IsAllSelected() const {
    return std::none_of(currentSelectedCard.begin(), currentSelectedCard.end(),
                        [](uint8_t card) { return card == FACE_DOWN; });
}

// True when a wild lies on the winning part of some line and the base multiplier is above 1.
// Missing spin or setting data gives false.
bool FeatureProxy::HasBaseWildMulplier() const {
    if (!spinProxy || !spinProxy->lineGameResult || !spinProxy->lineGameResult->lineResult || !initProxy ||
        !initProxy->entity)
        return false;
    const auto& setting = initProxy->entity->executeSetting;
    if (!setting || !setting->baseGameSetting || !setting->baseGameSetting->lineTable) return false;
    const auto& lineTable = *setting->baseGameSetting->lineTable;
    const SpinProxy::Grid& screen = spinProxy->screenSymbol;
    for (const Protocol::LineResult& result : *spinProxy->lineGameResult->lineResult) {
        const WinInfo win = WinLineParse_LeftToRight(WinInfo{}, result);
        // A line the table does not hold has no cells to look at.
        if (!InRange(lineTable, win.lineIndex) || !lineTable[Index(win.lineIndex)]) continue;
        const std::vector<int32_t>& line = *lineTable[Index(win.lineIndex)];
        for (int32_t reel = 0; reel < static_cast<int32_t>(screen.size()); ++reel) {
            // Wins run from the left, so only the first winCombo reels count: a combo of 3 looks
            // at reels 0 to 2, and a wild on reel 3 is ignored.
            if (reel >= win.winCombo || !InRange(line, reel)) break;
            const int32_t row = line[Index(reel)];
            if (InRange(screen[Index(reel)], row) && screen[Index(reel)][Index(row)] == WILD_ID)
                return baseExtendInfo.wildMultiper > 1;
        }
    }
    return false;
}

std::pair<int32_t, int32_t> FeatureProxy::GetFirstWildSymbolPosition() const {
    if (!spinProxy) return {0, 0};
    const SpinProxy::Grid& screen = spinProxy->screenSymbol;
    for (size_t reel = 0; reel < screen.size(); ++reel)
        for (size_t row = 0; row < screen[reel].size(); ++row)
            if (screen[reel][row] == WILD_ID) return {static_cast<int32_t>(reel), static_cast<int32_t>(row)};
    return {0, 0};
}

// The grid has the shape of lockWildPosition: a reel of {0, 2, 1} gives {false, false, true} for
// LOCKED_NOW and {false, true, false} for LOCKED_EARLIER. Outside a free spin it is empty, with no
// reels at all.
FeatureProxy::Grid FeatureProxy::CellsHolding(int32_t value) const {
    Grid grid;
    if (!currentFreeExtendInfo) return grid;
    for (const std::vector<int32_t>& reel : currentFreeExtendInfo->lockWildPosition) {
        std::vector<bool>& cells = grid.emplace_back();
        for (int32_t cell : reel) cells.push_back(cell == value);
    }
    return grid;
}

FeatureProxy::Grid FeatureProxy::CurrentRoundLockWild() const { return CellsHolding(LOCKED_EARLIER); }

FeatureProxy::Grid FeatureProxy::NewLockWild() const { return CellsHolding(LOCKED_NOW); }

bool FeatureProxy::HasNewLockWild() const {
    const Grid grid = NewLockWild();
    return std::any_of(grid.begin(), grid.end(), [](const std::vector<bool>& reel) {
        return std::find(reel.begin(), reel.end(), true) != reel.end();
    });
}

int32_t FeatureProxy::GetNextSelectData() const {
    // hitDataLength already counts this spin's pick, so a length of 3 reads index 2. A length of 0
    // gives -1, the same index as no record.
    const int32_t at = currentFreeExtendInfo ? currentFreeExtendInfo->hitDataLength - 1 : -1;
    if (!currentFreeExtendInfo || !InRange(currentFreeExtendInfo->clientHitData, at)) {
        LogError("The free spin deals no card result at " + std::to_string(at));
        return -1;
    }
    return currentFreeExtendInfo->clientHitData[Index(at)];
}

void FeatureProxy::SetPlayerSelectCard(int32_t index) {
    const int32_t value = GetNextSelectData();
    // Without a dealt card or a valid slot, neither the row nor the recovery text changes, which
    // keeps the two in step.
    if (value < 0 || index < 0 || Index(index) >= currentSelectedCard.size()) return;
    currentSelectedCard[Index(index)] = static_cast<uint8_t>(value);
    if (!recoveryProxy || !spinProxy) return;
    std::string& picks = recoveryProxy->recoveryInfo.extraInfo;
    picks += (picks.empty() ? "" : ",") + std::to_string(spinProxy->freeResultIndex()) + ":" + std::to_string(index);
}

// Starts from a face-down row and replays the noted picks one at a time. A pick that can't be used
// is logged and skipped, and the rest are still replayed.
void FeatureProxy::ResumeCardRow(int32_t resumed) {
    currentSelectedCard = FreshRow();
    if (!recoveryProxy || !spinProxy) return;
    const Protocol::FreeGameResult* free = spinProxy->FreeResult();
    const auto* rounds = free && free->freeGameOneRoundResult ? &*free->freeGameOneRoundResult : nullptr;
    std::istringstream picks(recoveryProxy->recoveryInfo.extraInfo);
    std::string kept;
    for (std::string pick; std::getline(picks, pick, ',');) {
        int32_t round = -1, slot = -1;
        const size_t colon = pick.find(':');
        const char* text = pick.data();
        // Both numbers have to parse, the slot has to lie within the row and the round within the
        // reply, as they index those containers below.
        if (colon == std::string::npos || std::from_chars(text, text + colon, round).ec != std::errc() ||
            std::from_chars(text + colon + 1, text + pick.size(), slot).ec != std::errc() || round < 0 || slot < 0 ||
            Index(slot) >= currentSelectedCard.size() || !rounds || Index(round) >= rounds->size()) {
            LogError("The recovery record's card pick \"" + pick + "\" is no pick of this free game");
            continue;
        }
        // The resumed round picks again: only the rounds before it are kept.
        if (round >= resumed) continue;
        // The text holds only round and slot. The card comes from that round's own record, at the
        // same hitDataLength - 1 that GetNextSelectData used for the pick.
        std::string error;
        const auto record = Protocol::ReadExtendRecord<FeatureExtendInfoForFreeGameResult>(
            (*rounds)[Index(round)].extendInfoForFreeGameResult, error);
        const int32_t at = record ? record->hitDataLength - 1 : -1;
        if (!record || !InRange(record->clientHitData, at)) {
            LogError("Free round " + std::to_string(round + 1) + " deals no card for the pick kept");
            continue;
        }
        currentSelectedCard[Index(slot)] = record->clientHitData[Index(at)];
        kept += (kept.empty() ? "" : ",") + pick;
    }
    // Writing back only the replayed picks keeps a repeated round from being noted twice: resuming
    // at round 6 turns "4:2,6:0" into "4:2", and the new pick is appended to that.
    recoveryProxy->recoveryInfo.extraInfo = kept;
}

// Face-down slots appear as 10: a row with only slot 0 turned, to 3, reads
// "3_10_10_10_10_10_10_10".
std::string FeatureProxy::GetCurrentSelectCardString() const {
    std::string text;
    for (uint8_t card : currentSelectedCard) text += (text.empty() ? "" : "_") + std::to_string(card);
    return text;
}

int32_t FeatureProxy::GetUnselectedCardIndex() const {
    for (size_t slot = 0; slot < currentSelectedCard.size(); ++slot)
        if (currentSelectedCard[slot] == FACE_DOWN) return static_cast<int32_t>(slot);
    return 0;
}

// Walks the row once from a random start and wraps at the end: from slot 6 it tries 6, 7, 0, 1 and
// so on. A full row gives 0, so IsAllSelected has to be asked first to tell the cases apart.
int32_t FeatureProxy::GetUnselectedRandomCardIndex() const {
    const auto size = static_cast<int32_t>(currentSelectedCard.size());
    const int32_t start = engine::Random::Global().Next(0, size);
    for (int32_t k = 0; k < size; ++k) {
        const int32_t slot = (start + k) % size;
        if (currentSelectedCard[Index(slot)] == FACE_DOWN) return slot;
    }
    return 0;
}

const FeatureProxy::CardRow& FeatureProxy::GetFinalPlayerCard() {
    if (!currentFreeExtendInfo) return currentSelectedCard;
    const std::vector<uint8_t>& dealt = currentFreeExtendInfo->clientHitData;
    // The cards before hitDataLength were dealt to picks, so the unpicked ones start there: with a
    // length of 3, five face-down slots take indices 3 to 7. The row itself is changed, so a
    // second call finds nothing left to turn.
    int32_t next = currentFreeExtendInfo->hitDataLength;
    for (uint8_t& slot : currentSelectedCard) {
        if (slot != FACE_DOWN) continue;
        if (!InRange(dealt, next)) {
            LogError("The free game's cards end at " + std::to_string(dealt.size()) + "; the rest stay face down");
            break;
        }
        slot = dealt[Index(next++)];
    }
    return currentSelectedCard;
}

// The base record and the recovery text are left as they are.
void FeatureProxy::ResetProxy() {
    currentSelectedCard = FreshRow();
    currentFreeExtendInfo.reset();
}

// Takes the record's left-to-right fields only; whatever else the passed WinInfo holds is handed
// back unchanged.
WinInfo FeatureProxy::WinLineParse_LeftToRight(WinInfo win, const Protocol::LineResult& lineResult) {
    win.lineIndex = lineResult.lineID;
    win.winCredit = lineResult.lineWin_LR;
    win.winCombo = lineResult.hitWay_LR;
    win.winSymbol = lineResult.hitSymbol_LR;
    return win;
}

}  // namespace Korvane::Slot::Wexalon

// The three proxies are marked for injection, and the methods above test each for null before
// using it.
ENGINE_TYPE(Korvane::Slot::Wexalon::FeatureProxy, "Korvane.Slot.Wexalon.FeatureProxy") {
    using Korvane::Slot::Wexalon::FeatureProxy;
    type.Base<Korvane::IProxy>()
        .Field("spinProxy", &FeatureProxy::spinProxy, {{"inject"}})
        .Field("initProxy", &FeatureProxy::initProxy, {{"inject"}})
        .Field("recoveryProxy", &FeatureProxy::recoveryProxy, {{"inject"}});
}
