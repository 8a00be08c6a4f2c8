/*
 * Swaps the icon shown in a list cell for that of a newly granted resource, remembering the icon
 * so that the next call can remove it.
 */
#include "ui/widgets/RewardItem.h"

#include "data/models/ResourceManager.h"
#include "engine/reflect/TypeBuilder.h"

namespace {

constexpr float kRewardIconScale = 0.6f;

}  // namespace

void RewardItem::SetItemIndex(const Json& data) {
    if (engine::GameObject* old = icon_.Get()) {
        old->SetActive(false);  // gone from view now, destroyed at the frame's end
        engine::Object::Destroy(old);
    }
    // Cleared before the lookup, so a reward without an item or icon leaves the cell empty.
    icon_ = nullptr;
    const std::shared_ptr<IResourceItem> item = ResourceManager::GetResoureItemFromServer(data);
    engine::GameObject* icon = item ? item->AddIconObj(transform(), Json()) : nullptr;
    if (!icon) return;
    icon->transform()->SetLocalScale(engine::Vector3(kRewardIconScale, kRewardIconScale, kRewardIconScale));
    icon_ = icon;
}

ENGINE_TYPE(RewardItem, "RewardItem") { type.Base<engine::Behaviour>(); }
