#pragma once

#include "engine/ui/UIEvent.h"

#include <cstdint>
#include <string>

namespace Korvane {

// Event lists with one typed argument, for wiring scene objects together.
using BoolEvent = engine::Event<bool>;
using FloatEvent = engine::Event<float>;
using IntEvent = engine::Event<int32_t>;
using IntIntEvent = engine::Event<int32_t, int32_t>;
using StringEvent = engine::Event<std::string>;

}  // namespace Korvane
