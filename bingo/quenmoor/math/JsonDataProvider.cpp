/*
 * Adds the bonus-game balls to the shared replay records, reading the sets from JSON and indexing
 * them by BonusDataSetID.
 */
#include "bingo/quenmoor/math/JsonDataProvider.h"

#include "bingo/common/math/EmulatorJson.h"

namespace MathDLL_QLV003::EmulatorProvider {

using BingoMath::EmulatorProvider::Member;
using BingoMath::EmulatorProvider::Sets;

// Load runs in the body, once bonusSets_ and bonus_ have been constructed and can be filled.
JsonDataProvider::JsonDataProvider(EmulatorDataSourcePath paths) : JsonDataProviderBase(std::move(paths)) { Load(); }

void JsonDataProvider::ReadTitleRecords(const nlohmann::json& data) {
    bonusSets_ = Sets(data, "BonusDataSet", &JsonBonusDataSet::BonusDataSetID, "BonusDataSetID",
                      Member("BonusDatas", &JsonBonusDataSet::BonusDatas));
}

void JsonDataProvider::IndexTitleRecords() { Index(bonusSets_, &JsonBonusDataSet::BonusDataSetID, bonus_); }

}  // namespace MathDLL_QLV003::EmulatorProvider
