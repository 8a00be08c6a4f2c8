#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

namespace BingoMath {

// A stamp no card's numbers had before: a card takes a new one whenever its numbers change, so
// a table built from the cards knows when it is out of date.
inline uint64_t NextNumbersStamp() {
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

// The cards in play marked from a ball list in one pass over the list, four cards to a group:
// each number looks up, per group, the cell bits it marks on each card (16 bits a card, cell c
// as bit 14 - c) and a one for each card holding it (16 bits a card), so a ball marks four cards
// with an OR and an add. As marking ball by ball: a number held by two cells of a card marks the
// first, numbers outside 1..maxNumber mark nothing, and a ball drawn twice counts twice.
class CardMarkTable {
public:
    static constexpr size_t kCells = 15;
    static constexpr size_t kPerGroup = 4;
    static constexpr size_t kMaxCards = 20;

    void Clear() { cards_ = 0; }
    size_t Cards() const { return cards_; }
    // Appends a card of fifteen numbers; false, and nothing added, past kMaxCards.
    bool Add(const int32_t* numbers, int32_t maxNumber) {
        if (cards_ >= kMaxCards) return false;
        Group& g = groups_[cards_ / kPerGroup];
        const size_t lane = 16 * (cards_ % kPerGroup);
        if (cards_ % kPerGroup == 0) g = Group{};
        for (size_t c = 0; c < kCells; ++c) {
            const int32_t n = numbers[c];
            if (n < 1 || n > maxNumber || n >= static_cast<int32_t>(kNumbers)) continue;
            auto& bits = g.bits[static_cast<size_t>(n)];
            if ((bits >> lane & 0xFFFF) != 0) continue;
            bits |= uint64_t{1} << (lane + 14 - c);
            g.counts[static_cast<size_t>(n)] |= uint64_t{1} << lane;
        }
        ++cards_;
        return true;
    }
    // Appends a card given by the cell each number marks (markCell[n], -1 for none, n below
    // `numbers`); false, and nothing added, past kMaxCards.
    bool AddMarkCells(const int8_t* markCell, size_t numbers) {
        if (cards_ >= kMaxCards) return false;
        Group& g = groups_[cards_ / kPerGroup];
        const size_t lane = 16 * (cards_ % kPerGroup);
        if (cards_ % kPerGroup == 0) g = Group{};
        for (size_t n = 1; n < numbers && n < kNumbers; ++n) {
            const int32_t c = markCell[n];
            if (c < 0 || c >= static_cast<int32_t>(kCells)) continue;
            g.bits[n] |= uint64_t{1} << (lane + 14 - static_cast<size_t>(c));
            g.counts[n] |= uint64_t{1} << lane;
        }
        ++cards_;
        return true;
    }
    // Calls mark(k, code, count) for every card k in the order added: the cells the balls mark
    // and how many balls stand on the card.
    template <class Mark>
    void MarkAll(const int32_t* balls, size_t count, Mark&& mark) const {
        for (size_t first = 0; first < cards_; first += kPerGroup) {
            const Group& g = groups_[first / kPerGroup];
            uint64_t bits = 0;
            std::array<int64_t, kPerGroup> counts{};
            // A lane of the counts holds up to 65535 balls; longer lists are summed in runs.
            for (size_t from = 0; from < count; from += kRun) {
                const size_t to = count - from < kRun ? count : from + kRun;
                uint64_t run = 0;
                for (size_t i = from; i < to; ++i) {
                    const auto n = static_cast<uint32_t>(balls[i]);
                    const size_t at = n < kNumbers ? n : 0;
                    bits |= g.bits[at];
                    run += g.counts[at];
                }
                for (size_t j = 0; j < kPerGroup; ++j) counts[j] += static_cast<int64_t>(run >> (16 * j) & 0xFFFF);
            }
            for (size_t j = 0; j < kPerGroup && first + j < cards_; ++j)
                mark(first + j, static_cast<int32_t>(bits >> (16 * j) & 0x7FFF), counts[j]);
        }
    }

private:
    // Numbers 0..127 are looked up; 0 and the others mark nothing.
    static constexpr size_t kNumbers = 128;
    static constexpr size_t kRun = 65535;
    struct Group {
        std::array<uint64_t, kNumbers> bits{}, counts{};
    };
    std::array<Group, kMaxCards / kPerGroup> groups_{};
    size_t cards_ = 0;
};

// The mark table of a title's cards in play, rebuilt only when the cards in play or their numbers
// have changed since it was built, with the card of each of its entries.
class CardsInPlayMarks {
public:
    // cards[i] is card i (NumbersStamp(), and MarkCellOfNumbers() or ary_iCardNumber()); inPlay(i)
    // says whether it plays.
    template <class Cards, class InPlay>
    const CardMarkTable& Of(const Cards& cards, InPlay&& inPlay, int32_t maxNumber) {
        const size_t count = cards.size() < CardMarkTable::kMaxCards ? cards.size() : CardMarkTable::kMaxCards;
        bool same = true;
        for (size_t i = 0; i < count; ++i) {
            const uint64_t stamp = inPlay(static_cast<int32_t>(i)) ? cards[i].NumbersStamp() : 0;
            same = same && stamps_[i] == stamp;
            stamps_[i] = stamp;
        }
        if (same) return table_;
        table_.Clear();
        for (size_t i = 0; i < count; ++i) {
            if (!inPlay(static_cast<int32_t>(i))) continue;
            cardOf_[table_.Cards()] = i;
            if constexpr (requires { cards[i].MarkCellOfNumbers(); })
                table_.AddMarkCells(cards[i].MarkCellOfNumbers().data(), cards[i].MarkCellOfNumbers().size());
            else
                table_.Add(cards[i].ary_iCardNumber().data(), maxNumber);
        }
        return table_;
    }
    // The card of entry k of the table last built.
    size_t CardOf(size_t k) const { return cardOf_[k]; }

private:
    CardMarkTable table_;
    // The numbers stamp of each card when the table was built, 0 for a card not in play.
    std::array<uint64_t, CardMarkTable::kMaxCards> stamps_{};
    std::array<size_t, CardMarkTable::kMaxCards> cardOf_{};
};

}  // namespace BingoMath
