#pragma once

#include "bingo/common/math/ChangeCardNumbersEvent.h"
#include "bingo/quenmoor/math/IEmulatorMath.h"
#include "bingo/quenmoor/math/JsonDataProvider.h"
#include "bingo/quenmoor/math/MathBaseObject.h"

#include <memory>
#include <vector>

namespace MathDLL_QLV003::Core {

// The plain math playing recorded rounds: cards, play balls, extra balls and their wild and free
// flags, and bonus-game balls come from the replay files while records last; after a
// non-looping replay ends it plays at random as the plain math does.
class EmulatorMathObject : public MathBaseObject, public IEmulatorMath {
public:
    EmulatorMathObject(std::unique_ptr<EmulatorProvider::JsonDataProvider> provider, Rng::IRngGenerator& rng,
                       const DynamicDistributionWeighting& r_dynamicRTP, const PayTable& payTable);

    const std::vector<uint32_t>& GetChangeCardInfo() override;
    void GetSpinResult() override;
    bool PickExtraBall() override;
    std::vector<int32_t> GetRemainBall() override;
    void GameEnd() override;

    int32_t AddChangeCardNumbersHandler(ChangeCardNumbersHandler handler) override;
    void RemoveChangeCardNumbersHandler(int32_t id) override;
    bool IsEmulator() const override { return IsEmulator_; }
    const std::map<int32_t, std::vector<int32_t>>& BonusDataSet() const override { return BonusDataSet_; }

    int32_t CurrentDataIndex() const { return CurrentDataIndex_; }
    int32_t DataCount() const { return DataCount_; }
    bool IsUsingEmulatorData() const { return CurrentDataIndex_ < DataCount_ && IsEmulator_; }

protected:
    void GetFreeBall() override;
    void SetCardResult() override;

private:
    const EmulatorProvider::JsonEmulatorData* Current() const;
    const EmulatorProvider::JsonWildBallSet* LegalWildSet() const;

    std::vector<uint32_t> m_ary_uiCardNumbers = std::vector<uint32_t>(60, 0);
    std::unique_ptr<EmulatorProvider::JsonDataProvider> m_DataProvider;
    bool m_bHasBeenGameEnd = false;
    int32_t CurrentDataIndex_ = 0;
    int32_t DataCount_ = 0;
    bool IsEmulator_ = true;
    std::map<int32_t, std::vector<int32_t>> BonusDataSet_;

    BingoMath::ChangeCardNumbersEvent changeCards_;
};

}  // namespace MathDLL_QLV003::Core
