#pragma once

#include "engine/object/Behaviour.h"

namespace Korvane::Slot {

// Marks a label whose font the editor sets per language; it does nothing while the game runs.
class EasySetMultiLangFontAsset : public engine::Behaviour {
public:
    EasySetMultiLangFontAsset() = default;
    EasySetMultiLangFontAsset(const EasySetMultiLangFontAsset&) = default;
};

}  // namespace Korvane::Slot
