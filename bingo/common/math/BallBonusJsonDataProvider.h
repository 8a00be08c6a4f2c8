#pragma once

#include "bingo/common/math/EmulatorDataSourcePath.h"
#include "bingo/common/math/EmulatorRecords.h"
#include "bingo/common/math/JsonDataProviderBase.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace BingoMath::EmulatorProvider {

// A replay's files whose bonus sets are lists of numbers: the shared records, each game's
// multiplier set and the bonus sets. A file of a title whose format has no multiplier sets may
// still carry them.
class BallBonusJsonDataProvider : public JsonDataProviderBase {
public:
    using JsonBonusDataSet = JsonBonusDataSetT<int32_t>;

    explicit BallBonusJsonDataProvider(EmulatorDataSourcePath paths)
        : BallBonusJsonDataProvider(std::move(paths), MultiplierList::Optional) {}

    const JsonBonusDataSet* QueryBonusDataSetByID(int32_t id) const { return Find(bonus_, id); }
    const JsonMultiplier* QueryMultiplierSetByID(int32_t id) const { return Find(multipliers_, id); }
    // The multiplier set id of game `index`; -1 when the game names none.
    int32_t MultiplierSetIDOf(size_t index) const {
        return index < multiplierSetIds_.size() ? multiplierSetIds_[index] : -1;
    }

protected:
    // Whether the title's format lists the multiplier sets ("MultiplierSet"), which a data file
    // must then hold.
    enum class MultiplierList { Optional, Required };
    BallBonusJsonDataProvider(EmulatorDataSourcePath paths, MultiplierList multipliers);

private:
    void ReadTitleRecords(const nlohmann::json& data) override;
    void IndexTitleRecords() override;

    const MultiplierList multiplierList_;
    std::vector<JsonBonusDataSet> bonusSets_;
    std::map<int32_t, const JsonBonusDataSet*> bonus_;
    std::vector<JsonMultiplier> multiplierSets_;
    std::map<int32_t, const JsonMultiplier*> multipliers_;
    std::vector<int32_t> multiplierSetIds_;
};

// The same for a title whose format lists each game's multiplier set.
class MultiplierJsonDataProvider : public BallBonusJsonDataProvider {
public:
    explicit MultiplierJsonDataProvider(EmulatorDataSourcePath paths)
        : BallBonusJsonDataProvider(std::move(paths), MultiplierList::Required) {}
};

}  // namespace BingoMath::EmulatorProvider
