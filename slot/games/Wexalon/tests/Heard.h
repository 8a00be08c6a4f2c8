/*
 * Turns bus events into short names kept in order of arrival, so a test can compare a whole
 * sequence in one check.
 */
#pragma once

#include <string>
#include <vector>

namespace WexalonFixture {

// What the game's commands and views announce on the bus, in order.
struct Heard {
    // A test's own broadcasts land here as well as the commands' requests, and the list grows
    // until a test clears it between steps.
    std::vector<std::string> names;
    void OnFeatureDataComplete() { names.push_back("data"); }
    void OnClearWin() { names.push_back("clear win"); }
    void OnShowNewLockWild() { names.push_back("show new wilds"); }
    void OnNewLockWildShown() { names.push_back("new wilds shown"); }
    void OnShowBaseMultiplier() { names.push_back("show multiplier"); }
    void OnBaseMultiplierShown() { names.push_back("multiplier shown"); }
    void OnShowRetriggerBoard() { names.push_back("retrigger board"); }
    void OnRetriggerBoardComplete() { names.push_back("retrigger board closed"); }
    void OnShowAddRound() { names.push_back("add round"); }
    void OnShowAllCard() { names.push_back("show all cards"); }
    void OnAllCardShown() { names.push_back("all cards shown"); }
    void OnShowCompleteBoard() { names.push_back("complete board"); }
};

}  // namespace WexalonFixture
