#pragma once

#include "bingo/common/client/views/MainCardController.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Vector.h"

#include <cstdint>
#include <string>

namespace Korvane::Bingo::Fennick {

class BackgroundController;

// Fennick's large card: a won pattern's presentation lights its icon alone on the pattern panel,
// starts the dancer's long dance of a big I, a super square or a blackout (at every presentation),
// and, once a round and card, draws the two-line strokes of a two-line pattern and plays the golden
// win of the big patterns (the hat, the double H, the big I and the super square).
class MainCardController : public Client::MainCardController {
public:
    // Where the golden win plays on the card.
    static constexpr engine::Vector3 kGoldenWinPosition{176, 16, -84};
    // The golden win's clip for a won pattern; "" for a pattern without one.
    static const char* GoldenWinClip(int32_t patternID);

    void ShowPattern(int32_t iSeq, int32_t patternID) override;
    void Clean() override;
    void Init() override;

    // The dancer the card's big wins dance on; the scene's dancer director hands it over.
    void SetBackGroundController(BackgroundController* dancer);
    BackgroundController* Background() const;
    // Win presentations started since the last clean, from -1.
    int32_t m_iPatterPlayIndx() const { return patternPlayIndex_; }

    // What a player sees of the card beyond its numbers, in words ("" for nothing).
    std::string Describe() const;

private:
    engine::Ref<BackgroundController> background_;
    int32_t patternPlayIndex_ = -1;
};

}  // namespace Korvane::Bingo::Fennick
