#pragma once

#include "bingo/common/math/EmulatorDataSourcePath.h"
#include "bingo/common/math/EmulatorRecords.h"
#include "bingo/common/math/JsonDataProviderBase.h"

#include <cstdint>
#include <map>
#include <vector>

namespace MathDLL_QLV009::EmulatorProvider {

using BingoMath::EmulatorDataSourcePath;
// A card's recorded bonus numbers.
using JsonBonusDataSet = BingoMath::EmulatorProvider::JsonBonusDataSetT<int32_t>;
// A play's recorded multipliers; the replay deals ten zeros whatever they say.
struct PexonMultiplier {
    int32_t MultiplierSetID = -1;
    std::vector<uint32_t> Multipliers;
};

// The Mirazel replay's files: the shared records, each card's bonus numbers and the multipliers.
class JsonDataProvider : public BingoMath::EmulatorProvider::JsonDataProviderBase {
public:
    explicit JsonDataProvider(EmulatorDataSourcePath paths);

    const JsonBonusDataSet* QueryBonusDataSetByID(int32_t id) const { return Find(bonus_, id); }
    const PexonMultiplier* QueryMultiplierSetByID(int32_t id) const { return Find(multipliers_, id); }

private:
    void ReadTitleRecords(const nlohmann::json& data) override;
    void IndexTitleRecords() override;

    std::vector<JsonBonusDataSet> bonusSets_;
    std::vector<PexonMultiplier> multiplierSets_;
    std::map<int32_t, const JsonBonusDataSet*> bonus_;
    std::map<int32_t, const PexonMultiplier*> multipliers_;
};

}  // namespace MathDLL_QLV009::EmulatorProvider
