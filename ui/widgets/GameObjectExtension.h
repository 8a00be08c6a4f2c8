#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/loop/CoroutineHandle.h"
#include "engine/object/GameObject.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class PreloadImageBodys;
enum class StorageType : int32_t;

namespace engine {
class Any;
}  // namespace engine

// Making child objects from templates, ordering them among their siblings, removing children.
// "Empty" for a name is missing, "" or "null": such a name keeps the copy's own.
class GameObjectExtension {
public:
    using Callback = std::function<void(engine::GameObject*)>;

    // A new object named `name` with the components of the given registered type names.
    static engine::GameObject* ExAddNewObj(engine::GameObject* obj, const std::string& name,
                                           const std::vector<std::string>& components = {});
    static engine::GameObject* ExAddChild(engine::GameObject* obj, engine::GameObject* childObj,
                                          const std::string& name = {}, bool childActive = true);
    static engine::GameObject* ExAddChildAOverThenB(engine::GameObject* obj, engine::GameObject* childA,
                                                    engine::GameObject* childB, const std::string& name = {},
                                                    bool childActive = true);
    static engine::GameObject* ExAddChildAUnderThenB(engine::GameObject* obj, engine::GameObject* childA,
                                                     engine::GameObject* childB, const std::string& name = {},
                                                     bool childActive = true);
    static engine::GameObject* ExAddChildHighestOrder(engine::GameObject* obj, engine::GameObject* child,
                                                      const std::string& name = {});
    static engine::GameObject* ExAddChildLowestOrder(engine::GameObject* obj, engine::GameObject* child,
                                                     const std::string& name = {});
    static engine::Coroutine ExAddChildAsync(engine::GameObject* parent, engine::GameObject* childPrefab, Callback cb);
    static engine::Coroutine ExAddChildAsync(engine::GameObject* parent, engine::GameObject* childPrefab,
                                             std::string name, Callback cb);
    static engine::Coroutine PreloadBodyAsync(engine::GameObject* parent, engine::GameObject* child,
                                              PreloadImageBodys* preload, std::string name, bool active, Callback cb);
    static void SetParentAsync(engine::GameObject* parent, engine::GameObject* child, const std::string& name,
                               bool active, const Callback& cb);
    static void ExRemoveAllChildren(engine::GameObject* parent);

    // Copies the object `objectName` of the asset bundle `bundleName` (version `bundleVer`) under
    // `parent` once the data manager has it. The load is bound to `parent`: it stops with it, and
    // it first stops every routine bound to `parent`, so an earlier load there never lands.
    // `callBack` receives the loaded template, not the copy.
    static void ExAddChild(engine::GameObject* parent, const std::string& bundleName, int32_t bundleVer,
                           const std::string& objectName, const std::string& name, StorageType storageType,
                           bool isAsync, Callback callBack);
    static engine::CoroutineHandle ExAddChildRoutine(engine::GameObject* parent, const std::string& bundleName,
                                                     int32_t bundleVer, const std::string& objectName,
                                                     const std::string& name, StorageType storageType, bool isAsync,
                                                     Callback callBack);
    // Nothing without a parent or a loaded object template; otherwise its copy under `parent`, then
    // `callBack` with the template.
    static void OnComplete(engine::GameObject* parent, const engine::Any& data, const std::string& name,
                           const Callback& callBack);

    // The delayed-loading mask around a preload; the lobby shell installs it.
    static void SetDelayLoadingMask(std::function<void(bool)> mask);
};
