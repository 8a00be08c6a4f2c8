#pragma once

#include "net/json/Json.h"

#include <initializer_list>

namespace Engine::Net {
// An array node of the given items.
Json JsonArrayOf(std::initializer_list<Json> items);
}  // namespace Engine::Net
