/*
 * Turns a server reward entry into a counted item and builds its icon. The constructor takes only
 * the count from the entry; the kind comes from the subclass's ResourceType, which also selects
 * the picture. AddIconObj instantiates the icon template and hands this item to CommonItemIcon,
 * which asks it back for background, picture and count.
 */
#include "data/models/CountableResourceItem.h"

#include "data/GameDatasManager.h"
#include "data/UserData.h"
#include "data/models/CommonItemIcon.h"
#include "data/models/ResourceManager.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneFile.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Wrapping.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace {

// The count of a reward array [kind, item id, count]: a count that is missing or no whole 64-bit
// number is a broken entry, refused rather than credited as 0.
int64_t CountOf(const Json& db) {
    // A null entry ends in the same exception as a bad count; [2, 7, 500] gives 500.
    const std::optional<int64_t> count = db != nullptr ? db[2].ExactLongValue() : std::nullopt;
    if (!count) throw std::invalid_argument("reward entry " + db.ToString() + " has no whole count");
    return *count;
}

}  // namespace

CountableResourceItem::CountableResourceItem(const Json& db) : count_(CountOf(db)) {}

std::string CountableResourceItem::ResourceName() const {
    throw std::logic_error("The method or operation is not implemented.");
}

std::shared_ptr<engine::Sprite> CountableResourceItem::ResourceIcon() const {
    if (!ResourceManager::ResourceItemPictures) return nullptr;
    const std::vector<std::shared_ptr<engine::Sprite>> pictures = ResourceManager::ResourceItemPictures();
    // Kind 1 maps to picture 0; kind 0 wraps to a huge index and fails the range test.
    const size_t index = static_cast<size_t>(static_cast<int32_t>(ResourceType()) - 1);
    return index < pictures.size() ? pictures[index] : nullptr;
}

engine::GameObject* CountableResourceItem::AddIconObj(engine::Transform* parent, const Json& /*param*/) {
    const std::optional<std::string> text = engine::Resources::LoadText("prefabs/Items/CommonItemIcon");
    if (!text) return nullptr;
    try {
        const std::shared_ptr<engine::GameObject> prefab = engine::PrefabFile::Load(*text, "CommonItemIcon");
        engine::GameObject* icon = engine::Object::Instantiate(*prefab, parent);
        // A template without this component still yields an icon, left as the template made it.
        if (auto* view = icon->GetComponent<CommonItemIcon>()) view->InitialUIInfo(*this);
        return icon;
    } catch (const std::exception& error) {
        engine::Log::Error("CountableResourceItem", std::string("CommonItemIcon: ") + error.what());
        return nullptr;
    }
}
