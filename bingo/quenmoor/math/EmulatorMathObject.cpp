#include "bingo/quenmoor/math/EmulatorMathObject.h"

#include <algorithm>

namespace MathDLL_QLV003::Core {

using EmulatorProvider::JsonEmulatorData;

namespace {
constexpr double kReplayAppRtp = 2.5;  // the plain math's factor the replay is built on
constexpr size_t kFlags = 12;
}  // namespace

EmulatorMathObject::EmulatorMathObject(std::unique_ptr<EmulatorProvider::JsonDataProvider> provider,
                                       Rng::IRngGenerator& rng, const DynamicDistributionWeighting& r_dynamicRTP,
                                       const PayTable& payTable)
    : MathBaseObject(rng, r_dynamicRTP, kReplayAppRtp, payTable), m_DataProvider(std::move(provider)) {
    DataCount_ = static_cast<int32_t>(m_DataProvider->Datas().size());
    CurrentDataIndex_ = m_DataProvider->CurrentDataIndex();
}

const JsonEmulatorData* EmulatorMathObject::Current() const {
    if (CurrentDataIndex_ < 0 || CurrentDataIndex_ >= DataCount_) return nullptr;
    return &m_DataProvider->Datas()[static_cast<size_t>(CurrentDataIndex_)];
}

const std::vector<uint32_t>& EmulatorMathObject::GetChangeCardInfo() {
    if (!IsUsingEmulatorData()) return MathBaseObject::GetChangeCardInfo();
    const JsonEmulatorData* round = Current();
    const auto* set = round ? m_DataProvider->QueryCardNumberSetByID(round->CardNumberSetID) : nullptr;
    // Only the last number is checked; a set too short for four cards is not used either.
    if (set && set->CardNumbers.size() >= m_ary_uiCardNumbers.size() && set->CardNumbers.back() != 0)
        std::copy_n(set->CardNumbers.begin(), m_ary_uiCardNumbers.size(), m_ary_uiCardNumbers.begin());
    HandCardNumbersToCards(m_ary_uiCardNumbers);
    return m_ary_uiCardNumbers;
}

void EmulatorMathObject::GetSpinResult() {
    m_bHasBeenGameEnd = false;
    m_clsGetSpinResult.GetSpinResultInit();
    BonusDataSet_.clear();
    InitialSpinResultDatas();
    const JsonEmulatorData* round = IsUsingEmulatorData() ? Current() : nullptr;
    const auto* balls = round ? m_DataProvider->QueryNormalBallSetByID(round->NormalBallSetID) : nullptr;
    // A round whose play balls are missing or short is dealt at random.
    if (balls && balls->NormalBalls.size() >= static_cast<size_t>(kDealt) && balls->NormalBalls.back() > 0) {
        m_vec_iNormalBalls.assign(balls->NormalBalls.begin(), balls->NormalBalls.begin() + kDealt);
        m_clsGetSpinResult.AddDealingBalls(m_vec_iNormalBalls);
        const auto* extra = m_DataProvider->QueryExtraBallSetByID(round->ExtraBallSetID);
        m_vec_iExtraBalls = extra ? extra->ExtraBalls : std::vector<int32_t>{};
    } else {
        DealShuffledBalls();
    }
    SettleDealtBalls();
}

void EmulatorMathObject::SetCardResult() {
    MathBaseObject::SetCardResult();
    const JsonEmulatorData* round = IsUsingEmulatorData() ? Current() : nullptr;
    if (!round || round->BonusDataSetIDs.empty()) return;
    Data::SpinResultData& r = m_clsGetSpinResult;
    for (const auto& [card, setId] : round->BonusDataSetIDs) {
        const auto* set = m_DataProvider->QueryBonusDataSetByID(setId);
        std::vector<int32_t> balls = set ? set->BonusDatas : std::vector<int32_t>{};
        const auto triggers = r.ary_TriggerBonusCardIDs();
        if (std::find(triggers.begin(), triggers.end(), card) == triggers.end()) r.AddBonusCardID(card);
        BonusDataSet_.try_emplace(card, std::move(balls));
    }
}

const EmulatorProvider::JsonWildBallSet* EmulatorMathObject::LegalWildSet() const {
    const JsonEmulatorData* round = Current();
    const auto* set = round ? m_DataProvider->QueryWildBallSetByID(round->WildBallSetID) : nullptr;
    return set && set->WildBalls.size() == kFlags ? set : nullptr;
}

bool EmulatorMathObject::PickExtraBall() {
    if (!IsUsingEmulatorData()) return MathBaseObject::PickExtraBall();
    const auto* wild = LegalWildSet();
    const size_t k = static_cast<size_t>(m_iExtraBallCount);
    const JsonEmulatorData* round = Current();
    const auto* extra = round ? m_DataProvider->QueryExtraBallSetByID(round->ExtraBallSetID) : nullptr;
    if (!wild || !extra || k >= extra->ExtraBalls.size() || k >= kFlags) return false;
    const int32_t ball = extra->ExtraBalls[k];
    m_iPossibleNum = ball;
    if (wild->WildBalls[k]) return true;
    AppendDrawn(ball);
    NextExtraBallNumber_ = ball;
    return false;
}

void EmulatorMathObject::GetFreeBall() {
    if (!IsUsingEmulatorData()) {
        MathBaseObject::GetFreeBall();
        return;
    }
    const JsonEmulatorData* round = Current();
    const auto* set = round ? m_DataProvider->QueryFreeBallSetByID(round->FreeBallSetID) : nullptr;
    if (!set || set->FreeBalls.size() != kFlags) return;
    const size_t k = static_cast<size_t>(m_iExtraBallCount);
    if (k == kFlags || (k < kFlags && set->FreeBalls[k])) m_clsGetSpinResult.ExtraBallState = NextExtralType::FreeBall;
}

std::vector<int32_t> EmulatorMathObject::GetRemainBall() {
    if (!IsUsingEmulatorData()) return MathBaseObject::GetRemainBall();
    const JsonEmulatorData* round = Current();
    const auto* extra = round ? m_DataProvider->QueryExtraBallSetByID(round->ExtraBallSetID) : nullptr;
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
    if (!changeCards_.HasHandlers() || DataCount_ == 1 || !IsEmulator_ || DataCount_ == 0) return;
    int32_t played = CurrentDataIndex_;
    if (m_bHasBeenGameEnd) played = CurrentDataIndex_ == 0 && loop ? DataCount_ - 1 : CurrentDataIndex_ - 1;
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

}  // namespace MathDLL_QLV003::Core
