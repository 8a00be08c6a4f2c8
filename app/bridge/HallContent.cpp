/*
 * Sorts the two lists independently with one shared comparison, so neither relies on the other's
 * order.
 */
#include "app/bridge/HallContent.h"

#include <algorithm>

void HallContent::Sorting() {
    auto byId = [](const HallInfo& a, const HallInfo& b) { return a.id < b.id; };
    std::stable_sort(all.begin(), all.end(), byId);
    std::stable_sort(enabled.begin(), enabled.end(), byId);
}
