#pragma once

#include "bingo/common/math/IRngGenerator.h"
#include "bingo/common/math/PBPattern.h"

#include <string>
#include <vector>

namespace BingoMath {

// The calls a title's math feature answers alike when its pay table is built once per process
// and nothing in it draws: Feature gives its `version` text and its Table(). Init, InitPattern
// and SettingVersion may run again and change nothing.
template <class Feature>
class BuiltTableFeature {
public:
    // Each collaborator keeps the generator it is given; nothing here draws.
    static void Init(IRngGenerator*) {}
    // The codes are computed once, when the table is first built (a thread-safe static).
    static void InitPattern() { Feature::Table(); }
    static void SettingVersion() { m_vec_cMathTableNo(); }

    static const std::vector<PBPattern>& ary_PBPayCombo() { return Feature::Table().patterns; }
    static const std::vector<char>& m_vec_cMathTableNo() {
        static const std::vector<char> chars(Feature::version,
                                             Feature::version + std::char_traits<char>::length(Feature::version));
        return chars;
    }
};

}  // namespace BingoMath
