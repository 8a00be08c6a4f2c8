#pragma once

#include "engine/tests/TestFolders.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace bingotest {

// A machine's replay files in a fresh folder, laid out where every title's replaying math looks.
struct ReplayFiles {
    ReplayFiles(const std::string& folder, int64_t machineId)
        : root(engine::testing::FreshFolder(folder)), machine(machineId) {}

    std::filesystem::path root;
    int64_t machine;

    std::filesystem::path Folder() const { return root / "JsonEmulatorData" / ("Player_" + std::to_string(machine)); }
    void Write(const nlohmann::json& data, int32_t index = 0) const {
        std::filesystem::create_directories(Folder());
        std::ofstream(Folder() / "EmulatorData.json") << data.dump();
        std::ofstream(Folder() / "DataIndex.json") << nlohmann::json{{"Index", index}}.dump();
    }
    int32_t StoredIndex() const {
        std::ifstream in(Folder() / "DataIndex.json");
        return nlohmann::json::parse(in).at("Index").get<int32_t>();
    }
};

}  // namespace bingotest
