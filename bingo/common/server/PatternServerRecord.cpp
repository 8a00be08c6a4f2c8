/*
 * Turns a round's recovery fields into a keyed record and back. ForEachEntry pairs each key with
 * its field; WriteRecord walks it to box the values, ParseRecord to unbox them by the field's own
 * type. ParseRecord first brings two differently typed entries to the expected types, then checks
 * sizes and ranges, and throws std::invalid_argument rather than return a partly filled result. It
 * hands over the card results still boxed; CardResultsOf unpacks them in a separate call.
 */
#include "bingo/common/server/PatternServerRecord.h"

#include "bingo/base/PacketReader.h"
#include "bingo/base/RecoveryRecord.h"
#include "bingo/common/server/PatternServerDetail.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

namespace Tormelis::pattern_server_detail {

namespace {

// How the reader treats an entry: a record without it is refused, it is taken when present, or it
// is written for the record's readers elsewhere and not read back here.
enum class Entry { Required, Optional, WriteOnly };

// Every entry of the record with its key: the one list that the writer and the reader walk, so
// both agree on each key and on the type its value is boxed as.
template <class Fields, class Visit>
void ForEachEntry(Fields& f, Visit&& visit) {
    using R = RecoveryRecord;
    // The field's type decides how a value is boxed and read, so changing a field's type in
    // RecordFields also changes which records can be read.
    visit(R::Stage, f.stage, Entry::Required);
    visit(R::Cards, f.cards, Entry::Required);
    visit(R::SelectedBalls, f.selected, Entry::Required);
    visit(R::OtherBalls, f.others, Entry::Required);
    visit(R::ExtraBallPositions, f.slots, Entry::Required);
    visit(R::ExtraBallCount, f.extraCount, Entry::Required);
    visit(R::HasWild, f.hasWild, Entry::Required);
    visit(R::WildPosition, f.wildPosition, Entry::Required);
    visit(R::DealtBalls, f.dealt, Entry::Required);
    visit(R::ExtraBallPrice, f.price, Entry::Required);
    visit(R::HasExtraBall, f.offered, Entry::Required);
    visit(R::CardCount, f.cardCount, Entry::Required);
    visit(R::Picks, f.picks, Entry::Required);
    visit(R::Bet, f.bet, Entry::Required);
    visit(R::WildBallNumber, f.wildNumber, Entry::Required);
    visit(R::PossibleCandidate, f.candidate, Entry::Required);
    visit(R::PossibleCardId, f.candidateCard, Entry::Required);
    visit(R::MultiPay, f.multiPay, Entry::Required);
    visit(R::ExtraWonCredit, f.extraWon, Entry::Required);
    visit(R::ExtraBallState, f.extraState, Entry::Required);
    visit(R::CardResults, f.cardResults, Entry::Required);
    visit(R::GameEndNumbers, f.endNumbers, Entry::Required);
    visit(R::GameEndPositions, f.endPositions, Entry::Required);
    visit(R::GameEndOpen, f.endOpen, Entry::Required);
    visit(R::GameEndWild, f.endWild, Entry::Required);
    // An optional entry that is absent leaves the field at its default: an empty list here, 0 for
    // the counts.
    visit(R::Multipliers, f.multipliers, Entry::Optional);
    visit(R::Denom, f.denom, Entry::Required);
    visit(R::Loan, f.loan, Entry::Required);
    visit(R::BonusGames, f.bonusGames, Entry::Optional);
    visit(R::BonusTotalWon, f.bonusTotalWon, Entry::Optional);
    visit(R::DeadBallCount, f.deadBalls, Entry::Optional);
}

// The type must match exactly: an int32_t entry boxed as uint32_t is refused just like a missing
// one, with the key in the message.
template <class T>
T Read(const MessageDictionary& d, uint8_t key) {
    const engine::Any* v = d.Find(key);
    const T* value = v ? v->TryAs<T>() : nullptr;
    if (!value) throw std::invalid_argument("key " + std::to_string(key) + " missing or of another type");
    return *value;
}
// A value that may be missing: kept as it is then. A count may come boxed as any whole number.
template <class T>
void ReadOptional(const MessageDictionary& d, uint8_t key, T& value) {
    // A missing or unreadable number falls back to the value the field already has.
    if constexpr (std::is_same_v<T, int32_t>) {
        value = PacketReader::Int32(d, key).value_or(value);
    } else {
        // A value boxed as another type counts as missing here and raises no error.
        const engine::Any* v = d.Find(key);
        if (const T* found = v ? v->TryAs<T>() : nullptr) value = *found;
    }
}

}  // namespace

RecordFields ParseRecord(const MessageDictionary& record, int32_t maxBet, const TableSizes& sizes) {
    // The next ball's kind comes as its enumeration and the multipliers may come unsigned, as the
    // title writes them; records kept before come as whole numbers and take the same reading.
    using R = RecoveryRecord;
    MessageDictionary copy;
    const MessageDictionary* from = &record;
    // Copies the record on first use and returns that same copy afterwards. The caller's record
    // stays untouched, and one that needs no conversion is not copied.
    const auto widened = [&]() -> MessageDictionary& {
        if (from != &copy) {
            copy = record;
            from = &copy;
        }
        return copy;
    };
    if (const engine::Any* kind = record.Find(R::ReadBack(R::ExtraBallState)))
        if (const auto* state = kind->TryAs<BingoMath::NextExtralType>())
            widened().Set(R::ReadBack(R::ExtraBallState), engine::Any(static_cast<int32_t>(*state)));
    if (const engine::Any* multipliers = record.Find(R::ReadBack(R::Multipliers)))
        if (const auto* values = multipliers->TryAs<std::vector<uint32_t>>())
            widened().Set(R::ReadBack(R::Multipliers),
                          engine::Any(std::vector<int32_t>(values->begin(), values->end())));
    // Bound only after both conversions, since either may have moved `from` to the copy.
    const MessageDictionary& d = *from;
    RecordFields f;
    ForEachEntry(f, [&](uint8_t key, auto& value, Entry entry) {
        using T = std::decay_t<decltype(value)>;
        // Keys in the list are those of the written record; a record being read holds the same
        // values under shifted keys.
        const uint8_t at = RecoveryRecord::ReadBack(key);
        if (entry == Entry::Required)
            value = Read<T>(d, at);
        else if (entry == Entry::Optional)
            ReadOptional(d, at, value);
    });
    if (f.stage < static_cast<int32_t>(RecoverType::None) || f.stage > static_cast<int32_t>(RecoverType::BonusGame))
        throw std::invalid_argument("stage " + std::to_string(f.stage) + " out of range");
    NeedSize(f.cards.size(), static_cast<size_t>(sizes.cardNumbers), "card numbers");
    // The loop further down indexes the first 60 entries directly, so this length check must come
    // before it.
    NeedSize(f.selected.size(), 60, "selected balls");
    NeedSize(f.slots.size(), kPurchaseSlots, "extra-ball positions");
    // Both ends are allowed: 0 before any purchase, 12 when every extra ball is out.
    if (f.extraCount < 0 || f.extraCount > kExtraBalls) throw std::invalid_argument("extra-ball count out of range");
    if (f.deadBalls < 0 || f.deadBalls > 30) throw std::invalid_argument("dead-ball count out of range");
    for (uint32_t n : f.cards)
        if (!IsBall(n, sizes.balls)) throw std::invalid_argument("card number out of range");
    for (size_t i = 0; i < 60; ++i)
        if (!IsBall(f.selected[i], sizes.balls)) throw std::invalid_argument("selected ball out of range");
    // The dealt list ends at its first 0. In {5, 12, 0, 0} just 5 and 12 are checked; an empty
    // list, or one starting with 0, passes.
    for (auto it = f.dealt.begin(); it != std::find(f.dealt.begin(), f.dealt.end(), 0); ++it)
        if (!IsBall(*it, sizes.balls)) throw std::invalid_argument("dealt ball out of range");
    // This list has no required length; whatever it holds must be ball numbers.
    for (uint32_t n : f.others)
        if (!IsBall(n, sizes.balls)) throw std::invalid_argument("unselected ball out of range");
    NeedSize(f.picks.size(), static_cast<size_t>(sizes.cards), "card picks");
    // Picks must cover every card in the set, while the count is held to the most cards one play
    // takes. Casting maxBet keeps the comparison with the bet unsigned.
    if (f.cardCount < 1 || f.cardCount > sizes.cardsInPlay || f.bet < 1 || f.bet > static_cast<uint32_t>(maxBet))
        throw std::invalid_argument("card count or bet out of range");
    for (const auto* list : {&f.endNumbers, &f.endPositions})
        NeedSize(list->size(), TGameEndInfo::kSize, "game-end table");
    // A loop of its own, because these are lists of bool and cannot share an initializer list with
    // the int32_t ones above.
    for (const auto* list : {&f.endOpen, &f.endWild}) NeedSize(list->size(), TGameEndInfo::kSize, "game-end table");
    return f;
}

// Ignores the Entry mark, so optional entries are written too, even at their defaults. The fields
// are moved from and should not be read afterwards.
void WriteRecord(RecordFields&& f, MessageDictionary& record) {
    ForEachEntry(f, [&record](uint8_t key, auto& value, Entry) { record.Set(key, Any(std::move(value))); });
}

// Unpacks the flat list at seven entries per card. Four cards need at least 28 entries; a longer
// list passes and its tail is not read.
std::vector<CardResult> CardResultsOf(const engine::ObjectArray& entries, size_t cards) {
    NeedSize(entries.size(), cards * 7, "card results");
    std::vector<CardResult> results;
    for (size_t k = 0; k < cards; ++k) {
        // Card 2 starts at entry 14: its won mask is at 15 and its bingo type at 19. The first and
        // last entry of each group are not read here.
        const size_t b = k * 7;
        const auto* won = entries[b + 1].TryAs<uint32_t>();
        const auto* possible = entries[b + 2].TryAs<uint32_t>();
        const auto* credit = entries[b + 3].TryAs<engine::Decimal>();
        const auto* extra = entries[b + 4].TryAs<std::vector<uint32_t>>();
        const auto* type = entries[b + 5].TryAs<BingoMath::BingoType>();
        // One entry of an unexpected type rejects the whole list, so callers never get results for
        // only some cards.
        if (!won || !possible || !credit || !extra || !type)
            throw std::invalid_argument("card result entry of another type");
        results.push_back({*won, *possible, *credit, *extra, *type});
    }
    return results;
}

}  // namespace Tormelis::pattern_server_detail
