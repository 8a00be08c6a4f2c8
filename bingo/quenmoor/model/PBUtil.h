#pragma once

#include "bingo/base/PBBall.h"
#include "bingo/base/PBUtil.h"
#include "bingo/quenmoor/model/PBPattern.h"

#include <cstdint>
#include <vector>

namespace RIZori::Quenmoor {

using PBBall = RIZori::PBBall;

// The shared helpers, with the pattern list the one-list forms read when none is given.
class PBUtil : public RIZori::PBUtil {
public:
    using RIZori::PBUtil::SeparateIndependentPattern;

    // An empty list is ignored; the Quenmoor table until one is given.
    static void vec_cPattern(const std::vector<RIZori::PBPattern>& patterns);
    static const std::vector<RIZori::PBPattern>& Patterns();

    static void SeparateIndependentPattern(std::vector<int32_t>& vec_iPatternID) {
        RIZori::PBUtil::SeparateIndependentPattern(vec_iPatternID, Patterns());
    }
    static void SeparateIndependentPattern(std::vector<int32_t>& vec_iPatternID,
                                           std::vector<int32_t>& vec_iPossiblePos) {
        RIZori::PBUtil::SeparateIndependentPattern(vec_iPatternID, vec_iPossiblePos, Patterns());
    }
};

}  // namespace RIZori::Quenmoor
