#pragma once

#include "bingo/common/math/MathTypes.h"
#include "bingo/common/math/PatternBingoCard.h"
#include "engine/runtime/Decimal.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace BingoMath {

// A card result's extra-ball credit: a value given, or the scored card's own, read from the card
// when asked (as the pattern lists are), since most deals never read it.
class CardCredit {
public:
    CardCredit() = default;
    CardCredit(const engine::Decimal& value) : value_(value) {}
    template <class Card>
    static CardCredit Of(const Card& card) {
        CardCredit credit;
        credit.card_ = &card;
        credit.read_ = [](const void* c) { return static_cast<const Card*>(c)->dExtraBallCredit(); };
        return credit;
    }
    // The same as assigning Of(card), written field by field: a whole credit built on the stack and
    // copied in is stored in halves and read back whole, which stalls the store.
    template <class Card>
    void ReadFrom(const Card& card) {
        value_ = engine::Decimal();
        card_ = &card;
        read_ = [](const void* c) { return static_cast<const Card*>(c)->dExtraBallCredit(); };
    }
    // The same as assigning CardCredit(value), field by field.
    void Set(const engine::Decimal& value) {
        value_ = value;
        card_ = nullptr;
        read_ = nullptr;
    }
    engine::Decimal Value() const { return read_ ? read_(card_) : value_; }

private:
    engine::Decimal value_;
    const void* card_ = nullptr;
    engine::Decimal (*read_)(const void*) = nullptr;
};

// The result of one card, with ExtraWon extra-win entries (the title's count). The pattern lists are the card's own
// lists (the card-result step points them there), so they are read through the card and cleared with it.
template <size_t ExtraWon>
struct udcCardResultT {
    int32_t m_iID = 0;
    uint32_t m_uiWon = 0;
    uint32_t m_uiPossible = 0;
    uint32_t m_uiExtraBallCredit = 0;
    CardCredit dExtraBallCredit;
    BingoType m_iBingoType = BingoType::Normal;
    std::array<uint32_t, ExtraWon> m_ary_uiExtraWon{};
    std::array<bool, 2> m_ary_bBonusGame{};
    uint32_t uiWon = 0;
    std::array<uint32_t, ExtraWon> ary_uiExtraWon{};

    // The card's own won and possible lists (m_vec_iWonPattern and m_vec_iPossiblePattern), read
    // from the card when asked, as a card may write them out only then.
    template <class Card>
    void SetPatternLists(const Card& card) {
        listsCard_ = &card;
        wonOf_ = [](const void* c) -> const std::vector<int32_t>& {
            return static_cast<const Card*>(c)->vec_iWonPatternID();
        };
        possibleOf_ = [](const void* c) -> const std::vector<int32_t>& {
            return static_cast<const Card*>(c)->vec_iPossiblePatternID();
        };
    }
    const std::vector<int32_t>& WonPatterns() const { return listsCard_ ? wonOf_(listsCard_) : Empty(); }
    const std::vector<int32_t>& PossiblePatterns() const { return listsCard_ ? possibleOf_(listsCard_) : Empty(); }

    // uiWon, the credit and the arrays keep their values; the lists are the card's and are
    // emptied by the card's own clear.
    void Clear() {
        m_iID = 0;
        m_uiWon = 0;
        m_uiPossible = 0;
        m_uiExtraBallCredit = 0;
        m_iBingoType = BingoType::Normal;
    }

private:
    const void* listsCard_ = nullptr;
    const std::vector<int32_t>& (*wonOf_)(const void*) = nullptr;
    const std::vector<int32_t>& (*possibleOf_)(const void*) = nullptr;

    static const std::vector<int32_t>& Empty() {
        static const std::vector<int32_t> none;
        return none;
    }
};

}  // namespace BingoMath
