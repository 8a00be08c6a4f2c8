#pragma once

#include "data/CSSettingsV3.h"
#include "data/TableManager.h"
#include "engine/reflect/Any.h"

#include <cstdint>

// What the advert panel and its gate read of the panel's arguments and the advert table.
namespace AdvPanelRows {

// The advert's row; none while the table is not loaded.
inline const Common::Settings::TablesV3::AdvTableAdvListTableRow* AdvRow(int32_t id) {
    if (!TableManager::ContainsTable("#adv#advList")) return nullptr;
    return CSSettingsV3::Adv()->AdvList()->Item(id);
}

// The advert id the panel was opened with, 0 without one.
inline int32_t AdvId(const engine::ObjectArray& objs) {
    const int32_t* id = objs.empty() ? nullptr : objs[0].TryAs<int32_t>();
    return id ? *id : 0;
}

}  // namespace AdvPanelRows
