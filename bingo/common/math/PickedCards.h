#pragma once

#include "bingo/common/math/MathTypes.h"

#include <cstddef>
#include <cstdint>

namespace BingoMath {

// What every title's math does alike to the cards a play picks (`picks[k]` for card k).
// Before a deal: the picked cards' marks are cleared and their bingo type is back to normal.
template <class Cards, class Picks>
void ClearPickedCards(Cards& cards, const Picks& picks) {
    for (size_t k = 0; k < cards.size(); ++k) {
        if (!picks[k]) continue;
        cards[k].ClearMark();
        cards[k].SetiBingoType(BingoType::Normal);
    }
}

// Card result `id` from the card's scores; the pattern lists point at the card's own.
template <class Card, class Result>
void FillCardScores(int32_t id, const Card& card, Result& result) {
    result.m_iID = id;
    result.uiWon = static_cast<uint32_t>(card.iTotalWon());
    result.m_uiPossible = static_cast<uint32_t>(card.iTotalPossible());
    result.m_iBingoType = card.iBingoType();
    result.SetPatternLists(card);
}

}  // namespace BingoMath
