#pragma once

#include "ui/effects/SoundPlayer.h"

#include <string>

namespace Korvane::Bingo::Common {

// The bingo games' sound player: it shows the first sprite clip's first frame on waking, samples
// only clips the sprite has, and a message to the grandparent needs no receiver.
class SoundPlayer : public ::SoundPlayer {
public:
    // Sampling makes the named clip the sprite's default and leaves it on the first frame of
    // "CoinShowUp" (the lobby's sampling), where without it the named clip's own first frame shows.
    bool samplesCoinShowUp = false;

    SoundPlayer() { parentMessage_ = engine::SendMessageOptions::DontRequireReceiver; }
    SoundPlayer(const SoundPlayer& other) = default;

    void SampleSpriteAnimZeroFrame(const std::string& clipName) override;

protected:
    void Awake() override;

private:
    void SampleNamedClip(const std::string& clipName);
};

}  // namespace Korvane::Bingo::Common
