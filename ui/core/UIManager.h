/*
 * Offers two ways to handle panels. The calls that take a path or a panel work on that one panel
 * and leave the registry alone, while the class templates use typeid(T) as a registry key and pass
 * on to untyped functions. Initialize belongs before the first registered panel, because it
 * empties the registry.
 */
#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/reflect/Any.h"
#include "engine/reflect/TypeRegistry.h"
#include "ui/core/UIPanel.h"

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

// Makes panels from templates in the built-in resources, shows and hides them between two mask
// callbacks, and keeps one reusable panel per class in a registry.
class UIManager {
public:
    using MaskCallback = std::function<void(bool)>;
    using Completion = std::function<void(UIPanel*)>;

    // Either callback may be empty; that mask is then skipped.
    static void Initialize(MaskCallback defaultLoadUIMask, MaskCallback defaultShowOrHideUIMask);
    static void OnLoadUIMask(bool value);
    static void OnShowOrHideUIMask(bool value);
    static engine::Transform* HiddenUIContainer();

    static engine::Coroutine Create(engine::GameObject* parent, std::string path, Completion onComplete);
    static engine::Coroutine Create(engine::GameObject* parent, std::string path, engine::ObjectArray initData,
                                    Completion onComplete);
    // The panel's Initial gets `initData` and its Show gets `showData`.
    static engine::Coroutine Create(engine::GameObject* parent, std::string path, engine::ObjectArray initData,
                                    engine::ObjectArray showData, Completion onComplete);
    static engine::Coroutine Show(UIPanel* ui, engine::ObjectArray showData);
    static engine::Coroutine Hide(UIPanel* ui, engine::ObjectArray hideData);

    template <class T>
    static engine::Coroutine Show(engine::GameObject* parent, engine::ObjectArray initData = {},
                                  engine::ObjectArray showData = {}) {
        return ShowRegistered(typeid(T), SimpleName<T>(), parent, std::move(initData), std::move(showData));
    }
    // Keeps the panel for the next show, state included.
    template <class T>
    static engine::Coroutine Hide(engine::ObjectArray hideData = {}) {
        return HideRegistered(typeid(T), std::move(hideData));
    }
    // Destroys the panel after hiding it, so the next show builds and initializes a new one.
    template <class T>
    static engine::Coroutine Remove(engine::ObjectArray uiData = {}) {
        return RemoveRegistered(typeid(T), std::move(uiData));
    }
    // The key is the exact class: a panel registered under a derived class is not found through
    // its base. The cast also gives null when the template's panel component is not a T.
    template <class T>
    static T* Get() {
        return dynamic_cast<T*>(Find(typeid(T)));
    }
    // True for a hidden panel too, since hiding keeps its entry.
    template <class T>
    static bool IsExist() {
        return Get<T>() != nullptr;
    }

    // Creates and shows a panel, waits until it ends its own wait, then hides it. The panel is not
    // destroyed at the end.
    static engine::Coroutine Waiting(engine::GameObject* parent, std::string path, engine::ObjectArray initData,
                                     engine::ObjectArray showData, engine::ObjectArray hideData, Completion onComplete);
    static engine::Coroutine Waiting(UIPanel* ui, engine::ObjectArray showData, engine::ObjectArray hideData);
    static void OnAppPasue();
    static void OnAppRestore();

private:
    // The resource name of T's template: the part of its registered name after the last dot or
    // colon. `Game.BagPanel` is cut at index 4 and gives `BagPanel`; a name without either is used
    // whole, and an unregistered class gives an empty name.
    template <class T>
    static std::string SimpleName() {
        const engine::TypeInfo* info = engine::TypeRegistry::Of(typeid(T));
        std::string name = info ? info->FullName() : std::string();
        size_t cut = name.find_last_of(".:");
        return cut == std::string::npos ? name : name.substr(cut + 1);
    }
    static UIPanel* Find(std::type_index type);
    static engine::Coroutine ShowRegistered(std::type_index type, std::string name, engine::GameObject* parent,
                                            engine::ObjectArray initData, engine::ObjectArray showData);
    static engine::Coroutine HideRegistered(std::type_index type, engine::ObjectArray hideData);
    static engine::Coroutine RemoveRegistered(std::type_index type, engine::ObjectArray uiData);
};
