#pragma once

// Engine-internal: the object store and the lifecycle calls. Not for code outside engine/.

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"

#include "engine/reflect/TypeRegistry.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace detail {

// "Type.hook", for log records of failed callbacks.
std::string SourceName(const Object* object, std::string_view hook);
std::string TypeName(const Object& object);

struct SceneData {
    int32_t handle = 0;
    std::string name;
    bool loaded = false;
    std::vector<GameObject*> roots;
};
SceneData* FindScene(int32_t handle);
// The scene new root objects go to: the one being built, else the active one.
int32_t CreationSceneHandle();
// The scene that survives single loads; 0 when it does not exist and `create` is false.
int32_t PersistentSceneHandle(bool create);

}  // namespace detail

// While one lives, new GameObjects wait with Awake and OnEnable until the last one ends; then
// the hooks of every tree built meanwhile run in creation order. Instantiate and scene builds
// use it, so that a tree's fields are all set before its first hook.
class ConstructionScope {
public:
    ConstructionScope();
    ~ConstructionScope();
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;
};

struct Lifecycle {
    static void Activate(Behaviour& behaviour);  // Awake when due, then OnEnable when enabled
    static void Enable(Behaviour& behaviour);
    static void Disable(Behaviour& behaviour);
    static void SetActiveInHierarchy(GameObject& object, bool active);
    static void Refresh(GameObject& object);
    static void EndConstruction();
    static void MarkActive(GameObject& object, std::vector<Ref<GameObject>>& woken);
    static void ActivateComponents(GameObject& object);
    static bool ShouldBeActive(const GameObject& object);
    static bool IsDestroying(const GameObject& object);

    static void DestroyNow(Object& object);
    static void DestroyComponentNow(Component& component);
    static void DestroyGameObjectNow(GameObject& object);
    static void ProcessDeferredDestroys();

    static void RunStarts();
    static void RunUpdate();
    static void RunLateUpdate();
    static void RunFixedUpdate();
    static void RunGUI();
    static void RunInvokes();
    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);
    static void NotifyQuit();

    // Drops tombstones from the lists and frees destroyed objects; between frames only.
    static void Compact();
    static void FreeGraveyard();
    // Everything gone, no hooks called.
    static void Clear();

    static void Call(Behaviour& behaviour, void (Behaviour::*hook)(), std::string_view name);
    static void AddToScene(GameObject& root, int32_t sceneHandle);
    static void RemoveFromScene(GameObject& root);
};

}  // namespace engine
