#pragma once

#include "engine/object/Behaviour.h"
#include "engine/reflect/Any.h"

#include <cstdint>
#include <string>

// A reference to one table cell, set up in scene data.
struct TableV3Column {
    std::string formName;
    std::string sheetName;
    std::string columnName;
    int32_t id = 0;

    // The cell; empty when a name is empty, id is below 1, or the table or row is missing.
    engine::Any value() const;
};

// Sets the text label on its object to a table cell when it starts.
class TextFromTableV3 : public engine::Behaviour {
public:
    std::string formName;
    std::string sheetName;
    std::string columnName;
    int32_t id = 0;

    TextFromTableV3() = default;
    TextFromTableV3(const TextFromTableV3& other) = default;

protected:
    void Start() override;
};

// The text form of a boxed cell value (numbers in the invariant format, bools True/False).
std::string TableCellText(const engine::Any& value);
