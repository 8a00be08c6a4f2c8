#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace BingoMath {

// Where one machine's replay files are (every title's replaying math reads the same two): the data file and the index
// file, under `root`.
class EmulatorDataSourcePath {
public:
    EmulatorDataSourcePath(std::filesystem::path data, std::filesystem::path index)
        : DataSourcePath(std::move(data)), DataIndexPath(std::move(index)) {}
    // "JsonEmulatorData/Player_{id}/EmulatorData.json" and ".../DataIndex.json" under root.
    static EmulatorDataSourcePath ForMachine(int64_t machineId, const std::filesystem::path& root);

    // Both paths set and both files present.
    bool IsAllPathCorrect() const;

    std::filesystem::path DataSourcePath;
    std::filesystem::path DataIndexPath;
};

}  // namespace BingoMath
