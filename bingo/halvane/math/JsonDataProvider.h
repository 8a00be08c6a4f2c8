#pragma once

#include "bingo/common/math/EmulatorDataSourcePath.h"
#include "bingo/common/math/JsonDataProviderBase.h"
#include "bingo/halvane/math/EmulatorRecords.h"

#include <cstdint>
#include <map>
#include <vector>

namespace MathDLL_QLV005::EmulatorProvider {

using BingoMath::EmulatorDataSourcePath;

// The Halvane replay's files: the shared records, each card's battle levels and the extra-ball
// price's group ratio.
class JsonDataProvider : public BingoMath::EmulatorProvider::JsonDataProviderBase {
public:
    explicit JsonDataProvider(EmulatorDataSourcePath paths);

    int32_t GroupRatio() const { return groupRatio_; }
    const JsonBonusDataSet* QueryBonusDataSetByID(int32_t id) const { return Find(bonus_, id); }

private:
    void ReadTitleRecords(const nlohmann::json& data) override;
    void IndexTitleRecords() override;

    int32_t groupRatio_ = 0;
    std::vector<JsonBonusDataSet> bonusSets_;
    std::map<int32_t, const JsonBonusDataSet*> bonus_;
};

}  // namespace MathDLL_QLV005::EmulatorProvider
