#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

#include <memory>
#include <string>

namespace Korvane::Slot {

class SlotAgentProxy;

// Places a language-variant object under itself when it is created: the object `assetName` of the
// variant bundle the host handed to the game, or the scene's own `variantPrefab` when there is no
// such bundle.
class VariantPrefabFactory : public engine::Behaviour {
public:
    std::string varientBundleName = "lang";
    std::string assetName;
    engine::Ref<engine::GameObject> variantPrefab;         // the fallback
    std::shared_ptr<Slot::SlotAgentProxy> slotAgentProxy;  // injected

    VariantPrefabFactory() = default;
    VariantPrefabFactory(const VariantPrefabFactory& other);

protected:
    void Awake() override;

private:
    std::shared_ptr<engine::GameObject> variantTemplate_;  // keeps a template taken from the bundle
};

}  // namespace Korvane::Slot
