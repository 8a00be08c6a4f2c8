/*
 * Reads multiplier and bonus sets from a replay's JSON and indexes them by id. A game's position
 * leads to a multiplier set id, and that id to the set.
 */
#include "bingo/tovenar/math/JsonDataProvider.h"

#include "bingo/common/math/EmulatorJson.h"

namespace MathDLL_QLV002::EmulatorProvider {

namespace {
using BingoMath::EmulatorProvider::Member;
using BingoMath::EmulatorProvider::Sets;
using BingoMath::EmulatorProvider::Take;
using nlohmann::json;
}  // namespace

JsonDataProvider::JsonDataProvider(BingoMath::EmulatorDataSourcePath paths) : JsonDataProviderBase(std::move(paths)) {
    // Called here because during the base constructor the overrides below could not yet be
    // reached.
    Load();
}

void JsonDataProvider::ReadTitleRecords(const json& data) {
    bonusSets_ = Sets(data, "BonusDataSet", &JsonBonusDataSet::BonusDataSetID, "BonusDataSetID",
                      Member("BonusDatas", &JsonBonusDataSet::BonusDatas));
    multiplierSets_ = Sets(data, "MultiplierSet", &JsonMultiplier::MultiplierSetID, "MultiplierSetID",
                           Member("Multipliers", &JsonMultiplier::Multipliers));
    multiplierSetIds_.clear();
    auto games = data.find("EmulatorDatas");
    if (games == data.end() || !games->is_array()) return;
    for (const json& game : *games) {
        // A game without an id still takes a slot, as -1, so positions stay aligned with the
        // games.
        int32_t id = -1;
        if (game.is_object()) Take(game, "MultiplierSetID", id);
        multiplierSetIds_.push_back(id);
    }
}

void JsonDataProvider::IndexTitleRecords() {
    // The maps hold pointers to records, so refilling the vectors calls for indexing again.
    Index(bonusSets_, &JsonBonusDataSet::BonusDataSetID, bonus_);
    Index(multiplierSets_, &JsonMultiplier::MultiplierSetID, multipliers_);
}

}  // namespace MathDLL_QLV002::EmulatorProvider
