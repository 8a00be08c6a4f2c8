/*
 * Adds the battle records and the group ratio to the shared replay loading, through two overrides
 * that read the sets and then index them by id.
 */
#include "bingo/halvane/math/JsonDataProvider.h"

#include "bingo/common/math/EmulatorJson.h"

namespace MathDLL_QLV005::EmulatorProvider {

namespace {
using BingoMath::EmulatorProvider::Sets;
using BingoMath::EmulatorProvider::Take;
using nlohmann::json;

// "BonusDatas" is read as an array of level objects, level 0 first.
void ReadBonusLevels(const json& entry, JsonBonusDataSet& set) {
    auto it = entry.find("BonusDatas");
    if (it == entry.end() || it->is_null()) return;
    for (const json& level : *it) {
        JsonBonusLevelSet l;
        Take(level, "DrawLotSettingID", l.DrawLotSettingID);
        Take(level, "Socres", l.Socres);
        Take(level, "IsLevelUp", l.IsLevelUp);
        set.BonusDatas.push_back(std::move(l));
    }
}
}  // namespace

// Load is called here because a base constructor could not reach this class's overrides.
JsonDataProvider::JsonDataProvider(EmulatorDataSourcePath paths) : JsonDataProviderBase(std::move(paths)) { Load(); }

void JsonDataProvider::ReadTitleRecords(const json& data) {
    Take(data, "GroupRatio", groupRatio_);
    bonusSets_ = Sets(data, "BonusDataSet", &JsonBonusDataSet::BonusDataSetID, "BonusDataSetID", ReadBonusLevels);
}

// The index points into bonusSets_, so that vector must not change once indexed.
void JsonDataProvider::IndexTitleRecords() { Index(bonusSets_, &JsonBonusDataSet::BonusDataSetID, bonus_); }

}  // namespace MathDLL_QLV005::EmulatorProvider
