#pragma once

// The main of a title's math benchmark. `--rounds=N` plays N rounds in each benchmark that counts
// its rounds (`->Apply(BingoMath::CountedRounds)` after its stated `Iterations`), to check a
// stated return over more rounds than it was stated on; every other option goes to the library.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace BingoMath {

inline std::vector<benchmark::internal::Benchmark*>& RoundCounted() {
    static std::vector<benchmark::internal::Benchmark*> counted;
    return counted;
}

inline void CountedRounds(benchmark::internal::Benchmark* benchmark) { RoundCounted().push_back(benchmark); }

inline int MathBenchMain(int argc, char** argv) {
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--rounds=", 9) != 0) {
            argv[kept++] = argv[i];
            continue;
        }
        char* end = nullptr;
        const long long rounds = std::strtoll(argv[i] + 9, &end, 10);
        if (end == argv[i] + 9 || *end != '\0' || rounds <= 0) {
            std::fprintf(stderr, "%s: --rounds takes a count of rounds above 0, not '%s'\n", argv[0], argv[i] + 9);
            return 2;
        }
        for (benchmark::internal::Benchmark* b : RoundCounted()) b->Iterations(rounds);
    }
    argc = kept;
    argv[argc] = nullptr;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace BingoMath
