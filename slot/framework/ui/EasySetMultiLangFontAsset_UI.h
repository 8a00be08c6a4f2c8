#pragma once

#include "engine/object/Behaviour.h"

namespace Korvane::Slot {

// Marks a label whose font the editor sets per language; it does nothing while the game runs.
class EasySetMultiLangFontAsset_UI : public engine::Behaviour {
public:
    EasySetMultiLangFontAsset_UI() = default;
    EasySetMultiLangFontAsset_UI(const EasySetMultiLangFontAsset_UI&) = default;
};

}  // namespace Korvane::Slot
