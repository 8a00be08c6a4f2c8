#pragma once

#include "data/TableManager.h"

namespace qrtest {

// The scan's texts (the shops' code prefix "STORE:") and a store table of two shops.
inline void AddShopTables() {
    TableManager::AddTable(R"({"ClassName": "#string", "Rows": [{"Id": 610, "Eng": "The camera is not allowed"},
        {"Id": 611, "Eng": "Not one of our stores"}, {"Id": 612, "Eng": "Point the camera at the store's code"},
        {"Id": 613, "Eng": "STORE:"}, {"Id": 630, "Eng": "Scan a store"}]})",
                           false);
    TableManager::AddTable(R"({"ClassName": "#store", "Sheets": {"allstroe": {"ClassName": "#allstroe", "Rows": [
        {"Id": 1, "Name": "Ash Street"}, {"Id": 2, "Name": "Birch Road"}]}}})",
                           false);
}

}  // namespace qrtest
