/*
 * Picks the ids of live adverts from the advert table into four lists, one per place of display.
 * Init runs ActiveRows once for each list with a different condition, and ActiveRows applies the
 * time window before that condition. The lists are a snapshot: an advert that starts or ends later
 * changes nothing until Init runs again.
 */
#include "data/models/AdvData.h"

#include "core/timer/TimerEx.h"
#include "data/CSSettingsV3.h"

#include <functional>

namespace Common::Data {

namespace {

using AdvRow = Common::Settings::TablesV3::AdvTable::AdvListTable::Row;

std::vector<int32_t> ActiveRows(const std::function<bool(const AdvRow&)>& wanted) {
    std::vector<int32_t> ids;
    for (const auto& row : CSSettingsV3::Adv()->AdvList()->Rows())
        if (AdvData::CheckAdvActive(row->StartTimeStamp, row->EndTimeStamp) && wanted(*row)) ids.push_back(row->Id);
    return ids;
}

bool Shows(const AdvRow& row, AdDisplayType a, AdDisplayType b) {
    return row.AdDisplayType == static_cast<int32_t>(a) || row.AdDisplayType == static_cast<int32_t>(b);
}

}  // namespace

int32_t AdvData::NowTimeStamp() { return static_cast<int32_t>(static_cast<int64_t>(TimerEx::Add(0))); }

bool AdvData::CheckAdvActive(int32_t startTimeStamp, int32_t endTimeStamp) {
    // With start and end both 100, the advert is live for second 100 alone.
    return NowTimeStamp() >= startTimeStamp && endTimeStamp >= NowTimeStamp();
}

// A row may land in several lists: PanelType 1, display type 2 (Both) and IsPop puts it in the
// icon list and both shop lists, but not in AdvPanelList.
void AdvData::Init() {
    AdvIconList = ActiveRows([](const AdvRow& row) { return Shows(row, AdDisplayType::Side, AdDisplayType::Both); });
    AdvPanelList = ActiveRows([](const AdvRow& row) {
        return row.PanelType == 0 && Shows(row, AdDisplayType::Panel, AdDisplayType::Both) && row.IsPop;
    });
    ShopAllPackageList = ActiveRows(
        [](const AdvRow& row) { return Shows(row, AdDisplayType::Panel, AdDisplayType::Both) && row.PanelType == 1; });
    ShopPopPackageList = ActiveRows([](const AdvRow& row) {
        return row.PanelType == 1 && Shows(row, AdDisplayType::Panel, AdDisplayType::Both) && row.IsPop;
    });
}

}  // namespace Common::Data
