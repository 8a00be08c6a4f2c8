#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A handle to a loaded (or loading) scene; invalid once the scene is unloaded.
class Scene {
public:
    Scene() = default;

    int32_t handle() const { return handle_; }
    bool IsValid() const;
    const std::string& name() const;
    const std::string& path() const;
    bool isLoaded() const;
    int32_t rootCount() const;
    std::vector<GameObject*> GetRootGameObjects() const;
    bool operator==(const Scene&) const = default;

    // For the engine: the scene of a handle.
    explicit Scene(int32_t handle) : handle_(handle) {}

private:
    int32_t handle_ = 0;
};

}  // namespace engine
