/*
 * Declares the deep-link book as a composite whose one sheet holds rows of a raw JSON reward and a
 * timestamp, reached through a const accessor.
 */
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

struct DeeplinkTableDeeplinkrewardTableRow : TableRowBase {
    Json Reward;
    // Signed 32 bits, so 2147483647 is the largest value it can hold; a new row starts at 0.
    int32_t Endtimestamp = 0;
};

// "#deeplink": deep-link rewards.
class DeeplinkTable : public CompositeTable {
public:
    class DeeplinkrewardTable : public TableBase<DeeplinkTableDeeplinkrewardTableRow> {
    public:
        using Row = DeeplinkTableDeeplinkrewardTableRow;
    };

    // "#deeplink#deeplinkreward"
    const std::shared_ptr<DeeplinkrewardTable>& Deeplinkreward() const;

private:
    mutable std::shared_ptr<DeeplinkrewardTable> _deeplinkreward;
};

}  // namespace Common::Settings::TablesV3
