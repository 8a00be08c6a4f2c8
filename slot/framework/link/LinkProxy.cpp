/*
 * Turns the record of a hold-and-spin feature into the grids, amounts and texts of the round being
 * replayed. SetExtendData has to come first: it stores the record and resets the round, the respin
 * counter and the completion flag. Grid queries then choose the triggering screen or a round's by
 * scene, and Cell reads a missing grid or cell as 0. Codes below kGrand are worth the total bet
 * times their multiple; codes from kGrand up take listed amounts or show a name. Returned grid
 * pointers lead into the stored record, so a new SetExtendData ends their use.
 */
#include "slot/framework/link/LinkProxy.h"

#include "core/extensions/CustomStringExtension.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/link/JackpotSymbolId.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/models/RecoveryProxy.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/state/GameStateProxy.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace Korvane::Slot {

namespace {

constexpr int32_t kReels = LinkRespinGameResult::kReels;
constexpr int32_t kRows = LinkRespinGameResult::kRows;
// The dividing line for a cell code: kGrand and above is a jackpot, below it a plain value, with
// -1 for a cell still free.
constexpr int32_t kGrand = static_cast<int32_t>(JackpotSymbolId::Grand);
constexpr int32_t kMajor = static_cast<int32_t>(JackpotSymbolId::Major);

}  // namespace

std::string JackpotSymbolName(int32_t code) {
    switch (code) {
        case static_cast<int32_t>(JackpotSymbolId::Grand): return "Grand";
        case static_cast<int32_t>(JackpotSymbolId::Major): return "Major";
        case static_cast<int32_t>(JackpotSymbolId::Minor): return "Minor";
        case static_cast<int32_t>(JackpotSymbolId::Mini): return "Mini";
        // GetJackpotForRecoveryMsg relies on this empty text when it has found no jackpot.
        default: return {};
    }
}

void LinkProxy::SetExtendData(LinkRespinGameResult record) {
    extendGameResult = std::move(record);
    currentRound = 0;
    respinChanceForUI = 3;
    // Reads the stored copy because record has been moved from. A record with 0 rounds is complete
    // at once.
    isLinkComplete = extendGameResult->totalRespinRound == 0;
}

bool LinkProxy::InLink() const { return gameStateProxy && gameStateProxy->curScene == GameScene::Link; }

int32_t LinkProxy::SafeRound(int32_t round) const { return round == -1 ? currentRound : round; }

// Without a balance model the bet is 0, so plain amounts become 0 too.
int64_t LinkProxy::TotalBet() const { return balanceProxy ? int64_t{balanceProxy->TotalBet()} : 0; }

LinkProxy::Grid* LinkProxy::GetScreenLockState(int32_t round) {
    if (!extendGameResult) return nullptr;
    // Outside Link the round argument is ignored.
    if (!InLink()) return extendGameResult->initLockScreen ? &*extendGameResult->initLockScreen : nullptr;
    const int32_t at = SafeRound(round);
    auto& rounds = extendGameResult->lockScreen;
    if (!rounds || at < 0 || at >= static_cast<int32_t>(rounds->size())) return nullptr;
    return &(*rounds)[static_cast<size_t>(at)];
}

const LinkProxy::Grid* LinkProxy::GetScreenLockMultiple(int32_t round) const {
    if (!extendGameResult) return nullptr;
    if (!InLink()) return extendGameResult->initScreenMultiple ? &*extendGameResult->initScreenMultiple : nullptr;
    const int32_t at = SafeRound(round);
    const auto& rounds = extendGameResult->screenMultiple;
    if (!rounds || at < 0 || at >= static_cast<int32_t>(rounds->size())) return nullptr;
    return &(*rounds)[static_cast<size_t>(at)];
}

LinkProxy::Grid* LinkProxy::GetScreenLockMultiple(int32_t round) {
    return const_cast<Grid*>(std::as_const(*this).GetScreenLockMultiple(round));
}

const Protocol::LinkDisplayInfo* LinkProxy::GetLinkDisplayInfo() const {
    if (!extendGameResult || !extendGameResult->respinResult) return nullptr;
    const auto& rounds = *extendGameResult->respinResult;
    if (currentRound < 0 || currentRound >= static_cast<int32_t>(rounds.size())) return nullptr;
    return &rounds[static_cast<size_t>(currentRound)];
}

int32_t LinkProxy::Cell(const Grid* grid, int32_t reel, int32_t row) {
    if (!grid || reel < 0 || row < 0 || reel >= static_cast<int32_t>(grid->size())) return 0;
    const auto& rows = (*grid)[static_cast<size_t>(reel)];
    return row < static_cast<int32_t>(rows.size()) ? rows[static_cast<size_t>(row)] : 0;
}

// -1 marks a cell still free; a missing screen counts as not full.
bool LinkProxy::AlreadyFullLock() {
    const Grid* state = GetScreenLockState(-1);
    if (!state) return false;
    for (const auto& reel : *state)
        if (std::find(reel.begin(), reel.end(), -1) != reel.end()) return false;
    return true;
}

// Changes the counter on each call, so call it once per round: from 3, two rounds without a new
// lock leave 1, and a lock then sets 3 again.
bool LinkProxy::hasLockThisRound() {
    const Grid* now = GetScreenLockState(-1);
    // Round 0 is compared with the triggering screen. Asking for currentRound - 1 would pass -1
    // there, which means the current round, and the screen would be compared with itself.
    const Grid* before = nullptr;
    if (extendGameResult)
        before = currentRound == 0 ? (extendGameResult->initLockScreen ? &*extendGameResult->initLockScreen : nullptr)
                                   : GetScreenLockState(currentRound - 1);
    if (now && before && *now != *before) {
        respinChanceForUI = 3;
        return true;
    }
    --respinChanceForUI;
    return false;
}

// Goes through all groups of the record, not just the current round's: Grand wins of 500 and 700
// in two groups give Grand the list 500, 700. The reference is to the shared member, which the
// next call rebuilds.
const engine::OrderedMap<int32_t, std::vector<int64_t>>& LinkProxy::GetThisRoundJPDetail() {
    // Without this a second call would append the same amounts again.
    jpTypeToPoints.Clear();
    if (extendGameResult && extendGameResult->jpSymbolInRound && extendGameResult->jpWinInRound) {
        const auto& codes = *extendGameResult->jpSymbolInRound;
        const auto& wins = *extendGameResult->jpWinInRound;
        // Codes and wins pair by position; the surplus of the longer list is dropped.
        for (size_t i = 0; i < codes.size() && i < wins.size(); ++i)
            for (size_t j = 0; j < codes[i].size() && j < wins[i].size(); ++j)
                if (codes[i][j] >= kGrand) SetJpDetail(codes[i][j], wins[i][j]);
    }
    return jpTypeToPoints;
}

void LinkProxy::SetJpDetail(int32_t type, int64_t point) {
    if (std::vector<int64_t>* points = jpTypeToPoints.Find(type)) {
        points->push_back(point);
        return;
    }
    jpTypeToPoints.Add(type, {point});
}

LinkProxy::Screen<int64_t> LinkProxy::GetLinkResultPoint() {
    Screen<int64_t> points{};
    const auto& detail = GetThisRoundJPDetail();
    engine::OrderedMap<int32_t, size_t> taken;
    const Grid* state = GetScreenLockState(-1);
    const Grid* multiples = GetScreenLockMultiple(-1);
    // The walk order, by reel and then by row, decides who gets which amount: with Grand amounts
    // 500 and 700, the first Grand cell gets 500, the next one 700, and a third stays at 0.
    for (int32_t reel = 0; reel < kReels; ++reel)
        for (int32_t row = 0; row < kRows; ++row) {
            const int32_t code = Cell(state, reel, row);
            int64_t& point = points[static_cast<size_t>(reel)][static_cast<size_t>(row)];
            if (code < kGrand) {
                point = Amount(Cell(multiples, reel, row));
                continue;
            }
            // The n-th cell of a jackpot takes its n-th amount; a cell the record lists no amount for pays none.
            size_t& next = taken[code];
            const std::vector<int64_t>* amounts = detail.Find(code);
            if (amounts && next < amounts->size()) {
                point = (*amounts)[next++];
            } else if (logger) {
                logger->LogError("LinkProxy: no amount of jackpot " + std::to_string(code) + " for reel " +
                                 std::to_string(reel) + ", row " + std::to_string(row));
            }
        }
    return points;
}

// Gives 0 without a record or a level 0 cell; with several, the last win visited is returned.
int64_t LinkProxy::GetGrandWin() const {
    int64_t grand = 0;
    if (extendGameResult)
        extendGameResult->ForEachJackpotCell([&grand](int32_t level, int64_t win) {
            if (level == 0) grand = win;
        });
    return grand;
}

std::string LinkProxy::GetJPText(int32_t code) { return JackpotSymbolName(code); }

std::string LinkProxy::Shorter(int64_t value, bool upper) {
    std::string text = CustomStringExtension::ToShorter(value, true, 2);
    if (upper)
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

LinkProxy::Screen<std::string> LinkProxy::GetOriginalSymbolText() {
    Screen<std::string> texts{};
    const Grid* state = GetScreenLockState(-1);
    const Grid* multiples = GetScreenLockMultiple(-1);
    // A feature multiple of 0 would divide by zero, so it counts as 1. At bet 1000, multiple 5 and
    // feature multiple 2, a cell shows the short form of 2500; the division drops fractions.
    const int64_t divisor = thisRoundFeatureMultiple != 0 ? thisRoundFeatureMultiple : 1;
    for (int32_t reel = 0; reel < kReels; ++reel)
        for (int32_t row = 0; row < kRows; ++row) {
            const int32_t code = Cell(state, reel, row);
            texts[static_cast<size_t>(reel)][static_cast<size_t>(row)] =
                code < kGrand ? Shorter(Amount(Cell(multiples, reel, row)) / divisor, true) : GetJPText(code);
        }
    return texts;
}

// The amounts are not divided here. A jackpot gives -1, a value that makes
// LinkLockSymbolView::SetLinkNum hide its label.
LinkProxy::Screen<int64_t> LinkProxy::GetOriginalSymbolNumber() {
    Screen<int64_t> numbers{};
    const Grid* state = GetScreenLockState(-1);
    const Grid* multiples = GetScreenLockMultiple(-1);
    for (int32_t reel = 0; reel < kReels; ++reel)
        for (int32_t row = 0; row < kRows; ++row)
            numbers[static_cast<size_t>(reel)][static_cast<size_t>(row)] =
                Cell(state, reel, row) >= kGrand ? -1 : Amount(Cell(multiples, reel, row));
    return numbers;
}

// Full digits without shortening or division, unlike GetOriginalSymbolText.
LinkProxy::Screen<std::string> LinkProxy::GetSymbolText() {
    Screen<std::string> texts{};
    const Grid* state = GetScreenLockState(-1);
    const Grid* multiples = GetScreenLockMultiple(-1);
    for (int32_t reel = 0; reel < kReels; ++reel)
        for (int32_t row = 0; row < kRows; ++row) {
            const int32_t code = Cell(state, reel, row);
            texts[static_cast<size_t>(reel)][static_cast<size_t>(row)] =
                code >= kGrand ? GetJPText(code) : std::to_string(Amount(Cell(multiples, reel, row)));
        }
    return texts;
}

std::string LinkProxy::GetSymbolText(int32_t reelIndex, int32_t symbolPos) {
    int32_t reel = reelIndex;
    int32_t row = symbolPos;
    if (InLink()) {
        // In Link each cell is a reel of its own with one position. On the 5 x 3 grid, index 7 is
        // reel 2 (7 % 5), row 1 (7 / 5).
        if (symbolPos != 0 || reelIndex < 0 || reelIndex >= LinkRespinGameResult::kCells) return {};
        reel = reelIndex % kReels;
        row = reelIndex / kReels;
    }
    if (reel < 0 || reel >= kReels || row < 0 || row >= kRows) return {};
    return GetSymbolText()[static_cast<size_t>(reel)][static_cast<size_t>(row)];
}

void LinkProxy::SetInitGameData(const Grid& lockState, const Grid& lockMultiple) {
    std::vector<std::vector<std::string>> texts;
    const std::string hidden = Shorter(Amount(5), false);
    for (size_t reel = 0; reel < lockState.size(); ++reel) {
        const size_t rows = lockState[reel].size();
        // One extra text stands above the visible rows and one below: 3 rows give 5 texts, with
        // row 0 at index 1.
        std::vector<std::string>& reelTexts = texts.emplace_back(rows + 2);
        reelTexts.front() = hidden;
        reelTexts.back() = hidden;
        for (size_t row = 0; row < rows; ++row) {
            const int32_t code = lockState[reel][row];
            const int32_t multiple =
                reel < lockMultiple.size() && row < lockMultiple[reel].size() ? lockMultiple[reel][row] : 0;
            // A code below 1 is no jackpot either, so its text is empty; a plain code with no
            // multiple shows the amount 0.
            reelTexts[row + 1] = code > 9999 || code < 1 ? GetJPText(code) : Shorter(Amount(multiple), true);
        }
    }
    refreshScreenSymbolNumber = std::move(texts);
}

std::vector<std::string> LinkProxy::GetMultipleStripForShowOnReel() const {
    std::vector<std::string> strip;
    if (!extendGameSetting) return strip;
    const auto& values =
        InLink() ? extendGameSetting->respinWheelMultipleOfC2C3 : extendGameSetting->baseWheelMultipleOfC2;
    if (!values) return strip;
    // Values from kGrand up on a strip are jackpot codes, the rest multiples of the total bet.
    for (const int32_t value : *values)
        strip.push_back(value < kGrand ? Shorter(Amount(value), true) : GetJPText(value));
    return strip;
}

// None means no record or no such round; outside Link a record without the list gives an empty one
// instead.
std::optional<std::vector<int32_t>> LinkProxy::GetThisRoundMultipleRNG() const {
    if (!extendGameResult) return std::nullopt;
    if (!InLink()) return extendGameResult->baseWheelMutiple.value_or(std::vector<int32_t>{});
    const auto& rounds = extendGameResult->respinWheelMutiple;
    if (!rounds || currentRound < 0 || currentRound >= static_cast<int32_t>(rounds->size())) return std::nullopt;
    return LinkRespinGameResult::Concat((*rounds)[static_cast<size_t>(currentRound)]);
}

std::string LinkProxy::GetJackpotForRecoveryMsg() const {
    // The local shared pointer keeps the spin model alive while its results are read.
    const std::shared_ptr<SpinProxy> spin = spinProxy.lock();
    if (!spin || !spin->entity || !spin->entity->spinResult || !spin->entity->spinResult->baseGameResult) return {};
    // 0 stands for nothing found. The lower of the two codes is kept, whichever game it came from.
    int32_t kept = 0;
    const auto search = [&kept](const LinkRespinGameResult& record) {
        if (!record.jpSymbolInRound) return;
        for (const auto& group : *record.jpSymbolInRound)
            for (const int32_t code : group)
                if ((code == kGrand || code == kMajor) && (kept == 0 || code < kept)) kept = code;
    };
    const std::optional<LinkRespinGameResult> base =
        LinkRespinGameResult::Read(spin->entity->spinResult->baseGameResult->extendInfoForbaseGameResult);
    if (!base) return {};
    search(*base);
    if (const Protocol::FreeGameResult* free = spin->FreeResult(); free && free->freeGameOneRoundResult)
        for (const auto& round : *free->freeGameOneRoundResult) {
            const std::optional<LinkRespinGameResult> record =
                LinkRespinGameResult::Read(round.extendInfoForFreeGameResult);
            // One unreadable round drops the result, even if an earlier one held a jackpot.
            if (!record) return {};
            search(*record);
        }
    return GetJPText(kept);
}

// LinkPrespinFlowCmd calls this between setting the stops and its broadcasts; a hook that is not
// set is skipped.
void LinkProxy::DoFeatureExtendFunction() {
    if (featureExtendFunction) featureExtendFunction();
}

void LinkProxy::DoFeatureCompleteExtendFunction() {
    if (featureCompleteExtendFunction) featureCompleteExtendFunction();
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::LinkProxy, "Korvane.Slot.LinkProxy") {
    using Korvane::Slot::LinkProxy;
    // Only the injected models are registered; the record, the round state and the hooks are not.
    type.Base<Korvane::IProxy>()
        .Field("gameStateProxy", &LinkProxy::gameStateProxy, {{"inject"}})
        .Field("balanceProxy", &LinkProxy::balanceProxy, {{"inject"}})
        .Field("recoveryProxy", &LinkProxy::recoveryProxy, {{"inject"}})
        .Field("spinProxy", &LinkProxy::spinProxy, {{"inject"}});
}
