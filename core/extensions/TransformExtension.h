#pragma once

#include "core/DebugEx.h"
#include "core/extensions/StringExtension.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <typeinfo>

// Sibling order and child lookup of scene objects. A later sibling is drawn on top in the UI.
// Failures are reported through the lobby logging front end and change nothing.
class TransformExtension {
public:
    // Moves trans to sibling position index (0 for a negative index); nothing for a null trans.
    static void ExSetOrder(engine::Transform* trans, int32_t index);

    // Places trans directly after obj among their siblings and returns the new position; 0 and no
    // move when either is null. isNewTrans says trans was just added as the parent's last child.
    static int32_t ExSetOrderOverTheObj(engine::Transform* trans, const engine::Transform* obj, bool isNewTrans);
    // Places trans directly before obj and returns the new position; 0 and no move when either is
    // null.
    static int32_t ExSetOrderUnderTheObj(engine::Transform* trans, const engine::Transform* obj, bool isNewTrans);

    static void ExSetLowestOrder(engine::Transform* trans);
    static void ExSetHighestOrder(engine::Transform* trans);

    // The descendant named childName, or reached by a slash-separated path ("ScrollPanel/Content");
    // null when trans is null or nothing is found.
    static engine::Transform* ExBindTransform(const engine::Transform* trans, std::string_view childName);
    static engine::GameObject* ExBindGameObject(const engine::Transform* trans, std::string_view childName);

    // The T on the descendant childName, or on parent itself when childName is empty or "null";
    // null when parent, the descendant or the component is missing.
    template <class T>
    static T* ExBindComponent(const engine::Transform* parent, std::string_view childName = {});

    // Requests destruction of every child's scene object; they go at the end of the frame.
    static void ExRemoveAllChildren(const engine::Transform* parent);

private:
    template <class T>
    static std::string FullNameOf() {
        if (const engine::TypeInfo* type = engine::TypeRegistry::Of<T>()) return type->FullName();
        return typeid(T).name();
    }
};

template <class T>
T* TransformExtension::ExBindComponent(const engine::Transform* parent, std::string_view childName) {
    if (!parent) {
        DebugEx::LogWarning("ExBind : Transform Not Find!");
        return nullptr;
    }
    const engine::Transform* holder = parent;
    if (!StringExtension::ExIsNullOrEmpty(childName)) {
        holder = parent->Find(childName);
        if (!holder) {
            DebugEx::LogWarning("ExBindComponent : " + std::string(childName) + " is Not Find!");
            return nullptr;
        }
    }
    T* found = holder->GetComponent<T>();
    if (!found) DebugEx::LogWarning("ExBindComponent : " + FullNameOf<T>() + " is Not Find!");
    return found;
}
