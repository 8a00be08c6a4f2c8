#pragma once

#include "tools/devserver/slotmath/SlotMath.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace slotmath::testing {

// A small 5x3 title: symbols W (wild), S (scatter), A, B and C, two lines (the middle and the top
// row), strips that tests replace as they need.
inline nlohmann::json SmallMath(const std::string& pattern = "LeftToRight") {
    const std::vector<std::string> strip{"A", "B", "C", "S", "A", "B", "C", "W"};
    nlohmann::json reels = nlohmann::json::array({strip, strip, strip, strip, strip});
    nlohmann::json math = {
        {"machineType", "small"},
        {"screen", {{"rows", 3}, {"reels", 5}}},
        {"symbols", {"W", "S", "A", "B", "C"}},
        {"wilds", {"W"}},
        {"scatter", "S"},
        {"gameHitPattern", pattern},
        {"lineWayPayment", 10},
        {"payTable",
         {{"W", {0, 0, 0, 100, 200, 500}},
          {"S", {0, 0, 0, 2, 10, 50}},
          {"A", {0, 0, 0, 10, 20, 50}},
          {"B", {0, 0, 2, 5, 10, 25}},
          {"C", {0, 0, 0, 1, 2, 3}}}},
        {"base", {{"tables", {reels}}, {"weights", {1}}}},
        {"free", {{"tables", {reels, reels}}, {"weights", {1, 1}}}},
        {"freeGame", {{"triggerCount", 3}, {"rounds", 5}, {"maxRound", 12}, {"retriggerRounds", 4}}},
        {"gamble", {{"times", 3}, {"limit", 10000}}},
        {"denoms", {1, 2}},
        {"betLevels", {{"1", 1}, {"2", 5}}},
    };
    if (pattern == "LeftToRight") math["lines"] = {{1, 1, 1, 1, 1}, {0, 0, 0, 0, 0}};
    return math;
}

}  // namespace slotmath::testing
