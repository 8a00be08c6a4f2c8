/*
 * When the component wakes, it has its dependencies injected, asks the agent proxy for the variant
 * bundle and puts an instance of the chosen prefab under its own transform. The bundle's object
 * takes the place of the prefab set in the scene, and with neither of them nothing is placed.
 */
#include "slot/framework/reels/VariantPrefabFactory.h"

#include "core/Injector.h"
#include "engine/assets/AssetBundle.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/agent/SlotAgentProxy.h"

namespace Korvane::Slot {

// slotAgentProxy is left out, as Awake injects it into the copy. variantTemplate_ is shared so
// that the copied variantPrefab still has an owner.
VariantPrefabFactory::VariantPrefabFactory(const VariantPrefabFactory& other)
    : Behaviour(other),
      varientBundleName(other.varientBundleName),
      assetName(other.assetName),
      variantPrefab(other.variantPrefab),
      variantTemplate_(other.variantTemplate_) {}

void VariantPrefabFactory::Awake() {
    // Must come first: the proxy tested next is filled in by this call.
    Injector::Inject(this);
    if (slotAgentProxy) {
        if (std::shared_ptr<engine::AssetBundle> bundle = slotAgentProxy->GetVariantBundle(varientBundleName)) {
            variantTemplate_ = bundle->LoadAsset<engine::GameObject>(assetName);
            // The reference is made from a raw pointer, so variantTemplate_ has to hold the
            // object.
            variantPrefab = engine::Ref<engine::GameObject>(variantTemplate_.get());
        }
    }
    if (!variantPrefab) return;
    engine::GameObject* placed = engine::Object::Instantiate(*variantPrefab.Get(), transform());
    placed->transform()->SetPosition(transform()->position());
    // The instance takes this object's position but not its rotation: its angles are set to zero.
    placed->transform()->SetEulerAngles({});
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::VariantPrefabFactory, "Korvane.Slot.VariantPrefabFactory") {
    using Korvane::Slot::VariantPrefabFactory;
    type.Base<engine::Behaviour>()
        .Field("varientBundleName", &VariantPrefabFactory::varientBundleName)
        .Field("assetName", &VariantPrefabFactory::assetName)
        .Field("variantPrefab", &VariantPrefabFactory::variantPrefab)
        .Field("slotAgentProxy", &VariantPrefabFactory::slotAgentProxy, {{"inject"}});
}
