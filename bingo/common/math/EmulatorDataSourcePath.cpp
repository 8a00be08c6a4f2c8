/*
 * Builds the paths of a machine's two replay files and tells whether both exist.
 */
#include "bingo/common/math/EmulatorDataSourcePath.h"

namespace BingoMath {

EmulatorDataSourcePath EmulatorDataSourcePath::ForMachine(int64_t machineId, const std::filesystem::path& root) {
    const std::filesystem::path folder = root / "JsonEmulatorData" / ("Player_" + std::to_string(machineId));
    return EmulatorDataSourcePath(folder / "EmulatorData.json", folder / "DataIndex.json");
}

bool EmulatorDataSourcePath::IsAllPathCorrect() const {
    // With an error code, exists returns false on a file system error instead of throwing, so an
    // unreadable path counts as absent.
    std::error_code ec;
    if (DataIndexPath.empty() || DataSourcePath.empty() || !std::filesystem::exists(DataIndexPath, ec)) return false;
    return std::filesystem::exists(DataSourcePath, ec);
}

}  // namespace BingoMath
