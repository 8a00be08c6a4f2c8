#pragma once

#include "slot/framework/tests/SampleReplies.h"

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

namespace slottest {

// A title's math as the devserver plays it, from its file under content/devserver/slots/.
inline slotmath::SlotGame TitleGame(const std::string& gameId) {
    return slotmath::SlotGame(slotmath::SlotMath::Load(std::filesystem::path(CASINO_CONTENT_DIR) / "devserver" /
                                                       "slots" / (gameId + ".json")));
}

// The first spin of seeds 1, 2, ... of `game` at a bet of 1 that `wanted` accepts.
inline sample::Spin FindTitleSpin(const slotmath::SlotGame& game,
                                  const std::function<bool(const slotmath::SpinOutcome&)>& wanted) {
    for (uint64_t seed = 1; seed < 200'000; ++seed) {
        slotmath::SpinRandom random(seed);
        sample::Spin spin = sample::Play(game, random, {1, 1}, 0, 100'000, "seq-" + std::to_string(seed));
        if (wanted(spin.outcome)) return spin;
    }
    throw std::runtime_error("no seed plays the spin asked for");
}

}  // namespace slottest
