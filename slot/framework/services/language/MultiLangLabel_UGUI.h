#pragma once

#include "engine/ui/Text.h"
#include "slot/framework/services/language/MultiLangLabel.h"

namespace Korvane {

// A plain canvas label: the language's font material, then the text with "<br>" and a written
// "\n" as line breaks.
class MultiLangLabel_UGUI : public MultiLangLabel<engine::Text> {
public:
    void OnLanguageChange() override;
};

}  // namespace Korvane
