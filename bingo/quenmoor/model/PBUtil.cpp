/*
 * Keeps one process-wide pointer to the pattern list in use; no copy is made, so a given list must
 * outlive later reads.
 */
#include "bingo/quenmoor/model/PBUtil.h"

namespace RIZori::Quenmoor {

namespace {
const std::vector<RIZori::PBPattern>*& FilterList() {
    static const std::vector<RIZori::PBPattern>* list = &PBPattern::patterns();
    return list;
}
}  // namespace

void PBUtil::vec_cPattern(const std::vector<RIZori::PBPattern>& patterns) {
    if (!patterns.empty()) FilterList() = &patterns;
}

const std::vector<RIZori::PBPattern>& PBUtil::Patterns() { return *FilterList(); }

}  // namespace RIZori::Quenmoor
