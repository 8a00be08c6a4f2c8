#pragma once

#include "bingo/common/math/EmulatorDataSourcePath.h"
#include "bingo/common/math/JsonDataProviderBase.h"
#include "bingo/tovenar/math/EmulatorRecords.h"

#include <cstdint>
#include <map>
#include <vector>

namespace MathDLL_QLV002::EmulatorProvider {

// The Tovenar replay's files: the shared records, each game's multiplier set and the bonus sets.
class JsonDataProvider : public BingoMath::EmulatorProvider::JsonDataProviderBase {
public:
    explicit JsonDataProvider(BingoMath::EmulatorDataSourcePath paths);

    const JsonBonusDataSet* QueryBonusDataSetByID(int32_t id) const { return Find(bonus_, id); }
    const JsonMultiplier* QueryMultiplierSetByID(int32_t id) const { return Find(multipliers_, id); }
    // The multiplier set id of game `index`; -1 when the game names none.
    int32_t MultiplierSetIDOf(size_t index) const {
        return index < multiplierSetIds_.size() ? multiplierSetIds_[index] : -1;
    }

private:
    void ReadTitleRecords(const nlohmann::json& data) override;
    void IndexTitleRecords() override;

    std::vector<JsonBonusDataSet> bonusSets_;
    std::map<int32_t, const JsonBonusDataSet*> bonus_;
    std::vector<JsonMultiplier> multiplierSets_;
    std::map<int32_t, const JsonMultiplier*> multipliers_;
    std::vector<int32_t> multiplierSetIds_;
};

}  // namespace MathDLL_QLV002::EmulatorProvider
