#pragma once

#include "bingo/common/math/ChangeCardNumbersEvent.h"
#include "bingo/halvane/math/IEmulatorMath.h"
#include "bingo/halvane/math/JsonDataProvider.h"
#include "bingo/halvane/math/MathBaseObject.h"

#include <map>
#include <memory>
#include <vector>

namespace MathDLL_QLV005::Core {

// The Halvane math replaying recorded plays: cards, dealt balls, extra balls with their wild and
// free flags, the extra-ball price's group ratio and the battles of chosen cards come from the
// replay files while entries last; after a replay that does not loop ends, it plays at random
// as the plain math does (the group ratio stays the file's).
class EmulatorMathObject : public MathBaseObject, public IEmulatorMath {
public:
    EmulatorMathObject(std::unique_ptr<EmulatorProvider::JsonDataProvider> provider, BingoMath::IRngGenerator& rng,
                       const BingoMath::DynamicDistributionWeighting& r_dynamicRTP);

    const std::vector<uint32_t>& GetChangeCardInfo() override;
    void GetSpinResult() override;
    bool PickExtraBall() override;
    std::vector<int32_t> GetRemainBall() override;
    void GameEnd() override;

    int32_t AddChangeCardNumbersHandler(ChangeCardNumbersHandler handler) override;
    void RemoveChangeCardNumbersHandler(int32_t id) override;
    bool IsEmulator() const override { return IsEmulator_; }
    const std::map<int32_t, std::vector<EmulatorProvider::JsonBonusLevelSet>>& BonusDataSet() const override {
        return BonusDataSet_;
    }

    int32_t CurrentDataIndex() const { return CurrentDataIndex_; }
    int32_t DataCount() const { return DataCount_; }
    bool IsUsingEmulatorData() const { return CurrentDataIndex_ < DataCount_ && IsEmulator_; }

protected:
    void GetFreeBall() override;
    void SetCardResult() override;

private:
    const EmulatorProvider::JsonEmulatorData* Current() const;
    const EmulatorProvider::JsonExtraBallSet* ExtraSet() const;

    std::vector<uint32_t> m_ary_uiCardNumbers = std::vector<uint32_t>(60, 0);
    std::unique_ptr<EmulatorProvider::JsonDataProvider> m_DataProvider;
    bool m_bHasBeenGameEnd = false;
    int32_t CurrentDataIndex_ = 0;
    int32_t DataCount_ = 0;
    bool IsEmulator_ = true;
    std::map<int32_t, std::vector<EmulatorProvider::JsonBonusLevelSet>> BonusDataSet_;
    BingoMath::ChangeCardNumbersEvent changeCards_;
};

}  // namespace MathDLL_QLV005::Core
