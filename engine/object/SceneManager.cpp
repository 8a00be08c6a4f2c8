/*
 * Owns the scene records and the queue of load and unload requests. Requests are only checked and
 * queued when made; ProcessPending carries them out in order in a later frame. A load first
 * resolves what builds the scene, then unloads the others if it is a single load, builds under a
 * ConstructionScope, and finally raises the events. Scenes are named by handle and looked up again
 * after outside code has run, since that code may have removed them. Event listeners and builders
 * run contained, so a failure is logged and the operation continues.
 */
#include "engine/object/SceneManager.h"

#include "engine/assets/StrictContent.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Lifecycle.h"
#include "engine/object/World.h"
#include "engine/runtime/ErrorBoundary.h"
#include "engine/runtime/Log.h"

#include <deque>
#include <map>
#include <stdexcept>

namespace engine {

namespace {

// A load uses name and mode, an unload goes by sceneHandle. The shared operation is what the
// requester holds to follow progress.
struct PendingOperation {
    bool unload = false;
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    int32_t sceneHandle = 0;
    int32_t requestFrame = 0;
    std::shared_ptr<AsyncOperation> operation;
};

// Loaded and persistent scenes draw handles from one counter that is never set back, not even by
// Reset, so a stale Scene cannot come to name a newer scene. Handle 0 means no scene.
struct Scenes {
    std::vector<std::unique_ptr<detail::SceneData>> loaded;
    std::unique_ptr<detail::SceneData> persistent;
    int32_t active = 0;
    int32_t nextHandle = 1;
    std::deque<PendingOperation> pending;
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, std::function<void(Scene&)>, std::less<>> builders;
    std::shared_ptr<ISceneSource> source;
    std::shared_ptr<ISceneSource> fileSource;
    MulticastDelegate<void(Scene, LoadSceneMode)> sceneLoaded;
    MulticastDelegate<void(Scene)> sceneUnloaded;
    MulticastDelegate<void(Scene, Scene)> activeSceneChanged;
};

// Starts with an empty, already loaded scene, so that objects created before the first load have
// an active scene to go to.
Scenes& TheScenes() {
    static Scenes* scenes = [] {
        auto* created = new Scenes();
        auto untitled = std::make_unique<detail::SceneData>();
        untitled->handle = created->nextHandle++;
        untitled->name = "Untitled";
        untitled->loaded = true;
        created->active = untitled->handle;
        created->loaded.push_back(std::move(untitled));
        return created;
    }();
    return *scenes;
}

const std::string& Empty() {
    static const std::string empty;
    return empty;
}

// The record is held by pointer, so the returned address stays good while the list grows, until
// the scene is erased. The scene counts as not loaded until its builder has finished.
detail::SceneData* AddScene(std::string name) {
    Scenes& scenes = TheScenes();
    auto scene = std::make_unique<detail::SceneData>();
    scene->handle = scenes.nextHandle++;
    scene->name = std::move(name);
    scenes.loaded.push_back(std::move(scene));
    return scenes.loaded.back().get();
}

template <class F>
void Notify(std::string_view what, F&& raise) {
    if (std::optional<std::string> failure = Contain(std::forward<F>(raise)))
        Log::Error("SceneManager", std::string(what) + ": " + *failure);
}

// Raises the event only on a real change, and after the new handle is in place, so listeners that
// ask for the active scene get the new one.
void ChangeActive(int32_t handle) {
    Scenes& scenes = TheScenes();
    if (scenes.active == handle) return;
    Scene previous = SceneManager::GetActiveScene();
    scenes.active = handle;
    Scene next = SceneManager::GetActiveScene();
    Notify("activeSceneChanged", [&] { scenes.activeSceneChanged.Invoke(previous, next); });
}

void UnloadNow(int32_t handle) {
    Scenes& scenes = TheScenes();
    detail::SceneData* scene = detail::FindScene(handle);
    if (!scene || scene == scenes.persistent.get()) return;
    // Destroying a root changes the scene's own list, and its hooks may destroy other roots.
    // Walking a copy made of weak handles copes with both.
    std::vector<Ref<GameObject>> roots(scene->roots.begin(), scene->roots.end());
    for (const Ref<GameObject>& root : roots)
        if (GameObject* live = root.Get()) Lifecycle::DestroyGameObjectNow(*live);
    scene->loaded = false;
    // Raised before the record is erased, so listeners can still read the scene's name through the
    // handle, though isLoaded is already false.
    Notify("sceneUnloaded", [&] { scenes.sceneUnloaded.Invoke(Scene(handle)); });
    std::erase_if(scenes.loaded, [handle](const auto& entry) { return entry->handle == handle; });
    // Falls back to the scene that has been loaded longest, or to 0 when none is left. This switch
    // does not go through ChangeActive and raises no activeSceneChanged.
    if (scenes.active == handle) scenes.active = scenes.loaded.empty() ? 0 : scenes.loaded.front()->handle;
}

// What builds the scene: a builder, else the first source that knows it. Throws when the scene
// cannot be read, before anything has changed.
std::function<void(Scene&)> PrepareBuild(const std::string& name) {
    Scenes& scenes = TheScenes();
    auto builder = scenes.builders.find(name);
    // Returned as a copy, so unregistering the builder while the old scenes unload does not affect
    // this load.
    if (builder != scenes.builders.end()) return builder->second;
    // The first source that has the name decides: if its PrepareScene throws, the next one is not
    // tried.
    for (const auto& source : {scenes.source, scenes.fileSource}) {
        if (!source || !source->HasScene(name)) continue;
        // Holds the source: the unload before the build may replace it.
        return [source, build = source->PrepareScene(name)](Scene& scene) { build(scene); };
    }
    throw std::runtime_error("no builder or scene source knows it");
}

void LoadNow(const std::string& name, LoadSceneMode mode) {
    Scenes& scenes = TheScenes();
    detail::World& world = detail::World::Get();
    std::function<void(Scene&)> build;
    // Resolved before anything is unloaded, so a scene that cannot be read leaves the current ones
    // standing.
    if (std::optional<std::string> failure = Contain([&] { build = PrepareBuild(name); })) {
        Log::Error("SceneManager", "Scene '" + name + "' couldn't be loaded: " + *failure);
        return;
    }
    if (mode == LoadSceneMode::Single) {
        // Handles are collected first because UnloadNow erases from the list being walked. With
        // scenes 3 and 4 loaded, a single load unloads both and the new scene gets the next free
        // handle, such as 5.
        std::vector<int32_t> handles;
        for (const auto& scene : scenes.loaded) handles.push_back(scene->handle);
        for (int32_t handle : handles) UnloadNow(handle);
    }
    detail::SceneData* data = AddScene(name);
    const int32_t handle = data->handle;
    // Objects the scene's hooks create while it wakes (a singleton first asked for from an Awake)
    // belong to it too: a scene-less object would never wake.
    const int32_t previousCreation = world.creationScene;
    world.creationScene = handle;
    {
        ConstructionScope construction;
        Scene scene(handle);
        if (std::optional<std::string> failure = Contain([&] {
                if (build) build(scene);
            })) {
            // A failed build does not undo the scene: what was built so far stays, and the load
            // carries on as usual.
            Log::Error("SceneManager", "building scene '" + name + "' failed: " + *failure);
        }
        // Set while the construction scope is still open, so the waiting Awake and OnEnable hooks
        // already see the scene as loaded.
        if (detail::SceneData* built = detail::FindScene(handle)) built->loaded = true;
    }
    world.creationScene = previousCreation;
    // The hooks that ran when the scope closed may have removed the scene; then no event is raised
    // for it.
    if (!detail::FindScene(handle)) return;
    Scene scene(handle);
    // An additive load leaves the active scene alone unless there is none.
    if (mode == LoadSceneMode::Single || scenes.active == 0) ChangeActive(handle);
    Notify("sceneLoaded", [&] { scenes.sceneLoaded.Invoke(scene, mode); });
}

}  // namespace

namespace detail {

// Searches the loaded scenes, then the persistent one. The pointer is good only until that scene
// is unloaded, so keep the handle across calls into outside code.
SceneData* FindScene(int32_t handle) {
    if (handle == 0) return nullptr;
    Scenes& scenes = TheScenes();
    for (const auto& scene : scenes.loaded)
        if (scene->handle == handle) return scene.get();
    if (scenes.persistent && scenes.persistent->handle == handle) return scenes.persistent.get();
    return nullptr;
}

int32_t CreationSceneHandle() {
    const int32_t building = World::Get().creationScene;
    // A scene that vanished during its own build is passed over in favour of the active one.
    if (building != 0 && FindScene(building)) return building;
    return TheScenes().active;
}

// Created on first demand and kept out of the loaded list, which is why single loads, sceneCount,
// GetSceneAt and GetSceneByName pass it by.
int32_t PersistentSceneHandle(bool create) {
    Scenes& scenes = TheScenes();
    if (!scenes.persistent && create) {
        scenes.persistent = std::make_unique<SceneData>();
        scenes.persistent->handle = scenes.nextHandle++;
        scenes.persistent->name = "DontDestroyOnLoad";
        scenes.persistent->loaded = true;
    }
    return scenes.persistent ? scenes.persistent->handle : 0;
}

}  // namespace detail

bool Scene::IsValid() const { return detail::FindScene(handle_) != nullptr; }
// The reference points into the scene's record, so copy the string if it must outlast the scene.
const std::string& Scene::name() const {
    const detail::SceneData* scene = detail::FindScene(handle_);
    return scene ? scene->name : Empty();
}
const std::string& Scene::path() const { return name(); }
bool Scene::isLoaded() const {
    const detail::SceneData* scene = detail::FindScene(handle_);
    return scene && scene->loaded;
}
int32_t Scene::rootCount() const {
    const detail::SceneData* scene = detail::FindScene(handle_);
    return scene ? static_cast<int32_t>(scene->roots.size()) : 0;
}
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    const detail::SceneData* scene = detail::FindScene(handle_);
    return scene ? scene->roots : std::vector<GameObject*>{};
}

// A listener added after completion runs at once, inside this call and uncontained, so what it
// throws reaches the caller.
void AsyncOperation::AddCompleted(std::function<void(AsyncOperation&)> listener) {
    if (!listener) return;
    if (isDone_) {
        listener(*this);
        return;
    }
    completed_.push_back(std::move(listener));
}

void AsyncOperation::Complete() {
    progress_ = 1;
    isDone_ = true;
    std::vector<std::function<void(AsyncOperation&)>> listeners;
    // The list is emptied before the calls. As isDone_ is already set, a listener added by another
    // runs directly and does not disturb this loop.
    listeners.swap(completed_);
    for (auto& listener : listeners) {
        ContainLogged("AsyncOperation.completed", {}, [&] { listener(*this); });
    }
}

void SceneManager::RegisterBuilder(std::string name, std::function<void(Scene&)> builder) {
    // A later builder of the same name replaces the earlier one.
    TheScenes().builders[std::move(name)] = std::move(builder);
}

void SceneManager::UnregisterBuilder(std::string_view name) {
    auto& builders = TheScenes().builders;
    auto found = builders.find(name);
    if (found != builders.end()) builders.erase(found);
}

void SceneManager::SetSceneSource(std::shared_ptr<ISceneSource> source) { TheScenes().source = std::move(source); }
void SceneManager::SetSceneFileSource(std::shared_ptr<ISceneSource> source) {
    TheScenes().fileSource = std::move(source);
}

namespace {

// Tells only that something claims the name; the scene may still turn out unreadable when it is
// prepared.
bool Knows(std::string_view name) {
    Scenes& scenes = TheScenes();
    if (scenes.builders.find(name) != scenes.builders.end()) return true;
    return (scenes.source && scenes.source->HasScene(name)) || (scenes.fileSource && scenes.fileSource->HasScene(name));
}

}  // namespace

bool SceneManager::CanLoad(std::string_view name) {
    const bool known = Knows(name);
    if (StrictContent::On()) StrictContent::Lookup("scene", name, known, __builtin_return_address(0));
    return known;
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    // Looked up here as well, because within LoadSceneAsync the return address would lie in this
    // function and not in the code that asked for the scene.
    if (StrictContent::On()) StrictContent::Lookup("scene", name, Knows(name), __builtin_return_address(0));
    LoadSceneAsync(name, mode);
}

// Returns null for an unknown name. Otherwise the frame number is stored with the request: one
// made in frame 10 runs when ProcessPending is called in frame 11 or later.
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    const bool known = Knows(name);
    if (StrictContent::On()) StrictContent::Lookup("scene", name, known, __builtin_return_address(0));
    if (!known) {
        Log::Error("SceneManager",
                   "Scene '" + std::string(name) + "' couldn't be loaded: no builder or scene source knows it");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    TheScenes().pending.push_back({false, std::string(name), mode, 0, detail::TheTime().frameCount, operation});
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene) {
    detail::SceneData* data = detail::FindScene(scene.handle());
    if (!data || data == TheScenes().persistent.get()) {
        Log::Error("SceneManager", "UnloadSceneAsync: the scene is not loaded");
        return nullptr;
    }
    // Only unloads requested from outside are held to this rule; a single load does empty the list
    // before it adds its scene.
    if (sceneCount() <= 1) {
        Log::Error("SceneManager", "Unloading the last loaded scene '" + data->name + "' is not supported");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    // Goes by handle, so another scene of the same name is not hit. If the scene is gone by then,
    // UnloadNow does nothing and the operation still completes.
    TheScenes().pending.push_back(
        {true, data->name, LoadSceneMode::Single, data->handle, detail::TheTime().frameCount, operation});
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    return UnloadSceneAsync(GetSceneByName(name));
}

Scene SceneManager::GetActiveScene() { return Scene(TheScenes().active); }

bool SceneManager::SetActiveScene(Scene scene) {
    detail::SceneData* data = detail::FindScene(scene.handle());
    // A scene that is still being built cannot be made active, nor can the persistent one.
    if (!data || data == TheScenes().persistent.get() || !data->loaded) return false;
    ChangeActive(scene.handle());
    return true;
}

// Several loaded scenes may share a name; the one loaded first wins. Without a match the result is
// an invalid Scene.
Scene SceneManager::GetSceneByName(std::string_view name) {
    for (const auto& scene : TheScenes().loaded)
        if (scene->name == name) return Scene(scene->handle);
    return Scene();
}

Scene SceneManager::GetSceneAt(int32_t index) {
    const auto& loaded = TheScenes().loaded;
    if (index < 0 || static_cast<size_t>(index) >= loaded.size()) return Scene();
    return Scene(loaded[static_cast<size_t>(index)]->handle);
}

int32_t SceneManager::sceneCount() { return static_cast<int32_t>(TheScenes().loaded.size()); }

// Null, a child object or an unknown scene is ignored without a message. The persistent scene is a
// valid target, which MoveToPersistentScene relies on.
void SceneManager::MoveGameObjectToScene(GameObject* root, Scene scene) {
    if (!root || root->transform()->parent() || !detail::FindScene(scene.handle())) return;
    Lifecycle::RemoveFromScene(*root);
    Lifecycle::AddToScene(*root, scene.handle());
    Lifecycle::Refresh(*root);
}

void SceneManager::MoveToPersistentScene(GameObject* root) {
    MoveGameObjectToScene(root, Scene(detail::PersistentSceneHandle(true)));
}

MulticastDelegate<void(Scene, LoadSceneMode)>& SceneManager::sceneLoaded() { return TheScenes().sceneLoaded; }
MulticastDelegate<void(Scene)>& SceneManager::sceneUnloaded() { return TheScenes().sceneUnloaded; }
MulticastDelegate<void(Scene, Scene)>& SceneManager::activeSceneChanged() { return TheScenes().activeSceneChanged; }

// Strictly first in, first out. Requests are queued in frame order, so the first one made in this
// frame ends the loop; that also makes requests from hooks and listeners running below wait for
// the next frame.
void SceneManager::ProcessPending() {
    Scenes& scenes = TheScenes();
    const int32_t frame = detail::TheTime().frameCount;
    while (!scenes.pending.empty()) {
        PendingOperation& next = scenes.pending.front();
        if (next.requestFrame >= frame) break;
        if (!next.unload) {
            // Progress stays at 0.9 while activation is held back; Complete sets it to 1.
            next.operation->progress_ = 0.9f;
            if (!next.operation->allowSceneActivation_) break;  // later requests wait behind it
        }
        // Taken off the queue before it runs, since the hooks it triggers may queue more requests
        // or reset the queue.
        PendingOperation operation = std::move(next);
        scenes.pending.pop_front();
        if (operation.unload)
            UnloadNow(operation.sceneHandle);
        else
            LoadNow(operation.name, operation.mode);
        // Also reached when the load failed, so a finished operation does not prove that the scene
        // exists.
        operation.operation->Complete();
    }
}

// Drops the records without destroying the objects in them or raising events; the root lists hold
// plain pointers. Builders and scene sources stay registered, and a fresh loaded scene becomes
// active, as at the start.
void SceneManager::Reset() {
    Scenes& scenes = TheScenes();
    scenes.loaded.clear();
    scenes.persistent.reset();
    scenes.pending.clear();
    scenes.sceneLoaded.Clear();
    scenes.sceneUnloaded.Clear();
    scenes.activeSceneChanged.Clear();
    scenes.active = 0;
    scenes.active = AddScene("Untitled")->handle;
    scenes.loaded.back()->loaded = true;
}

}  // namespace engine
