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

struct ResourceTableRow : TableRowBase {
    std::string CnName;
};

// "#resource": resource item kinds.
class ResourceTable : public TableBase<ResourceTableRow> {
public:
    using Row = ResourceTableRow;
    // Every row id as decimal text, in row order; fixed on first use.
    const std::vector<std::string>& ResourceKyes() const;

private:
    mutable std::optional<std::vector<std::string>> _keys;
};

}  // namespace Common::Settings::TablesV3
