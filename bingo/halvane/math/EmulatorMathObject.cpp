#include "bingo/halvane/math/EmulatorMathObject.h"

#include <algorithm>

namespace MathDLL_QLV005::Core {

using EmulatorProvider::JsonEmulatorData;

namespace {
constexpr size_t kFlags = static_cast<size_t>(MathBaseObject::kExtraBalls);
}  // namespace

EmulatorMathObject::EmulatorMathObject(std::unique_ptr<EmulatorProvider::JsonDataProvider> provider,
                                       BingoMath::IRngGenerator& rng,
                                       const BingoMath::DynamicDistributionWeighting& r_dynamicRTP)
    : MathBaseObject(rng, r_dynamicRTP), m_DataProvider(std::move(provider)) {
    DataCount_ = static_cast<int32_t>(m_DataProvider->Datas().size());
    CurrentDataIndex_ = m_DataProvider->CurrentDataIndex();
}

const JsonEmulatorData* EmulatorMathObject::Current() const {
    if (CurrentDataIndex_ < 0 || CurrentDataIndex_ >= DataCount_) return nullptr;
    return &m_DataProvider->Datas()[static_cast<size_t>(CurrentDataIndex_)];
}

const EmulatorProvider::JsonExtraBallSet* EmulatorMathObject::ExtraSet() const {
    const JsonEmulatorData* play = Current();
    return play ? m_DataProvider->QueryExtraBallSetByID(play->ExtraBallSetID) : nullptr;
}

// A set is used whole: all 60 numbers given and none of them 0.
const std::vector<uint32_t>& EmulatorMathObject::GetChangeCardInfo() {
    if (!IsUsingEmulatorData()) return MathBaseObject::GetChangeCardInfo();
    const JsonEmulatorData* play = Current();
    const auto* set = play ? m_DataProvider->QueryCardNumberSetByID(play->CardNumberSetID) : nullptr;
    if (set && set->CardNumbers.size() >= m_ary_uiCardNumbers.size() &&
        std::none_of(set->CardNumbers.begin(), set->CardNumbers.begin() + 60, [](uint32_t n) { return n == 0; }))
        std::copy_n(set->CardNumbers.begin(), m_ary_uiCardNumbers.size(), m_ary_uiCardNumbers.begin());
    FillCardNumbersToEachCard(m_ary_uiCardNumbers);
    return m_ary_uiCardNumbers;
}

// No quest event: a replayed play is no player's spin.
void EmulatorMathObject::GetSpinResult() {
    m_bHasBeenGameEnd = false;
    m_clsGetSpinResult.GetSpinResultInit();
    BonusDataSet_.clear();
    InitialSpinResultDatas();
    const JsonEmulatorData* play = IsUsingEmulatorData() ? Current() : nullptr;
    const auto* balls = play ? m_DataProvider->QueryNormalBallSetByID(play->NormalBallSetID) : nullptr;
    // A dealt-ball set is used whole: thirty balls, each 1 to 60.
    const bool usable = balls && balls->NormalBalls.size() >= static_cast<size_t>(kDealt) &&
                        std::all_of(balls->NormalBalls.begin(), balls->NormalBalls.begin() + kDealt,
                                    [](int32_t b) { return b >= 1 && b <= 60; });
    if (usable) {
        m_vec_iNormalBalls.assign(balls->NormalBalls.begin(), balls->NormalBalls.begin() + kDealt);
        m_clsGetSpinResult.AddDealingBalls(m_vec_iNormalBalls);
        const auto* extra = ExtraSet();
        m_vec_iExtraBalls = extra ? extra->ExtraBalls : std::vector<int32_t>{};
        // The price groups are sorted from the balls left to draw.
        m_clsRandAlgorithm.RecoverExtraBall(m_vec_iExtraBalls);
    } else {
        m_clsRandAlgorithm.ShuffleBalls();
        const std::vector<int32_t>& dealt = m_clsRandAlgorithm.NormalBallPool();
        m_vec_iNormalBalls.assign(dealt.begin(), dealt.end());
        m_clsGetSpinResult.AddDealingBalls(dealt);
        m_vec_iExtraBalls.assign(m_clsRandAlgorithm.ExtraBallPool().begin(), m_clsRandAlgorithm.ExtraBallPool().end());
    }
    MarkAndScan();
    CheckMaxPossible();
    m_clsRandAlgorithm.SetGroupRatio(m_DataProvider->GroupRatio());
    SetCardResult();
    m_clsGetSpinResult.WildBallNumber = 0;
    GetFreeBall();
}

void EmulatorMathObject::SetCardResult() {
    MathBaseObject::SetCardResult();
    const JsonEmulatorData* play = IsUsingEmulatorData() ? Current() : nullptr;
    if (!play || play->BonusDataSetIDs.empty()) return;
    Data::SpinResultData& r = m_clsGetSpinResult;
    for (const auto& [card, setId] : play->BonusDataSetIDs) {
        const auto* set = m_DataProvider->QueryBonusDataSetByID(setId);
        std::vector<EmulatorProvider::JsonBonusLevelSet> levels =
            set ? set->BonusDatas : std::vector<EmulatorProvider::JsonBonusLevelSet>{};
        const auto triggers = r.ary_TriggerBonusCardIDs();
        if (std::find(triggers.begin(), triggers.end(), card) == triggers.end()) {
            r.AddBonusCardID(card);
            BonusDataSet_[card] = std::move(levels);
        } else {
            BonusDataSet_.try_emplace(card, std::move(levels));
        }
    }
}

bool EmulatorMathObject::PickExtraBall() {
    if (!IsUsingEmulatorData()) return MathBaseObject::PickExtraBall();
    const JsonEmulatorData* play = Current();
    const auto* wild = play ? m_DataProvider->QueryWildBallSetByID(play->WildBallSetID) : nullptr;
    const auto* extra = ExtraSet();
    const size_t n = static_cast<size_t>(m_iExtraBallCount);
    if (!wild || wild->WildBalls.size() != kFlags || !extra || n >= extra->ExtraBalls.size() || n >= kFlags)
        return false;
    const int32_t ball = extra->ExtraBalls[n];
    m_iPossibleNum = ball;
    if (wild->WildBalls[n]) return true;
    AppendDrawn(ball);
    NextExtraBallNumber_ = ball;
    m_clsRandAlgorithm.RemoveExtraBallByNumber(ball);
    return false;
}

void EmulatorMathObject::GetFreeBall() {
    if (!IsUsingEmulatorData()) {
        if (m_clsGetSpinResult.HasExtraBall) MathBaseObject::GetFreeBall();
        return;
    }
    const JsonEmulatorData* play = Current();
    const auto* set = play ? m_DataProvider->QueryFreeBallSetByID(play->FreeBallSetID) : nullptr;
    if (!set || set->FreeBalls.size() != kFlags) return;
    const size_t n = static_cast<size_t>(m_iExtraBallCount);
    if (n == kFlags || (n < kFlags && set->FreeBalls[n])) m_clsGetSpinResult.ExtraBallState = NextExtralType::FreeBall;
}

std::vector<int32_t> EmulatorMathObject::GetRemainBall() {
    if (!IsUsingEmulatorData()) return MathBaseObject::GetRemainBall();
    const auto* extra = ExtraSet();
    return extra ? extra->ExtraBalls : std::vector<int32_t>{};
}

void EmulatorMathObject::GameEnd() {
    m_bHasBeenGameEnd = true;
    if (!IsEmulator_) return;
    ++CurrentDataIndex_;
    const bool loop = m_DataProvider->IsLoop();
    if (CurrentDataIndex_ >= DataCount_) {
        if (loop) {
            CurrentDataIndex_ = 0;
        } else {
            IsEmulator_ = false;
            CurrentDataIndex_ = std::max(DataCount_ - 1, 0);
            if (changeCards_.HasHandlers()) changeCards_.Raise({-1, GetChangeCardInfo()});
        }
    }
    m_DataProvider->SetCurrentDataIndex(CurrentDataIndex_);
    if (!changeCards_.HasHandlers() || DataCount_ <= 1 || !IsEmulator_) return;
    const int32_t played = CurrentDataIndex_ == 0 && loop ? DataCount_ - 1 : CurrentDataIndex_ - 1;
    if (played < 0) return;
    const int32_t next = played + 1 < DataCount_ ? played + 1 : 0;
    const auto& datas = m_DataProvider->Datas();
    const int32_t nextSet = datas[static_cast<size_t>(next)].CardNumberSetID;
    if (datas[static_cast<size_t>(played)].CardNumberSetID == nextSet) return;
    changeCards_.Raise({nextSet, GetChangeCardInfo()});
}

int32_t EmulatorMathObject::AddChangeCardNumbersHandler(ChangeCardNumbersHandler handler) {
    return changeCards_.Add(std::move(handler));
}

void EmulatorMathObject::RemoveChangeCardNumbersHandler(int32_t id) { changeCards_.Remove(id); }

}  // namespace MathDLL_QLV005::Core
