#pragma once

#include <mutex>
#include <string>

namespace SceneRecorder {

// Remembers the name of the bingo scene that is loaded.
class SceneRecorder {
public:
    static std::string GetCurrentScene();
    static void SetCurrentScene(std::string scene);

private:
    static std::string& Scene();
    static std::mutex& Mutex();
};

}  // namespace SceneRecorder
