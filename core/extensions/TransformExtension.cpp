/*
 * Reorders siblings, looks up descendants and clears children, checking for null before it touches
 * a transform. The two relative placements work out the final index first, allowing for the shift
 * that taking the moved object out causes, then set and return it. They compare sibling indexes
 * directly, so both objects need the same parent.
 */
#include "core/extensions/TransformExtension.h"

#include "engine/object/Object.h"

#include <algorithm>
#include <vector>

void TransformExtension::ExSetOrder(engine::Transform* trans, int32_t index) {
    if (!trans) return;
    trans->SetSiblingIndex(std::max(index, 0));
}

int32_t TransformExtension::ExSetOrderOverTheObj(engine::Transform* trans, const engine::Transform* obj,
                                                 bool isNewTrans) {
    if (!obj) {
        DebugEx::LogError("ExSetOrderOverTheObj : obj is Null");
        return 0;
    }
    if (!trans) {
        DebugEx::LogError("ExSetOrderOverTheObj : trans is Null");
        return 0;
    }
    const int32_t p = obj->GetSiblingIndex();
    // Placing an object after itself leaves it where it is.
    if (trans == obj) return p;
    int32_t target = p + 1;
    // Taking trans out from before obj moves obj up by one.
    if (!isNewTrans && trans->GetSiblingIndex() < p) target = p;
    trans->SetSiblingIndex(target);
    return target;
}

int32_t TransformExtension::ExSetOrderUnderTheObj(engine::Transform* trans, const engine::Transform* obj,
                                                  bool isNewTrans) {
    if (!obj) {
        DebugEx::LogError("ExSetOrderUnderTheObj : obj is Null");
        return 0;
    }
    if (!trans) {
        DebugEx::LogError("ExSetOrderUnderTheObj : trans is Null");
        return 0;
    }
    const int32_t p = obj->GetSiblingIndex();
    if (trans == obj) return p;
    int32_t target = p;
    // With A B C D, moving A before C: C drops from 2 to 1, so A goes to 1. Moving D before B
    // takes B's own index, 1. A new trans sits last, so it never shifts obj.
    if (!isNewTrans && trans->GetSiblingIndex() < p) target = p - 1;
    trans->SetSiblingIndex(target);
    return target;
}

void TransformExtension::ExSetLowestOrder(engine::Transform* trans) {
    if (trans) trans->SetAsFirstSibling();
}

void TransformExtension::ExSetHighestOrder(engine::Transform* trans) {
    if (trans) trans->SetAsLastSibling();
}

engine::Transform* TransformExtension::ExBindTransform(const engine::Transform* trans, std::string_view childName) {
    if (!trans) {
        DebugEx::LogWarning("ExBind : Transform Not Find!");
        return nullptr;
    }
    engine::Transform* found = trans->Find(childName);
    // A missing child is only a plain log entry, while a null trans is a warning.
    if (!found) DebugEx::Log("ExBind : " + std::string(childName) + " is Not Find!");
    return found;
}

engine::GameObject* TransformExtension::ExBindGameObject(const engine::Transform* trans, std::string_view childName) {
    engine::Transform* found = ExBindTransform(trans, childName);
    return found ? found->gameObject() : nullptr;
}

void TransformExtension::ExRemoveAllChildren(const engine::Transform* parent) {
    if (!parent) return;
    // Gathered first, so the walk does not depend on when destruction takes the children away.
    std::vector<engine::GameObject*> children;
    children.reserve(static_cast<size_t>(parent->childCount()));
    for (int32_t i = 0; i < parent->childCount(); ++i) children.push_back(parent->GetChild(i)->gameObject());
    // This only requests destruction, so childCount may still include these children until the
    // frame ends.
    for (engine::GameObject* child : children) engine::Object::Destroy(child);
}
