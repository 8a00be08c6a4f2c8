#pragma once

#include "bingo/common/math/ChangeCardNumbersEvent.h"
#include "bingo/common/math/EmulatorRecords.h"
#include "bingo/common/math/IEmulatorMath.h"
#include "bingo/common/math/MathTypes.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace BingoMath {

// What every title's replaying math does alike over its plain math MathBase: walking the plays of
// the Provider's files, their extra balls with wild and free flags, their bonus records (Bonus per
// card) and the change of cards the game server hears of. After a replay that does not loop
// ends, it plays at random as MathBase does. The title deals, reads card sets and gives the
// random free ball its own way.
template <class MathBase, class Provider, class Bonus>
class EmulatorMathObjectT : public MathBase, public IEmulatorMathT<Bonus> {
public:
    using typename IEmulatorMathT<Bonus>::ChangeCardNumbersHandler;

    bool PickExtraBall() override {
        if (!IsUsingEmulatorData()) return MathBase::PickExtraBall();
        const EmulatorProvider::JsonEmulatorData* play = Current();
        const auto* wild = play ? m_DataProvider->QueryWildBallSetByID(play->WildBallSetID) : nullptr;
        const auto* extra = ExtraSet();
        const size_t n = static_cast<size_t>(this->m_iExtraBallCount);
        if (!wild || wild->WildBalls.size() != kFlags || !extra || n >= extra->ExtraBalls.size() || n >= kFlags)
            return false;
        const int32_t ball = extra->ExtraBalls[n];
        this->m_iPossibleNum = ball;
        if (wild->WildBalls[n]) return true;
        this->AppendDrawn(ball);
        this->NextExtraBallNumber_ = ball;
        ExtraBallDrawn(ball);
        return false;
    }

    std::vector<int32_t> GetRemainBall() override {
        if (!IsUsingEmulatorData()) return MathBase::GetRemainBall();
        const auto* extra = ExtraSet();
        return extra ? extra->ExtraBalls : std::vector<int32_t>{};
    }

    void GameEnd() override {
        if (!IsEmulator_) return;
        ++CurrentDataIndex_;
        const bool loop = m_DataProvider->IsLoop();
        if (CurrentDataIndex_ >= DataCount_) {
            if (loop) {
                CurrentDataIndex_ = 0;
            } else {
                IsEmulator_ = false;
                CurrentDataIndex_ = std::max(DataCount_ - 1, 0);
                if (changeCards_.HasHandlers()) changeCards_.Raise({-1, this->GetChangeCardInfo()});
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
        changeCards_.Raise({nextSet, this->GetChangeCardInfo()});
    }

    int32_t AddChangeCardNumbersHandler(ChangeCardNumbersHandler handler) override {
        return changeCards_.Add(std::move(handler));
    }
    void RemoveChangeCardNumbersHandler(int32_t id) override { changeCards_.Remove(id); }
    bool IsEmulator() const override { return IsEmulator_; }
    const std::map<int32_t, std::vector<Bonus>>& BonusDataSet() const override { return BonusDataSet_; }

    int32_t CurrentDataIndex() const { return CurrentDataIndex_; }
    int32_t DataCount() const { return DataCount_; }
    bool IsUsingEmulatorData() const { return CurrentDataIndex_ < DataCount_ && IsEmulator_; }

protected:
    static constexpr size_t kFlags = static_cast<size_t>(MathBase::kExtraBalls);

    template <class... Args>
    explicit EmulatorMathObjectT(std::unique_ptr<Provider> provider, Args&&... args)
        : MathBase(std::forward<Args>(args)...), m_DataProvider(std::move(provider)) {
        DataCount_ = static_cast<int32_t>(m_DataProvider->Datas().size());
        CurrentDataIndex_ = m_DataProvider->CurrentDataIndex();
    }

    // A replayed extra ball went into play; the title's dealer may need to hear of it.
    virtual void ExtraBallDrawn(int32_t) {}

    // The plain math's card results with the replayed play's bonus cards, a card named twice
    // keeping its first record.
    void SetCardResult() override {
        MathBase::SetCardResult();
        AddReplayedBonus(false);
    }

    const EmulatorProvider::JsonEmulatorData* Current() const {
        if (CurrentDataIndex_ < 0 || CurrentDataIndex_ >= DataCount_) return nullptr;
        return &m_DataProvider->Datas()[static_cast<size_t>(CurrentDataIndex_)];
    }
    const EmulatorProvider::JsonExtraBallSet* ExtraSet() const {
        const EmulatorProvider::JsonEmulatorData* play = Current();
        return play ? m_DataProvider->QueryExtraBallSetByID(play->ExtraBallSetID) : nullptr;
    }

    // What every spin starts from: a fresh play record and no bonus records.
    void BeginSpin() {
        this->m_clsGetSpinResult.GetSpinResultInit();
        BonusDataSet_.clear();
        this->InitialSpinResultDatas();
    }

    // The replayed play's bonus cards join the triggered ones, each with its record; a card the
    // play names twice keeps its first record, or with `lastNamedWins` a non-triggered card its last.
    void AddReplayedBonus(bool lastNamedWins) {
        const EmulatorProvider::JsonEmulatorData* play = IsUsingEmulatorData() ? Current() : nullptr;
        if (!play || play->BonusDataSetIDs.empty()) return;
        auto& r = this->m_clsGetSpinResult;
        for (const auto& [card, setId] : play->BonusDataSetIDs) {
            const auto* set = m_DataProvider->QueryBonusDataSetByID(setId);
            std::vector<Bonus> record = set ? set->BonusDatas : std::vector<Bonus>{};
            const auto triggers = r.ary_TriggerBonusCardIDs();
            if (std::find(triggers.begin(), triggers.end(), card) == triggers.end()) {
                r.AddBonusCardID(card);
                if (lastNamedWins) {
                    BonusDataSet_[card] = std::move(record);
                    continue;
                }
            }
            BonusDataSet_.try_emplace(card, std::move(record));
        }
    }

    // While a replay lasts, the play's free flags; after it, the plain math's free ball.
    void GetFreeBall() override {
        if (IsUsingEmulatorData())
            MarkReplayedFreeBall();
        else
            MathBase::GetFreeBall();
    }

    // The current play's card set over the cards' numbers when it has a number for every card and
    // the title's `usable` takes it; otherwise the numbers the cards had stay.
    template <class Usable>
    void CopyReplayedCards(Usable usable) {
        const EmulatorProvider::JsonEmulatorData* play = Current();
        const auto* set = play ? m_DataProvider->QueryCardNumberSetByID(play->CardNumberSetID) : nullptr;
        if (set && set->CardNumbers.size() >= m_ary_uiCardNumbers.size() && usable(set->CardNumbers))
            std::copy_n(set->CardNumbers.begin(), m_ary_uiCardNumbers.size(), m_ary_uiCardNumbers.begin());
    }

    // The replayed play's free flag for the next extra ball; the ball after the last is free.
    void MarkReplayedFreeBall() {
        const EmulatorProvider::JsonEmulatorData* play = Current();
        const auto* set = play ? m_DataProvider->QueryFreeBallSetByID(play->FreeBallSetID) : nullptr;
        if (!set || set->FreeBalls.size() != kFlags) return;
        const size_t n = static_cast<size_t>(this->m_iExtraBallCount);
        if (n == kFlags || (n < kFlags && set->FreeBalls[n]))
            this->m_clsGetSpinResult.ExtraBallState = NextExtralType::FreeBall;
    }

    std::vector<uint32_t> m_ary_uiCardNumbers = std::vector<uint32_t>(static_cast<size_t>(MathBase::kCards) * 15, 0);
    std::unique_ptr<Provider> m_DataProvider;

private:
    int32_t CurrentDataIndex_ = 0;
    int32_t DataCount_ = 0;
    bool IsEmulator_ = true;
    std::map<int32_t, std::vector<Bonus>> BonusDataSet_;
    ChangeCardNumbersEvent changeCards_;
};

}  // namespace BingoMath
