#pragma once

#include "engine/render/TextMesh.h"
#include "slot/framework/services/language/MultiLangLabel.h"

namespace Korvane {

// A world-space text-mesh label: it carries no font of its own, so only its text changes.
class MultiLangLabel_TMP : public MultiLangLabel<engine::TextMesh> {
public:
    void OnLanguageChange() override;
};

}  // namespace Korvane
