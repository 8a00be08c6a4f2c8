#pragma once

#include "data/tables/LanguageTextRow.h"
#include "data/tables/TableBase.h"
#include "net/json/Json.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Common::Settings::TablesV3 {

struct ConfigTableRow : TableRowBase {
    std::string Value;
};

// "#config": configuration values, each converted by its reader.
class ConfigTable : public TableBase<ConfigTableRow> {
public:
    using Row = ConfigTableRow;
    // Declared by the exporter; not a table.
    class GameconfigTable {
    public:
        struct Row {};
    };
};

}  // namespace Common::Settings::TablesV3
