// slotsim <math.json> [--spins N] [--seed S] [--bet B]: plays N spins (1,000,000 by default) of
// a title's math and prints its measured return to player and hit frequencies with their 95 %
// confidence intervals. Without a seed the spins draw from the secure source.
#include "tools/devserver/slotmath/sim/Simulation.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr const char* kUsage = "usage: slotsim <math.json> [--spins N] [--seed S] [--bet B]\n";

// Accepts only text that is a number to its last character: "12x" stops at the x, and an empty
// text leaves end at its start. The value is written even when the result is false, so callers use
// it only after true.
bool ReadNumber(const char* text, long long min, long long& value) {
    char* end = nullptr;
    value = std::strtoll(text, &end, 10);
    return end != text && *end == '\0' && value >= min;
}

}  // namespace

int main(int argc, char** argv) {
    std::string file;
    long long spins = 1'000'000;
    // Zero is a valid seed, so a missing one is an empty optional and not a special number.
    std::optional<uint64_t> seed;
    long long bet = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        long long value = 0;
        // An option whose value is missing or refused matches no later branch either, as it starts
        // with a dash, and ends in the usage text with exit code 2. The extra ++i steps over the
        // value just read.
        if (arg == "--spins" && hasValue && ReadNumber(argv[i + 1], 1, value)) {
            spins = value;
            ++i;
        } else if (arg == "--seed" && hasValue && ReadNumber(argv[i + 1], 0, value)) {
            seed = static_cast<uint64_t>(value);
            ++i;
        } else if (arg == "--bet" && hasValue && ReadNumber(argv[i + 1], 1, value)) {
            bet = value;
            ++i;
        } else if (arg == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (file.empty() && !arg.empty() && arg[0] != '-') {
            file = arg;
        } else {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    if (file.empty()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    // Exceptions from loading the math or playing it end with code 1, apart from the 2 of a wrong
    // command line.
    try {
        const slotmath::SlotGame game(slotmath::SlotMath::Load(file));
        slotmath::Stake stake;
        // Zero means that no bet was given, since --bet takes nothing below 1; the first bet level
        // then stands in.
        stake.bet = bet > 0 ? static_cast<int32_t>(bet) : game.Math().betLevels.front().second;
        stake.denom = game.Math().denoms[static_cast<size_t>(game.Math().defaultDenomIdx)];
        slotmath::SpinRandom random(seed);
        const slotmath::SimulationReport report = slotmath::Simulate(game, spins, random, stake);
        std::fputs(report.Format(game.Math().machineType).c_str(), stdout);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "slotsim: %s\n", e.what());
        return 1;
    }
    return 0;
}
