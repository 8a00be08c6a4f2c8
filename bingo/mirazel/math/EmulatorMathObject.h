#pragma once

#include "bingo/common/math/ChangeCardNumbersEvent.h"
#include "bingo/common/math/IEmulatorMath.h"
#include "bingo/mirazel/math/JsonDataProvider.h"
#include "bingo/mirazel/math/MathBaseObject.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace MathDLL_QLV009::Core {

using IEmulatorMath = BingoMath::IEmulatorMathT<int32_t>;

// Mirazel's replaying math: each round plays the next recorded play (cards, dealt balls, extra
// balls, wild and free flags, bonus numbers); at the end of the records it loops, or plays live
// from then on on fresh cards, which it announces. Extra-ball prices and wins are worked out
// as live.
class EmulatorMathObject : public MathBaseObject, public IEmulatorMath {
public:
    // The provider, the source and the weighting outlive the math.
    EmulatorMathObject(std::unique_ptr<EmulatorProvider::JsonDataProvider> provider, BingoMath::IRngGenerator& rng,
                       const RandomAlgorithm::DynamicDistributionWeighting& weighting);

    const std::vector<uint32_t>& GetChangeCardInfo() override;
    void GetSpinResult() override;
    bool PickExtraBall() override;
    std::vector<int32_t> GetRemainBall() override;
    void GameEnd() override;

    int32_t AddChangeCardNumbersHandler(ChangeCardNumbersHandler handler) override {
        return ChangeCardNumbersEvent.Add(std::move(handler));
    }
    void RemoveChangeCardNumbersHandler(int32_t id) override { ChangeCardNumbersEvent.Remove(id); }
    bool IsEmulator() const override { return IsEmulator_; }
    const std::map<int32_t, std::vector<int32_t>>& BonusDataSet() const override { return BonusDataSet_; }
    int32_t CurrentDataIndex() const { return CurrentDataIndex_; }
    int32_t DataCount() const { return DataCount_; }

protected:
    void GetFreeBall() override;
    void SetCardResult() override;

private:
    bool IsUsingEmulatorData() const { return IsEmulator_ && CurrentDataIndex_ < DataCount_; }
    const BingoMath::EmulatorProvider::JsonEmulatorData* Entry(int32_t index) const;
    const BingoMath::EmulatorProvider::JsonCardNumberSet* ValidCards(int32_t index) const;
    const BingoMath::EmulatorProvider::JsonNormalBallSet* ValidNormal(int32_t index) const;
    const BingoMath::EmulatorProvider::JsonWildBallSet* ValidWild(int32_t index) const;
    const BingoMath::EmulatorProvider::JsonFreeBallSet* ValidFree(int32_t index) const;
    const BingoMath::EmulatorProvider::JsonExtraBallSet* ExtraSet(int32_t index) const;
    int32_t GetCurrentDataIndex() const;
    int32_t GetNextDataIndex() const { return GetCurrentDataIndex() + 1 < DataCount_ ? GetCurrentDataIndex() + 1 : 0; }
    bool IsRequireToChangeCardNumbers() const;

    BingoMath::ChangeCardNumbersEvent ChangeCardNumbersEvent;
    std::vector<uint32_t> m_ary_uiCardNumbers;
    std::unique_ptr<EmulatorProvider::JsonDataProvider> m_DataProvider;
    bool m_bHasBeenGameEnd = false;
    int32_t CurrentDataIndex_ = 0;
    int32_t DataCount_ = 0;
    bool IsEmulator_ = true;
    std::map<int32_t, std::vector<int32_t>> BonusDataSet_;
};

}  // namespace MathDLL_QLV009::Core
