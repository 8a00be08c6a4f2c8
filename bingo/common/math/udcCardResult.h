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
    static CardCredit Of(const PatternBingoCard& card) {
        CardCredit credit;
        credit.card_ = &card;
        return credit;
    }
    engine::Decimal Value() const { return card_ ? card_->dExtraBallCredit() : value_; }

private:
    engine::Decimal value_;
    const PatternBingoCard* card_ = nullptr;
};

// The result of one card, with ExtraWon extra-win entries (the title's count). The pattern lists are the card's own
// lists (the card-result step points them there), so they are read through the pointers and cleared with the card.
template <size_t ExtraWon>
struct udcCardResultT {
    int32_t m_iID = 0;
    uint32_t m_uiWon = 0;
    uint32_t m_uiPossible = 0;
    uint32_t m_uiExtraBallCredit = 0;
    CardCredit dExtraBallCredit;
    BingoType m_iBingoType = BingoType::Normal;
    std::array<uint32_t, ExtraWon> m_ary_uiExtraWon{};
    const std::vector<int32_t>* m_vec_iWonPattern = nullptr;
    const std::vector<int32_t>* m_vec_iPossiblePattern = nullptr;
    std::array<bool, 2> m_ary_bBonusGame{};
    uint32_t uiWon = 0;
    std::array<uint32_t, ExtraWon> ary_uiExtraWon{};

    const std::vector<int32_t>& WonPatterns() const { return m_vec_iWonPattern ? *m_vec_iWonPattern : Empty(); }
    const std::vector<int32_t>& PossiblePatterns() const {
        return m_vec_iPossiblePattern ? *m_vec_iPossiblePattern : Empty();
    }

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
    static const std::vector<int32_t>& Empty() {
        static const std::vector<int32_t> none;
        return none;
    }
};

}  // namespace BingoMath
