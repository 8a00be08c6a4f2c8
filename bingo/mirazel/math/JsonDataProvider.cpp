/*
 * Reads the two record lists this title adds, bonus numbers and multipliers, and indexes them by
 * ID for the replay's lookups.
 */
#include "bingo/mirazel/math/JsonDataProvider.h"

#include "bingo/common/math/EmulatorJson.h"

namespace MathDLL_QLV009::EmulatorProvider {

using BingoMath::EmulatorProvider::Member;
using BingoMath::EmulatorProvider::Sets;

// Virtual calls made while a base is being constructed do not reach overrides, so loading starts
// here.
JsonDataProvider::JsonDataProvider(EmulatorDataSourcePath paths) : JsonDataProviderBase(std::move(paths)) { Load(); }

void JsonDataProvider::ReadTitleRecords(const nlohmann::json& data) {
    bonusSets_ = Sets(data, "BonusDataSet", &JsonBonusDataSet::BonusDataSetID, "BonusDataSetID",
                      Member("BonusDatas", &JsonBonusDataSet::BonusDatas));
    multiplierSets_ = Sets(data, "MultiplierSet", &PexonMultiplier::MultiplierSetID, "MultiplierSetID",
                           Member("Multipliers", &PexonMultiplier::Multipliers));
}

// Needs the lists already filled by ReadTitleRecords.
void JsonDataProvider::IndexTitleRecords() {
    Index(multiplierSets_, &PexonMultiplier::MultiplierSetID, multipliers_);
    Index(bonusSets_, &JsonBonusDataSet::BonusDataSetID, bonus_);
}

}  // namespace MathDLL_QLV009::EmulatorProvider
