#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the program is asked to do, from its command line.
struct AppOptions {
    static constexpr double kMaxClockSpeed = 16;

    std::filesystem::path dataDir;               // empty: the per-user data folder
    std::filesystem::path settingsDir;           // empty: content/settings/
    std::string server;                          // the service-setting store; empty: the one in the settings
    std::optional<double> quitAfter;             // seconds of running before the app quits by itself
    std::optional<double> gameLimit;             // seconds of the game's clock before the app quits by itself
    std::filesystem::path commandsFile;          // empty: commands come from standard input
    std::optional<uint64_t> bingoSeed;           // the bingo games deal from a seeded source; none: the normal one
    std::map<int32_t, uint64_t> bingoGameSeeds;  // a game id's own seed, before bingoSeed
    // A folder whose scene bundle opens without the lobby (the test loader); empty: the lobby.
    std::filesystem::path sceneBundleDir;
    std::string sceneName;              // the scene the loader opens; empty: its own default
    bool sceneBundleScrambled = false;  // the folder's bundles are scrambled
    double clockSpeed = 1;              // engine seconds per wall second
    bool timings = false;
    // The table of intended misses of the strict content mode; empty: the mode is off.
    std::filesystem::path strictContent;
    bool dev = false;              // a development run: the developer tools open over the lobby
    bool progressInPlace = false;  // standard output is a terminal: progress redraws one line
    bool help = false;
    bool selfCheck = false;

    // The options, or a one-line reason why they cannot be used.
    struct Parsed;
    static Parsed Parse(const std::vector<std::string_view>& args);
    // The --help text, with the console's commands as their owner lists them.
    static std::string HelpText(std::string_view commandHelp);
};

struct AppOptions::Parsed {
    AppOptions options;
    std::string error;  // empty when the options are good
};
