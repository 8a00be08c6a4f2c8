/*
 * Turns a column name as a sheet spells it into the camel-case form used to find a row's field.
 */
#include "data/tables/TableExtensions.h"

std::string TableExtensions::ToCamelName(std::string_view value, bool firstLower) {
    std::string name;
    name.reserve(value.size());
    bool afterDropped = true;
    for (char c : value) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit) {
            afterDropped = true;
            continue;
        }
        const bool first = name.empty();
        // A digit ends the upper-casing without changing, so "a_1b" gives "A1b".
        if (afterDropped && letter && c >= 'a' && !(first && firstLower)) c = static_cast<char>(c - 'a' + 'A');
        name += c;
        afterDropped = false;
    }
    return name;
}
