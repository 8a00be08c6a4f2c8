#pragma once

#include <cstdint>

// The lobby's languages; 0 means none.
enum class LanguageType : int32_t { ENG = 1, SPA = 2, POR = 3, PLI = 4, TCH = 5 };
