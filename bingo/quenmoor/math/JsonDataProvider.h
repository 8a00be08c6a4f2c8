#pragma once

#include "bingo/common/math/EmulatorDataSourcePath.h"
#include "bingo/common/math/JsonDataProviderBase.h"
#include "bingo/quenmoor/math/EmulatorRecords.h"

#include <cstdint>
#include <map>
#include <vector>

namespace MathDLL_QLV003::EmulatorProvider {

using BingoMath::EmulatorDataSourcePath;

// The Quenmoor replay's files: the shared records and each card's bonus balls.
class JsonDataProvider : public BingoMath::EmulatorProvider::JsonDataProviderBase {
public:
    explicit JsonDataProvider(EmulatorDataSourcePath paths);

    const JsonBonusDataSet* QueryBonusDataSetByID(int32_t id) const { return Find(bonus_, id); }

private:
    void ReadTitleRecords(const nlohmann::json& data) override;
    void IndexTitleRecords() override;

    std::vector<JsonBonusDataSet> bonusSets_;
    std::map<int32_t, const JsonBonusDataSet*> bonus_;
};

}  // namespace MathDLL_QLV003::EmulatorProvider
