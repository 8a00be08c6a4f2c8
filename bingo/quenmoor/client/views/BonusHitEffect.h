#pragma once

#include "bingo/common/client/views/BonusHitEffect.h"

namespace Korvane::Bingo::Quenmoor {

// Quenmoor's flash crosses the card at its own height and sounds as it starts.
class BonusHitEffect : public Client::BonusHitEffect {
public:
    BonusHitEffect() : Client::BonusHitEffect(Flight{.keepsOwnHeight = true, .playsOwnSound = true}) {}
};

}  // namespace Korvane::Bingo::Quenmoor
