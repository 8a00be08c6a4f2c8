// The README's games table names each game as the program does: the name the game table gives it
// (which `show`, `open` and a commands file's title lines print) and its kind.
#include "engine/runtime/BuildPaths.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <utility>

namespace {

namespace fs = std::filesystem;

TEST(ReadmeGames, EachRowNamesItsGameAsTheGameTableDoesWithItsKind) {
    const fs::path content = engine::BuildPaths::Content();
    std::map<int64_t, std::pair<std::string, int64_t>> games;  // id: name, type (1 bingo, 2 slot)
    const nlohmann::json table = nlohmann::json::parse(std::ifstream(content / "bundles/table_game/game.json"));
    for (const nlohmann::json& row : table.at("Sheets").at("gameId").at("Rows"))
        games[row.at("Id").get<int64_t>()] = {row.at("Name").get<std::string>(), row.at("Gametype").get<int64_t>()};
    ASSERT_GT(games.size(), 20u);

    std::ifstream readme(content.parent_path() / "README.md");
    const std::regex gameRow(R"(^\| (\d+) \| \[([^\]]+)\]\([^)]*\) \| (slot|bingo)\b)");
    size_t rows = 0;
    for (std::string line; std::getline(readme, line);) {
        std::smatch match;
        if (!std::regex_search(line, match, gameRow)) continue;
        ++rows;
        const int64_t id = std::stoll(match[1].str());
        SCOPED_TRACE(line.substr(0, 60));
        ASSERT_TRUE(games.contains(id)) << "no game " << id << " in the game table";
        EXPECT_EQ(match[2].str(), games[id].first);
        EXPECT_EQ(match[3].str(), games[id].second == 1 ? "bingo" : "slot");
    }
    EXPECT_GT(rows, 30u) << "the table was read";
}

}  // namespace
