/*
 * Reads a replay's bonus sets, multiplier sets and per-game multiplier ids from JSON, then indexes
 * the sets by id for lookup.
 */
#include "bingo/common/math/BallBonusJsonDataProvider.h"

#include "bingo/common/math/EmulatorJson.h"

namespace BingoMath::EmulatorProvider {

namespace {
using nlohmann::json;
}  // namespace

BallBonusJsonDataProvider::BallBonusJsonDataProvider(EmulatorDataSourcePath paths, MultiplierList multipliers)
    : JsonDataProviderBase(std::move(paths)), multiplierList_(multipliers) {
    // Called here and not in the base constructor, where virtual calls would not yet reach this
    // class's overrides.
    Load();
}

void BallBonusJsonDataProvider::ReadTitleRecords(const json& data) {
    bonusSets_ = Sets(data, "BonusDataSet", &JsonBonusDataSet::BonusDataSetID, "BonusDataSetID",
                      Member("BonusDatas", &JsonBonusDataSet::BonusDatas));
    multiplierSets_.clear();
    if (multiplierList_ == MultiplierList::Required || data.contains("MultiplierSet"))
        multiplierSets_ = Sets(data, "MultiplierSet", &JsonMultiplier::MultiplierSetID, "MultiplierSetID",
                               Member("Multipliers", &JsonMultiplier::Multipliers));
    multiplierSetIds_.clear();
    auto games = data.find("EmulatorDatas");
    if (games == data.end() || !games->is_array()) return;
    for (const json& game : *games) {
        int32_t id = -1;
        if (game.is_object()) Take(game, "MultiplierSetID", id);
        // A game without an id still gets an entry, so positions match the games: ids 7, none, 4
        // give 7, -1, 4.
        multiplierSetIds_.push_back(id);
    }
}

// The maps point into the vectors, so refilling or growing those calls for indexing again.
void BallBonusJsonDataProvider::IndexTitleRecords() {
    Index(multiplierSets_, &JsonMultiplier::MultiplierSetID, multipliers_);
    Index(bonusSets_, &JsonBonusDataSet::BonusDataSetID, bonus_);
}

}  // namespace BingoMath::EmulatorProvider
