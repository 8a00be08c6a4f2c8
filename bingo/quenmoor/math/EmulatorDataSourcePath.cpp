/*
 * Builds the paths of a machine's two emulator files and tells whether both exist.
 */
#include "bingo/quenmoor/math/EmulatorDataSourcePath.h"

namespace MathDLL_QLV003::EmulatorProvider {

// Machine 7 gets the folder JsonEmulatorData/Player_7 under the root.
EmulatorDataSourcePath EmulatorDataSourcePath::ForMachine(int64_t machineId, const std::filesystem::path& root) {
    const std::filesystem::path folder = root / "JsonEmulatorData" / ("Player_" + std::to_string(machineId));
    return EmulatorDataSourcePath(folder / "EmulatorData.json", folder / "DataIndex.json");
}

bool EmulatorDataSourcePath::IsAllPathCorrect() const {
    // With an error code, a failed lookup counts as a missing file instead of throwing.
    std::error_code ec;
    if (DataIndexPath.empty() || DataSourcePath.empty() || !std::filesystem::exists(DataIndexPath, ec)) return false;
    return std::filesystem::exists(DataSourcePath, ec);
}

}  // namespace MathDLL_QLV003::EmulatorProvider
