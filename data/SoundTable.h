#pragma once

#include "data/tables/TableBase.h"

#include <optional>
#include <string>

namespace Common::Settings::TablesV3 {

struct SoundTableRow : TableRowBase {
    std::optional<std::string> Path;  // resource or bundle path of the clip; empty: silent
    float Type = 0;                   // 1 sound effect, 2 music
    float Version = 0;                // not read
};

// "#sound": one row per lobby sound.
class SoundTable : public TableBase<SoundTableRow> {
public:
    using Row = SoundTableRow;
};

}  // namespace Common::Settings::TablesV3
