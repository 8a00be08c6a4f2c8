/*
 * Plays rounds from a list of records, looking up each round's cards, balls and flags by the set
 * IDs in the record at CurrentDataIndex_. The overrides fall back to the live math once
 * IsUsingEmulatorData turns false. A round runs from GetSpinResult through PickExtraBall to
 * GameEnd, which alone moves the index on. Scoring and pricing stay with the base class, which
 * calls back into SetCardResult and GetFreeBall here.
 */
#include "bingo/mirazel/math/EmulatorMathObject.h"

#include "bingo/mirazel/math/EmulatorPickExtraBall.h"

#include <algorithm>

namespace MathDLL_QLV009::Core {

using namespace BingoMath::EmulatorProvider;

// The index and the count are read through m_DataProvider, not the moved-from parameter, so that
// member must stay declared before them.
EmulatorMathObject::EmulatorMathObject(std::unique_ptr<EmulatorProvider::JsonDataProvider> provider,
                                       BingoMath::IRngGenerator& rng,
                                       const RandomAlgorithm::DynamicDistributionWeighting& weighting)
    : MathBaseObject(rng, weighting, 90.0, 5, 20, 30),
      m_ary_uiCardNumbers(300, 0),
      m_DataProvider(std::move(provider)),
      CurrentDataIndex_(m_DataProvider->CurrentDataIndex()),
      DataCount_(static_cast<int32_t>(m_DataProvider->Datas().size())) {
    // Replaces the pool the base constructor made with one that counts twenty balls more than it
    // holds, so ten recorded balls are priced as thirty.
    SetPool(std::make_unique<EmulatorPickExtraBall>(rng, ReadSetConfig()));
}

// Gives null for an index outside the records, including the -1 that GetCurrentDataIndex can
// return, so the lookups below need no range check of their own.
const JsonEmulatorData* EmulatorMathObject::Entry(int32_t index) const {
    const auto& datas = m_DataProvider->Datas();
    if (index < 0 || index >= static_cast<int32_t>(datas.size())) return nullptr;
    return &datas[static_cast<size_t>(index)];
}

// A set is valid when its last entry is set (an empty set is not).
const JsonCardNumberSet* EmulatorMathObject::ValidCards(int32_t index) const {
    const JsonEmulatorData* e = Entry(index);
    const JsonCardNumberSet* set = e ? m_DataProvider->QueryCardNumberSetByID(e->CardNumberSetID) : nullptr;
    return set && !set->CardNumbers.empty() && set->CardNumbers.back() != 0 ? set : nullptr;
}

const JsonNormalBallSet* EmulatorMathObject::ValidNormal(int32_t index) const {
    const JsonEmulatorData* e = Entry(index);
    const JsonNormalBallSet* set = e ? m_DataProvider->QueryNormalBallSetByID(e->NormalBallSetID) : nullptr;
    return set && !set->NormalBalls.empty() && set->NormalBalls.back() > 0 ? set : nullptr;
}

// False is a real value for a flag, so the set is judged by its length and not by its last entry;
// PickExtraBall can then index it by the balls taken.
const JsonWildBallSet* EmulatorMathObject::ValidWild(int32_t index) const {
    const JsonEmulatorData* e = Entry(index);
    const JsonWildBallSet* set = e ? m_DataProvider->QueryWildBallSetByID(e->WildBallSetID) : nullptr;
    return set && set->WildBalls.size() == static_cast<size_t>(kExtraBalls) ? set : nullptr;
}

const JsonFreeBallSet* EmulatorMathObject::ValidFree(int32_t index) const {
    const JsonEmulatorData* e = Entry(index);
    const JsonFreeBallSet* set = e ? m_DataProvider->QueryFreeBallSetByID(e->FreeBallSetID) : nullptr;
    return set && set->FreeBalls.size() == static_cast<size_t>(kExtraBalls) ? set : nullptr;
}

const JsonExtraBallSet* EmulatorMathObject::ExtraSet(int32_t index) const {
    const JsonEmulatorData* e = Entry(index);
    return e ? m_DataProvider->QueryExtraBallSetByID(e->ExtraBallSetID) : nullptr;
}

// Without a valid recorded set the buffer keeps its last numbers, 300 zeros at first, and the
// cards are filled from those. The returned reference is to that buffer, which the next replayed
// call may overwrite.
const std::vector<uint32_t>& EmulatorMathObject::GetChangeCardInfo() {
    if (!IsUsingEmulatorData()) return MathBaseObject::GetChangeCardInfo();
    if (const JsonCardNumberSet* set = ValidCards(CurrentDataIndex_))
        std::copy_n(set->CardNumbers.begin(), std::min(set->CardNumbers.size(), m_ary_uiCardNumbers.size()),
                    m_ary_uiCardNumbers.begin());
    FillCardNumbersToEachCard(m_ary_uiCardNumbers);
    return m_ary_uiCardNumbers;
}

void EmulatorMathObject::GetSpinResult() {
    if (!IsUsingEmulatorData()) {
        MathBaseObject::GetSpinResult();
        return;
    }
    m_bHasBeenGameEnd = false;
    SpinResult().GetSpinResultInit();
    // Must come before ScoreDeal, whose SetCardResult fills the map again for this round.
    BonusDataSet_.clear();
    InitialSpinResultDatas();
    if (const JsonNormalBallSet* normal = ValidNormal(CurrentDataIndex_)) {
        for (int32_t ball : normal->NormalBalls) AppendDealt(ball);
        // The pool: the recorded extra balls; the balls on no card: the numbers neither dealt nor
        // recorded, less the first twenty.
        const JsonExtraBallSet* extra = ExtraSet(CurrentDataIndex_);
        const std::vector<int32_t> pool = extra ? extra->ExtraBalls : std::vector<int32_t>{};
        std::vector<uint32_t> dead;
        // With 30 balls dealt and 10 recorded, 50 numbers are left; dropping the lowest twenty
        // leaves 30, as many as a live round has on no card.
        for (int32_t n = 1; n <= 90; ++n)
            if (std::find(normal->NormalBalls.begin(), normal->NormalBalls.end(), n) == normal->NormalBalls.end() &&
                std::find(pool.begin(), pool.end(), n) == pool.end())
                dead.push_back(static_cast<uint32_t>(n));
        // The smaller of the two counts keeps the erase inside the list when fewer than twenty
        // numbers are left.
        dead.erase(dead.begin(), dead.begin() + std::min<ptrdiff_t>(20, static_cast<ptrdiff_t>(dead.size())));
        Pool().AddExtraBallToList(pool, dead);
    }
    // Runs without a valid ball set too, with no ball dealt from the record. Unlike the live deal,
    // no free-ball step follows, as the recorded flags start after the first extra ball.
    ScoreDeal();
}

// Returns true for a wild, whose number is not known yet and is added later by
// CalculateExtraBallResult. That call also raises the count, so a wild uses up its place in the
// record: balls 5, 17, 40 with the second flagged wild deal 5, the wild, then 40.
bool EmulatorMathObject::PickExtraBall() {
    if (!IsUsingEmulatorData()) return MathBaseObject::PickExtraBall();
    const JsonWildBallSet* wild = ValidWild(CurrentDataIndex_);
    const JsonExtraBallSet* extra = ExtraSet(CurrentDataIndex_);
    const auto k = static_cast<size_t>(iExtraBallCount());
    // A record without ten wild flags, or with fewer extra balls than are taken, deals nothing.
    if (!wild || !extra || k >= wild->WildBalls.size() || k >= extra->ExtraBalls.size()) return false;
    if (wild->WildBalls[k]) return true;
    const int32_t ball = extra->ExtraBalls[k];
    AppendDealt(ball);
    SetNextExtraBallNumber(ball);
    Pool().RemoveBallNumber(ball);
    return false;
}

std::vector<int32_t> EmulatorMathObject::GetRemainBall() {
    if (!IsUsingEmulatorData()) return MathBaseObject::GetRemainBall();
    const JsonExtraBallSet* extra = ExtraSet(CurrentDataIndex_);
    return extra ? extra->ExtraBalls : std::vector<int32_t>{};
}

// The base raises the count before it calls this, so after the first extra ball the count is 1 and
// flag 0 is read. An unset flag leaves the state as it was.
void EmulatorMathObject::GetFreeBall() {
    if (!IsUsingEmulatorData()) {
        MathBaseObject::GetFreeBall();
        return;
    }
    const JsonFreeBallSet* free = ValidFree(CurrentDataIndex_);
    const int32_t k = iExtraBallCount() - 1;
    if (free && k >= 0 && k < kExtraBalls && free->FreeBalls[static_cast<size_t>(k)])
        SpinResult().ExtraBallState = BingoMath::NextExtralType::FreeBall;
}

// The base writes the scores first, then the recorded bonus cards join the ones it triggered. This
// runs again as extra balls are scored, so a card already listed is not added twice and keeps the
// numbers it has. A bonus set that is not found still lists its card, with no numbers.
void EmulatorMathObject::SetCardResult() {
    MathBaseObject::SetCardResult();
    if (!IsUsingEmulatorData()) return;
    const JsonEmulatorData* e = Entry(CurrentDataIndex_);
    if (!e) return;
    auto& r = SpinResult();
    for (const auto& [card, setId] : e->BonusDataSetIDs) {
        const EmulatorProvider::JsonBonusDataSet* set = m_DataProvider->QueryBonusDataSetByID(setId);
        const std::vector<int32_t> numbers = set ? set->BonusDatas : std::vector<int32_t>{};
        const auto& ids = r.m_vec_TriggerBonusCardIDs;
        if (std::find(ids.begin(), ids.end(), card) == ids.end()) {
            r.AddBonusCardID(card);
            BonusDataSet_[card] = numbers;
        } else if (BonusDataSet_.find(card) == BonusDataSet_.end()) {
            BonusDataSet_[card] = numbers;
        }
    }
}

// The record of the round being played, or of the one just ended. GameEnd has already moved the
// index on, so the ended round is one back: with 5 looping records, index 0 means record 4;
// without a loop there is none, hence -1.
int32_t EmulatorMathObject::GetCurrentDataIndex() const {
    if (!m_bHasBeenGameEnd) return CurrentDataIndex_;
    if (CurrentDataIndex_ == 0) return m_DataProvider->IsLoop() ? DataCount_ - 1 : -1;
    return CurrentDataIndex_ - 1;
}

bool EmulatorMathObject::IsRequireToChangeCardNumbers() const {
    if (DataCount_ == 1 || !IsEmulator_) return false;
    const JsonEmulatorData* now = Entry(GetCurrentDataIndex());
    const JsonEmulatorData* next = Entry(GetNextDataIndex());
    return now && next && now->CardNumberSetID != next->CardNumberSetID;
}

void EmulatorMathObject::GameEnd() {
    MathBaseObject::GameEnd();
    // Set before the card check below, which relies on GetCurrentDataIndex looking one record
    // back.
    m_bHasBeenGameEnd = true;
    if (!IsEmulator_) return;
    ++CurrentDataIndex_;
    if (m_DataProvider->IsLoop()) {
        if (CurrentDataIndex_ == DataCount_) CurrentDataIndex_ = 0;
    } else if (CurrentDataIndex_ >= DataCount_) {
        // The records are used up: live play takes over, and the index rests on the last record so
        // that it stays in range. The -1 sent with the fresh cards names no recorded set.
        IsEmulator_ = false;
        CurrentDataIndex_ = DataCount_ - 1;
        if (ChangeCardNumbersEvent.HasHandlers()) {
            BingoMath::ChangeCardNumbersArgs args;
            args.CardNumberSetID = -1;
            args.CardNumbers = MathBaseObject::GetChangeCardInfo();
            ChangeCardNumbersEvent.Raise(args);
        }
    }
    m_DataProvider->SetCurrentDataIndex(CurrentDataIndex_);
    if (ChangeCardNumbersEvent.HasHandlers() && IsRequireToChangeCardNumbers()) {
        // CurrentDataIndex_ already points to the coming record, so this fills the cards with its
        // numbers as well as returning them for the event.
        const std::vector<uint32_t>& numbers = GetChangeCardInfo();
        const JsonEmulatorData* next = Entry(GetNextDataIndex());
        BingoMath::ChangeCardNumbersArgs args;
        args.CardNumberSetID = next ? next->CardNumberSetID : -1;
        args.CardNumbers = numbers;
        ChangeCardNumbersEvent.Raise(args);
    }
}

}  // namespace MathDLL_QLV009::Core
