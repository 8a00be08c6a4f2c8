#pragma once

#include "engine/object/Component.h"
#include "engine/object/Scene.h"
#include "engine/object/Transform.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// A node of the scene tree: a name, tag, layer, active flag, a Transform and further components.
class GameObject final : public Object {
public:
    // A new active root object in the active scene (or in the scene being built).
    static GameObject* Create(std::string name = "New Game Object");
    // A root object outside every scene (a template for Instantiate): never active in the
    // hierarchy, never found by the Find functions.
    static GameObject* CreateTemplate(std::string name);

    ~GameObject() override;

    Transform* transform() const { return transform_; }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int32_t layer() const { return layer_; }
    void SetLayer(int32_t layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // Every handle to this object, its components and its children's goes null, as when they are
    // destroyed, while the objects live on: for an object kept to be used again, so nobody who
    // held it before can reach it in its next use.
    void ReissueHandles();
    // The scene of the object's root; invalid for a template.
    Scene scene() const;

    template <class T>
    T* AddComponent() {
        static_assert(std::is_base_of_v<Component, T>);
        return static_cast<T*>(AttachComponent(std::make_unique<T>()));
    }
    // Adds a constructed component and runs its lifecycle as AddComponent does. A Transform
    // subclass replaces the object's transform and takes its place in the tree. Returns null
    // (logged) when the object is being destroyed.
    Component* AttachComponent(std::unique_ptr<Component> component);
    // By the type's registered full name; null (logged) when it is not a registered component.
    Component* AddComponent(std::string_view fullTypeName);

    size_t componentCount() const { return components_.size(); }
    Component* GetComponentAt(size_t index) const { return components_.at(index).get(); }

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Calls the method registered under `methodName` on every component of this object that has
    // one: a method taking the value's exact type, else one taking Any, else one taking another
    // number type that holds the number (an int 2 reaches a float parameter as 2.0; 0.5 reaches
    // no int parameter), else one taking nothing. A number no overload takes is logged as an
    // error; with no receiver at all, RequireReceiver logs an error.
    void SendMessage(std::string_view methodName, SendMessageOptions options = SendMessageOptions::RequireReceiver);
    void SendMessage(std::string_view methodName, const Any& value,
                     SendMessageOptions options = SendMessageOptions::RequireReceiver);
    // This object and each of its ancestors.
    void SendMessageUpwards(std::string_view methodName, const Any& value = {},
                            SendMessageOptions options = SendMessageOptions::RequireReceiver);
    // This object and its descendants that are active in the hierarchy.
    void BroadcastMessage(std::string_view methodName, const Any& value = {},
                          SendMessageOptions options = SendMessageOptions::RequireReceiver);

    // An active object by name, or by a path from a root ("a/b/c"; a leading '/' is allowed).
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static GameObject* FindGameObjectWithTag(std::string_view tag) { return FindWithTag(tag); }
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    // Every root object of the loaded scenes, the persistent scene last; for walks over the tree.
    static std::vector<GameObject*> AllRootObjects();
    // The same, added to `roots`, for a walk that reuses its list.
    static void AppendRootObjects(std::vector<GameObject*>& roots);

private:
    friend struct Lifecycle;
    friend class Object;
    friend class Transform;
    friend class SceneManager;

    explicit GameObject(std::string name);

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::string tag_ = "Untagged";
    int32_t layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool constructing_ = false;  // its hooks wait until the tree it belongs to is complete
    bool destroying_ = false;
    int32_t sceneHandle_ = 0;  // for a root; 0 outside every scene
    size_t storeIndex_ = 0;
};

template <class T>
T* GameObject::GetComponent() const {
    if constexpr (std::is_same_v<T, Transform>) {
        return transform_;
    } else {
        for (const auto& component : components_)
            if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
        return nullptr;
    }
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_)
        if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
    return found;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& component : components_) {
        if (auto* typed = dynamic_cast<T*>(component.get())) {
            out.push_back(typed);
            if (firstOnly) return;
        }
    }
    for (Transform* child : transform_->children_) {
        child->gameObject()->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, true);
    return found.empty() ? nullptr : found.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive, false);
    return found;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* at = transform_; at; at = at->parent()) {
        const GameObject* owner = at->gameObject();
        if (!includeInactive && !owner->activeInHierarchy_) continue;
        if (T* found = owner->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_ ? gameObject_->GetComponents<T>() : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInParent<T>(includeInactive) : nullptr;
}

template <class T>
    requires(!std::is_same_v<T, GameObject>)
T* Object::Instantiate(const T& component, Transform* parent, bool instantiateInWorldSpace) {
    static_assert(std::is_base_of_v<Component, T>);
    const GameObject* source = component.gameObject();
    if (!source) return nullptr;
    size_t index = 0;
    while (index < source->componentCount() && source->GetComponentAt(index) != &component) ++index;
    GameObject* copy = Instantiate(*source, parent, instantiateInWorldSpace);
    if (!copy || index >= copy->componentCount()) return nullptr;
    return dynamic_cast<T*>(copy->GetComponentAt(index));
}

template <class T>
std::vector<T*> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    for (GameObject* root : GameObject::AllRootObjects()) {
        if constexpr (std::is_same_v<T, GameObject>) {
            std::vector<Transform*> all = root->GetComponentsInChildren<Transform>(includeInactive);
            for (Transform* t : all) found.push_back(t->gameObject());
        } else {
            std::vector<T*> in = root->GetComponentsInChildren<T>(includeInactive);
            found.insert(found.end(), in.begin(), in.end());
        }
    }
    return found;
}

template <class T>
T* Object::FindObjectOfType(bool includeInactive) {
    for (GameObject* root : GameObject::AllRootObjects()) {
        if constexpr (std::is_same_v<T, GameObject>) {
            if (includeInactive || root->activeInHierarchy()) return root;
        } else if (T* found = root->GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace engine
