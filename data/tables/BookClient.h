#pragma once

#include "engine/runtime/OrderedMap.h"
#include "net/json/Json.h"

#include <memory>
#include <string>
#include <vector>

// A sheet of a book as exported: its class key ("#advList") and raw rows; the column lists are
// kept for the exporter and not read.
class BookClientSheet {
public:
    virtual ~BookClientSheet() = default;
    std::string Name;
    std::string ClassName;
    std::vector<std::string> Tags, Types, Descriptions, Foreigns;
    std::vector<Json> Rows;

    // Members by exact name; missing ones keep their defaults. Throws std::invalid_argument when
    // Rows is given but is no list of objects.
    static void Fill(BookClientSheet& sheet, const Json& node);
};

// A whole book: its own sheet fields and its sheets, in book order.
class BookClient : public BookClientSheet {
public:
    engine::OrderedMap<std::string, std::shared_ptr<BookClientSheet>> Sheets;

    // Throws std::invalid_argument for a book or sheet that is no object, or rows as Fill does.
    static std::shared_ptr<BookClient> FromJson(const Json& node);
    Json ToJson() const;
};
