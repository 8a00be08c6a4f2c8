#pragma once

#include "bingo/common/tests/ScriptedRng.h"

#include "bingo/quenmoor/math/IRngGenerator.h"

namespace quenmoortest {

using bingotest::ScriptedRng;

}  // namespace quenmoortest
