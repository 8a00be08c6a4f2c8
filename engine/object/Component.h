#pragma once

#include "engine/object/Object.h"
#include "engine/reflect/Any.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Transform;

enum class SendMessageOptions { RequireReceiver = 0, DontRequireReceiver = 1 };

// A part of a GameObject. Components are made by GameObject::AddComponent (or AttachComponent) and
// live as long as their GameObject, or until destroyed.
class Component : public Object {
public:
    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    // A component's name is its GameObject's.
    const std::string& name() const override;
    void SetName(std::string name) override;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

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

    void SendMessage(std::string_view methodName, SendMessageOptions options = SendMessageOptions::RequireReceiver);
    void SendMessage(std::string_view methodName, const Any& value,
                     SendMessageOptions options = SendMessageOptions::RequireReceiver);
    void SendMessageUpwards(std::string_view methodName, const Any& value = {},
                            SendMessageOptions options = SendMessageOptions::RequireReceiver);
    void BroadcastMessage(std::string_view methodName, const Any& value = {},
                          SendMessageOptions options = SendMessageOptions::RequireReceiver);

protected:
    Component() = default;
    // A copy belongs to no GameObject until it is attached.
    Component(const Component& other) : Object(other) {}

private:
    friend class GameObject;
    friend class Behaviour;
    friend struct Lifecycle;

    GameObject* gameObject_ = nullptr;
    bool destroying_ = false;
};

}  // namespace engine
