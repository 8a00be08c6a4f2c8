#pragma once

#include <cstdint>
#include <string_view>

namespace Drevon::AudioV2 {

// Which switch governs a player and which source pool it draws from. There is no value 0.
enum class AudioKind : int32_t { Sound = 1, Music = 2 };

// "Sound" or "Music"; the name of the pool's child object. Empty for other values.
std::string_view AudioKindName(AudioKind kind);

}  // namespace Drevon::AudioV2
