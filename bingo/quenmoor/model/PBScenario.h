#pragma once

#include "bingo/base/PBScenario.h"

namespace RIZori::Quenmoor {

using CellState = RIZori::CellState;
using PBScenario = RIZori::PBScenario;

}  // namespace RIZori::Quenmoor
