/*
 * Supplies the defaults of an owned item. The icon is a picture chosen by the item's type, the
 * three object makers log through Missing and return null, and the name, tip and type name throw
 * until a kind overrides them. UsingTypeMsg returns ResourceName, so it throws along with it.
 */
#include "data/models/UncountableResourceItem.h"

#include "engine/assets/Resources.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Log.h"

#include <stdexcept>

namespace {
// [[noreturn]] lets functions with a return type end in this call without a return statement.
[[noreturn]] void NotImplemented() { throw std::logic_error("The method or operation is not implemented."); }
}  // namespace

std::string UncountableResourceItem::ResourceName() const { NotImplemented(); }

std::shared_ptr<engine::Texture2D> UncountableResourceItem::ResourceIcon() const {
    // The enum's number goes into the path: type 7 loads "images/items/item_7".
    return engine::Resources::LoadTexture("images/items/item_" + std::to_string(static_cast<int32_t>(ResourceType())));
}

void UncountableResourceItem::ShowTip(engine::Transform* /*parent*/) { NotImplemented(); }

std::string UncountableResourceItem::UsingTypeName() const { NotImplemented(); }

engine::GameObject* UncountableResourceItem::Missing(const char* what) const {
    engine::Log::Error("UncountableResourceItem",
                       "[" + ResourceItemTypeName(ResourceType()) + "] resource has no " + what + "!");
    return nullptr;
}

engine::GameObject* UncountableResourceItem::AddIconObj(engine::Transform* /*parent*/, const Json& /*param*/) {
    return Missing("Icon");
}

engine::GameObject* UncountableResourceItem::AddSmallCardObj(engine::Transform* /*parent*/) {
    return Missing("small card");
}

engine::GameObject* UncountableResourceItem::AddBigCardObj(engine::Transform* /*parent*/) {
    return Missing("big card");
}
