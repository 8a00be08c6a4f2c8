#pragma once

#include "core/singleton/IResettable.h"
#include "core/singleton/ResettableContainer.h"
#include "core/singleton/StaticFields.h"
#include "engine/loop/Engine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Log.h"

#include <string>

namespace detail_singleton {

// The class's registered full name ("Pellarine.Lobby.WebService").
template <class T>
std::string FullName() {
    if (const engine::TypeInfo* type = engine::TypeRegistry::Of<T>()) return type->FullName();
    return typeid(T).name();
}

// A first use from inside a component's destroy or disable handling is too late to be safe.
template <class T>
void WarnOnLateCreation(const char* base) {
    if (!engine::Engine::inDisableOrDestroy()) return;
    engine::Log::Warning(
        base, std::string("<color=red>[") + base + "] Check your instance timing!!!! : " + FullName<T>() + "</color>");
}

}  // namespace detail_singleton

// A scene component of which one instance is used: found in the loaded scenes, else created on a
// new object named after the class. The registered instance survives scene loads and is in the
// resettable registry; every later component of the class destroys its own object when created.
template <class T>
class SingletonBase : public engine::Behaviour, public IResettable {
public:
    // Set in scene settings: a persistent instance survives Reset (only T's static state is cleared).
    bool isPersistent = false;

    static T* Instance() {
        if (T* live = _instance.Get()) return live;
        _instance = engine::Object::FindObjectOfType<T>();
        if (!_instance) {
            T* made = engine::GameObject::Create(detail_singleton::FullName<T>())->template AddComponent<T>();
            // Inside a scene's construction Awake waits for the scene to be built: the new
            // instance is the one until then, not a null one.
            if (!_instance) _instance = made;
        }
        detail_singleton::WarnOnLateCreation<T>("SingletonBase");
        return _instance.Get();
    }
    static T* GetInstance() { return Instance(); }

    // Clears T's static state and, unless persistent, destroys the instance.
    void Reset() override {
        ResetData();
        if (!isPersistent) {
            if (T* live = _instance.Get()) engine::Object::DestroyImmediate(live->gameObject());
            _instance = nullptr;
        }
    }
    void ResetData() { StaticFields::ResetData(typeid(T)); }

protected:
    SingletonBase() = default;
    SingletonBase(const SingletonBase& other)
        : engine::Behaviour(other), IResettable(other), isPersistent(other.isPersistent) {}

    void Awake() override {
        T* self = static_cast<T*>(this);
        if (T* live = _instance.Get(); live && live != self) {
            engine::Object::DestroyImmediate(gameObject());
            return;
        }
        if (!_instance) _instance = self;
        ResettableContainer::Add(_instance.Get());
        engine::Object::DontDestroyOnLoad(_instance->gameObject());
        OnSingletonAwake();
    }
    virtual void OnSingletonAwake() {}
    virtual void OnSingletonDestroy() {}
    // The registered instance, or null; never makes one.
    static T* registered() { return _instance.Get(); }
    // Takes the registered instance out of the registry and forgets it, leaving its object to
    // whoever destroys it later (a reset that runs inside the instance's own step).
    static void forgetInstance() {
        if (T* live = _instance.Get()) ResettableContainer::Remove(live);
        _instance = nullptr;
    }

    void OnDestroy() final {
        if (_instance.Get() != static_cast<T*>(this)) return;
        ResettableContainer::Remove(_instance.Get());
        OnSingletonDestroy();
        _instance = nullptr;
    }

private:
    static inline engine::Ref<T> _instance;
};
