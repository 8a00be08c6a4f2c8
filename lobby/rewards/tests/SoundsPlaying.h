#pragma once

#include "core/audio/AudioKind.h"
#include "core/audio/AudioManagerV2.h"
#include "core/audio/AudioPlayer.h"

#include <string>
#include <vector>

namespace rewardtest {

// The clips the sound players are playing now, each player's oldest first.
inline std::vector<std::string> SoundsPlaying() {
    std::vector<std::string> names;
    for (const auto& player : Drevon::AudioV2::AudioManagerV2::players()) {
        if (player->type != Drevon::AudioV2::AudioKind::Sound) continue;
        for (const auto& source : player->sources())
            if (source && source->isPlaying() && source->clip()) names.push_back(source->clip()->name());
    }
    return names;
}

}  // namespace rewardtest
