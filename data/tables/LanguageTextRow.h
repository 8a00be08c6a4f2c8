#pragma once

#include "data/tables/LanguageType.h"
#include "data/tables/TableRow.h"

#include <string>

namespace Common::Settings::TablesV3 {

// The five language columns of a text row.
class LanguageColumns : public TableRowBase {
public:
    std::string Eng, Spa, Por, Pli, Tch;

    // The column of a language: ENG Eng ... TCH Tch; any other value Eng. No fallback when empty.
    const std::string& TextOf(LanguageType language) const;
};

// A text row with the computed Msg: its text in the current language.
class LanguageTextRow : public LanguageColumns {
public:
    const std::string& Msg() const;

protected:
    engine::Any ComputedColumn(std::string_view camelName) const override;
};

}  // namespace Common::Settings::TablesV3
