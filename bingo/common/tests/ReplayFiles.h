#pragma once

#include "engine/tests/TestFolders.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace bingotest {

// One recorded play of a replay's data file: its card set (shared by id with the other plays), its
// balls and per-extra-ball flags, its bonus sets by card id and its multipliers (none: the play
// names no multiplier set).
struct RecordedPlay {
    int32_t cardSet = 0;
    std::vector<uint32_t> cards;
    std::vector<int32_t> dealt, extra;
    std::vector<bool> wild, free;
    nlohmann::json bonus = nullptr;
    std::vector<uint32_t> multipliers;
};

// The data file of `plays`, each play's sets under its own index as id; `bonusSets` as given.
inline nlohmann::json ReplayData(bool loop, const std::vector<RecordedPlay>& plays,
                                 nlohmann::json bonusSets = nlohmann::json::array()) {
    using nlohmann::json;
    json entries = json::array(), cards = json::array(), normal = json::array(), extra = json::array(),
         wild = json::array(), free = json::array(), multipliers = json::array();
    std::vector<int32_t> cardSets;
    for (size_t i = 0; i < plays.size(); ++i) {
        const RecordedPlay& p = plays[i];
        const auto id = static_cast<int32_t>(i);
        json entry = {{"CardNumberSetID", p.cardSet},
                      {"NormalBallSetID", id},
                      {"ExtraBallSetID", id},
                      {"WildBallSetID", id},
                      {"FreeBallSetID", id}};
        if (!p.bonus.is_null()) entry["BonusDataSetIDs"] = p.bonus;
        if (!p.multipliers.empty()) {
            entry["MultiplierSetID"] = id;
            multipliers.push_back({{"MultiplierSetID", id}, {"Multipliers", p.multipliers}});
        }
        entries.push_back(entry);
        if (std::find(cardSets.begin(), cardSets.end(), p.cardSet) == cardSets.end()) {
            cardSets.push_back(p.cardSet);
            cards.push_back({{"CardNumberID", p.cardSet}, {"CardNumbers", p.cards}});
        }
        normal.push_back({{"NormalBallSetID", id}, {"NormalBalls", p.dealt}});
        extra.push_back({{"ExtraBallSetID", id}, {"ExtraBalls", p.extra}});
        wild.push_back({{"WildBallSetID", id}, {"WildBalls", p.wild}});
        free.push_back({{"FreeBallSetID", id}, {"FreeBalls", p.free}});
    }
    return {{"IsLoop", loop},          {"EmulatorDatas", entries},  {"CardNumberSet", cards},
            {"NormalBallSet", normal}, {"ExtraBallSet", extra},     {"WildBallSet", wild},
            {"FreeBallSet", free},     {"BonusDataSet", bonusSets}, {"MultiplierSet", multipliers}};
}

// One game dealt and ended on a title's math; the balls it dealt.
template <class Math>
std::vector<int32_t> PlayGame(Math& math) {
    math.GetSpinResult();
    std::vector<int32_t> dealt = math.SpinResult().vec_iDealingBall;
    math.GameEnd();
    return dealt;
}

// A machine's replay files in a fresh folder, laid out where every title's replaying math looks.
struct ReplayFiles {
    ReplayFiles(const std::string& folder, int64_t machineId)
        : root(engine::testing::FreshFolder(folder)), machine(machineId) {}

    std::filesystem::path root;
    int64_t machine;

    std::filesystem::path Folder() const { return root / "JsonEmulatorData" / ("Player_" + std::to_string(machine)); }
    void Write(const nlohmann::json& data, int32_t index = 0) const {
        std::filesystem::create_directories(Folder());
        std::ofstream(Folder() / "EmulatorData.json") << data.dump();
        std::ofstream(Folder() / "DataIndex.json") << nlohmann::json{{"Index", index}}.dump();
    }
    int32_t StoredIndex() const {
        std::ifstream in(Folder() / "DataIndex.json");
        return nlohmann::json::parse(in).at("Index").get<int32_t>();
    }
};

}  // namespace bingotest
