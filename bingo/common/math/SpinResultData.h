#pragma once

#include "bingo/common/math/ExactPrice.h"
#include "bingo/common/math/MathTypes.h"
#include "bingo/common/math/udcCardResult.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace BingoMath {

// The play record of one math object, reused for every round. Money in hundredths of a credit.
// ExtraWon: how many extra-win entries a card result holds; Cards: the cards of the title's set.
template <size_t ExtraWon, size_t Cards = 4>
class SpinResultDataT {
public:
    using CardResult = udcCardResultT<ExtraWon>;

    static constexpr size_t kCards = Cards;
    static_assert(Cards <= 32, "the written card results are kept as bits of one word");

    SpinResultDataT() {
        m_vec_TriggerBonusCardIDs.reserve(Cards);
        vec_iDealingBall.reserve(42);
    }

    std::array<bool, Cards> arr_bPickCard{};
    std::vector<int32_t> m_vec_TriggerBonusCardIDs;
    int32_t CardAmount = 0;
    int32_t WildBallNumber = 0;
    int32_t PossibleCandidate = 0;
    int32_t PossibleCardID = 0;
    uint32_t uiMultiPay = 0;
    uint32_t Bet = 0;
    uint32_t uiExtraballCredit = 0;
    std::array<uint32_t, Cards> ary_uiExtraWonCredit{};
    std::vector<int32_t> vec_iDealingBall;
    bool HasWild = false;
    bool HasExtraBall = false;
    std::array<bool, Cards> ary_PickCards{};
    bool HasBonusGame = false;
    NextExtralType ExtraBallState = NextExtralType::Normal;
    std::array<CardResult, Cards> ary_clsCardResult{};

    // The price before rounding, hundredths of a credit.
    double dExtraballCreditTrue() const {
        if (creditTrueWhole_) {
            creditTrue_ = creditTrueWhole_->ToDouble() * 100;
            creditTrueWhole_.reset();
        }
        return creditTrue_;
    }
    void SetdExtraballCreditTrue(double value) {
        creditTrue_ = value;
        creditTrueWhole_.reset();
    }
    // From the exact price of the whole bet in credits; the double is worked out when first read,
    // as most plays never need it.
    void SetdExtraballCreditTrueFrom(const ExactPrice& whole) { creditTrueWhole_ = whole; }

    // Card result i, to be written: the next deal clears it again. Every write goes through here,
    // so a deal clears only the results written since the last one (the others are clear).
    CardResult& ResultToWrite(size_t i) {
        resultsWritten_ |= uint32_t{1} << i;
        return ary_clsCardResult[i];
    }
    // The figures of the results written since the deal cleared (uiWon, the credit and the arrays
    // keep theirs).
    void ClearCardResults() {
        for (uint32_t w = resultsWritten_; w != 0; w &= w - 1)
            ary_clsCardResult[static_cast<size_t>(std::countr_zero(w))].Clear();
    }

    // A copy of the trigger list.
    std::vector<int32_t> ary_TriggerBonusCardIDs() const { return m_vec_TriggerBonusCardIDs; }
    // Shorter than the set: ignored.
    void SetPickCard(const std::vector<bool>& a) {
        if (a.size() < Cards) return;
        for (size_t i = 0; i < Cards; ++i) ary_PickCards[i] = a[i];
    }
    void AddDealingBalls(const std::vector<int32_t>& a) {
        vec_iDealingBall.insert(vec_iDealingBall.end(), a.begin(), a.end());
    }
    void AddDealingBalls(std::span<const int32_t> a) {
        vec_iDealingBall.insert(vec_iDealingBall.end(), a.begin(), a.end());
    }
    // Ids outside the set and repeats are ignored.
    void AddBonusCardID(int32_t id) {
        if (!Accepts(id)) return;
        m_vec_TriggerBonusCardIDs.push_back(id);
        HasBonusGame = true;
    }
    void SetRecoverBonusGameCardID(int32_t id) {
        if (Accepts(id)) m_vec_TriggerBonusCardIDs.push_back(id);
    }
    void GetSpinResultInit() {
        m_vec_TriggerBonusCardIDs.clear();
        HasBonusGame = false;
    }
    // The record before a deal: no price, balls, wild ball, pays or card results.
    void ClearForDeal() {
        Clear();
        vec_iDealingBall.clear();
        HasWild = false;
        WildBallNumber = 0;
        uiMultiPay = 0;
        // Zeroed by assignment, which compiles to wide stores where a fill stays a loop.
        ary_uiExtraWonCredit = {};
        for (uint32_t w = resultsWritten_; w != 0; w &= w - 1) {
            auto& result = ary_clsCardResult[static_cast<size_t>(std::countr_zero(w))];
            result.Clear();
            result.ary_uiExtraWon = {};
            result.m_ary_bBonusGame = {};
        }
        resultsWritten_ = 0;
    }
    void Clear() {
        uiExtraballCredit = 0;
        HasExtraBall = false;
        HasBonusGame = false;
        PossibleCandidate = -1;
        PossibleCardID = -1;
        ExtraBallState = NextExtralType::Normal;
    }
    static bool IsOverCardIDRange(int32_t id) { return id < 0 || id >= static_cast<int32_t>(Cards); }

private:
    // Bit i: card result i was written since the last deal.
    uint32_t resultsWritten_ = 0;
    mutable double creditTrue_ = 0;
    mutable std::optional<ExactPrice> creditTrueWhole_;

    bool Accepts(int32_t id) const {
        if (IsOverCardIDRange(id)) return false;
        for (int32_t have : m_vec_TriggerBonusCardIDs)
            if (have == id) return false;
        return true;
    }
};

}  // namespace BingoMath
