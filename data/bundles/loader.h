#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"

#include <cstdint>
#include <functional>
#include <string>

// Developer loader of the test scene: opens the first scene of a bundle file additively.
class loader : public engine::Behaviour {
public:
    std::string path;
    std::string QuenmoorPath;
    std::string path1;
    std::string scene;

    // The bingo scene recorder, bound by the bingo layer.
    static inline std::function<void(const std::string&)> setCurrentScene;

    static const std::string& GetCurrentScene() { return currentScene_; }
    int32_t ChangeNumber(int32_t x) const { return x; }
    // A cached download of the bundle (version 5): copies its main template, then unloads it.
    engine::Coroutine LoadMainGameObject(std::string bundlePath);

    loader() = default;
    loader(const loader& other)
        : Behaviour(other),
          path(other.path),
          QuenmoorPath(other.QuenmoorPath),
          path1(other.path1),
          scene(other.scene) {}

protected:
    void Awake() override;

private:
    static inline std::string currentScene_;
};
