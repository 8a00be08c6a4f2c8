#pragma once

#include "bingo/common/math/EmulatorDataSourcePath.h"
#include "bingo/common/math/IRngGenerator.h"
#include "bingo/common/math/MathDefine.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <utility>

namespace BingoMath {

// The title's replaying math (Emulator, reading its files through Provider) on `rng`, for an
// emulator build and a machine whose two replay files are under `replayRoot`; none otherwise,
// and the factory makes the live math.
template <class Math, class Emulator, class Provider>
std::unique_ptr<Math> ReplayMathFor(MathDefine::MathVersion version, int64_t machineId, IRngGenerator& rng,
                                    const std::filesystem::path& replayRoot) {
    if (version != MathDefine::MathVersion::Emulator) return nullptr;
    auto paths = EmulatorDataSourcePath::ForMachine(machineId, replayRoot);
    if (!paths.IsAllPathCorrect()) return nullptr;
    return std::make_unique<Emulator>(std::make_unique<Provider>(std::move(paths)), rng);
}

}  // namespace BingoMath
