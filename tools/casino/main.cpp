// casino: the app on the console (casino --help lists its options and commands).
#include "app/CasinoApp.h"
#include "bingo/host/BingoGameServers.h"
#include "data/bundles/PathSetting.h"
#include "engine/runtime/BuildPaths.h"
#include "tools/ProgramParts.h"
#include "tools/casino/SelfCheck.h"

#include <unistd.h>
#include <iostream>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    AppOptions::Parsed parsed = AppOptions::Parse(args);
    parsed.options.progressInPlace = isatty(STDOUT_FILENO) == 1;
    if (parsed.error.empty() && parsed.options.selfCheck && !parsed.options.help) return SelfCheck();
    // The bundles packaged with the program: the build packs them beside it.
    PathSetting::streamingAssetsPath = "file://" + (engine::BuildPaths::Bundles() / "StreamingAssets").string();
    JoinProgramParts();
    BingoGameServers::UseSeededSource(parsed.options.bingoSeed, parsed.options.bingoGameSeeds);
    return CasinoApp::Main(parsed, std::cout, std::cerr);
}
