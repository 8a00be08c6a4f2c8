#pragma once

#include "engine/ui/Text.h"
#include "slot/framework/services/language/MultiLangLabel.h"

namespace Korvane {

// A text-mesh label on a canvas: the language's font and material, then the text.
class MultiLangLabel_TMP_UGUI : public MultiLangLabel<engine::Text> {
public:
    void OnLanguageChange() override;
};

}  // namespace Korvane
