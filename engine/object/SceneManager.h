#pragma once

#include "engine/object/Scene.h"
#include "engine/reflect/Delegate.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

enum class LoadSceneMode { Single = 0, Additive = 1 };

// A scene load or unload in progress. Loads advance at the start of frames: the frame after the
// request brings progress to 0.9 and, when activation is allowed, builds and activates the scene
// (progress 1, isDone, completed listeners called).
class AsyncOperation {
public:
    bool isDone() const { return isDone_; }
    float progress() const { return progress_; }
    bool allowSceneActivation() const { return allowSceneActivation_; }
    void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }
    // Called once when the operation is done; at once when it already is.
    void AddCompleted(std::function<void(AsyncOperation&)> listener);

private:
    friend class SceneManager;
    void Complete();

    bool isDone_ = false;
    float progress_ = 0;
    bool allowSceneActivation_ = true;
    std::vector<std::function<void(AsyncOperation&)>> completed_;
};

// Where scenes come from besides registered builders (scene files).
class ISceneSource {
public:
    virtual ~ISceneSource() = default;
    virtual bool HasScene(std::string_view name) const = 0;
    // Creates the scene's objects; objects created meanwhile land in `scene`.
    virtual void BuildScene(std::string_view name, Scene& scene) = 0;
    // Called before a load changes anything: reads and checks the scene, throwing with the reason
    // when it cannot be built, and returns what builds it. By default it defers to BuildScene.
    virtual std::function<void(Scene&)> PrepareScene(std::string_view name) {
        return [this, key = std::string(name)](Scene& scene) { BuildScene(key, scene); };
    }
};

// Loads scenes by name. A load, synchronous or not, takes effect at the start of the next frame,
// before its Start and Update: a single load destroys the objects of every loaded scene except
// the persistent one, then builds the new scene and makes it active; an additive load adds it.
// While a scene is built its objects' hooks wait; Awake and OnEnable run once it is complete,
// then sceneLoaded is raised.
class SceneManager {
public:
    // Builders are kept across Engine::Reset. A builder for a known name replaces it.
    static void RegisterBuilder(std::string name, std::function<void(Scene&)> builder);
    static void UnregisterBuilder(std::string_view name);
    // Asked for names that no builder knows.
    static void SetSceneSource(std::shared_ptr<ISceneSource> source);
    // Asked last, for names neither a builder nor the scene source knows: the scene files of loaded
    // bundles and built-in resources (installed by the asset layer, kept across Reset).
    static void SetSceneFileSource(std::shared_ptr<ISceneSource> source);
    static bool CanLoad(std::string_view name);

    // Unknown names are logged and ignored (the async form returns null). A scene that fails to be
    // read when its load comes due is logged and changes nothing; its operation still completes.
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // Null (logged) for a scene that is not loaded, or for the last loaded scene.
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

    static Scene GetActiveScene();
    // False for a scene that is not loaded.
    static bool SetActiveScene(Scene scene);
    // A loaded scene by name; invalid when there is none.
    static Scene GetSceneByName(std::string_view name);
    static Scene GetSceneAt(int32_t index);
    // Loaded scenes, not counting the persistent one.
    static int32_t sceneCount();
    static void MoveGameObjectToScene(GameObject* root, Scene scene);

    static MulticastDelegate<void(Scene, LoadSceneMode)>& sceneLoaded();
    static MulticastDelegate<void(Scene)>& sceneUnloaded();
    static MulticastDelegate<void(Scene, Scene)>& activeSceneChanged();

    // Called by the frame loop at the start of each frame.
    static void ProcessPending();
    // Back to one empty active scene named "Untitled", no pending loads, no listeners.
    static void Reset();

private:
    friend class Object;
    static void MoveToPersistentScene(GameObject* root);
};

}  // namespace engine
