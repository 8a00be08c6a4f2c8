/*
 * Keeps one scene name for the whole process, "BirroletBase" until the first set; getter and
 * setter lock the same mutex, and callers get a copy.
 */
#include "bingo/host/SceneRecorder.h"

namespace SceneRecorder {

// Hands out the shared string itself, so the caller must already hold Mutex().
std::string& SceneRecorder::Scene() {
    static std::string scene = "BirroletBase";
    return scene;
}

std::mutex& SceneRecorder::Mutex() {
    static std::mutex mutex;
    return mutex;
}

std::string SceneRecorder::GetCurrentScene() {
    std::lock_guard lock(Mutex());
    return Scene();
}

void SceneRecorder::SetCurrentScene(std::string scene) {
    std::lock_guard lock(Mutex());
    Scene() = std::move(scene);
}

}  // namespace SceneRecorder
