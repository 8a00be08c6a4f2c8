#pragma once

#include "app/MultiLangLabel.h"
#include "engine/ui/Text.h"

namespace Pellarine::Lobby {

// A plain text label.
class MultiLangLabel_UGUI : public MultiLangLabel<engine::Text> {
public:
    void OnLanguageChange(const Common::Event::EventParam& obj) override;
};

}  // namespace Pellarine::Lobby
