/*
 * Declares the advert book as a composite of four sheets, each a table class of its own with its
 * own row struct. The row structs come first because TableBase takes them as template arguments,
 * and each table names its row again as Row, which the registrations use. The sheets are reached
 * through const getters backed by one shared pointer each.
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

struct AdvTableLayoutTableRow : TableRowBase {
    Json Data;
};

struct AdvTableAdvListTableRow : TableRowBase {
    int32_t AdDisplayType = 0;
    // ClickList and BundleName stay raw JSON, so their shape is settled by the code that reads
    // them and not by this struct.
    Json ClickList;
    int32_t PanelType = 0;
    Json BundleName;
    bool IsClosePanel = false;
    bool IsPop = false;
    bool ShowEndsTime = false;
    // Both stamps are signed 32-bit values, so nothing above 2147483647 fits.
    int32_t StartTimeStamp = 0;
    int32_t EndTimeStamp = 0;
};

struct AdvTableAdvsystemListTableRow : TableRowBase {
    int32_t SystemType = 0;
    int32_t SystemId = 0;
};

struct AdvTableUrlListTableRow : TableRowBase {
    std::string Url;
};

// "#adv": adverts and the targets they open.
class AdvTable : public CompositeTable {
public:
    class LayoutTable : public TableBase<AdvTableLayoutTableRow> {
    public:
        using Row = AdvTableLayoutTableRow;
    };
    class AdvListTable : public TableBase<AdvTableAdvListTableRow> {
    public:
        using Row = AdvTableAdvListTableRow;
    };
    class AdvsystemListTable : public TableBase<AdvTableAdvsystemListTableRow> {
    public:
        using Row = AdvTableAdvsystemListTableRow;
    };
    class UrlListTable : public TableBase<AdvTableUrlListTableRow> {
    public:
        using Row = AdvTableUrlListTableRow;
    };

    // "#adv#layout"
    const std::shared_ptr<LayoutTable>& Layout() const;
    // "#adv#advList"
    const std::shared_ptr<AdvListTable>& AdvList() const;
    // "#adv#advsystemList"
    const std::shared_ptr<AdvsystemListTable>& AdvsystemList() const;
    // "#adv#urlList"
    const std::shared_ptr<UrlListTable>& UrlList() const;

private:
    // The members are mutable so that the const getters can fill them; each starts out null.
    mutable std::shared_ptr<LayoutTable> _layout;
    mutable std::shared_ptr<AdvListTable> _advList;
    mutable std::shared_ptr<AdvsystemListTable> _advsystemList;
    mutable std::shared_ptr<UrlListTable> _urlList;
};

}  // namespace Common::Settings::TablesV3
