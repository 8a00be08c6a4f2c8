#pragma once

#include "bingo/common/client/views/MainCardController.h"
#include "engine/runtime/Vector.h"

#include <cstdint>
#include <string>

namespace Korvane::Bingo::Fennick {

// Fennick's large card: a won pattern's presentation lights its icon alone on the pattern panel,
// draws the two-line strokes of a two-line pattern and plays the golden win of the big patterns
// (the hat, the double H, the big I and the super square), each once a round and card.
class MainCardController : public Client::MainCardController {
public:
    // Where the golden win plays on the card.
    static constexpr engine::Vector3 kGoldenWinPosition{176, 16, -84};
    // The golden win's clip for a won pattern; "" for a pattern without one.
    static const char* GoldenWinClip(int32_t patternID);

    void ShowPattern(int32_t iSeq, int32_t patternID) override;

    // What a player sees of the card beyond its numbers, in words ("" for nothing).
    std::string Describe() const;
};

}  // namespace Korvane::Bingo::Fennick
