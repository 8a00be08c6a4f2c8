#pragma once

#include "engine/object/Behaviour.h"
#include "engine/present/LogConsole.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/ThreadAnnotations.h"
#include "engine/runtime/Vector.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Text;
}

// The on-screen log of a development build: every message of the engine's log, from any thread,
// with its level, secrets masked as a problem report masks them, drawn as an immediate-mode list
// with the trace of the line under the pointer in a window. On the console its open list shows the
// newest lines. Outside a development build it removes itself when it starts.
class DebugLogWindow : public engine::Behaviour {
public:
    using LogType = engine::LogConsole::LogType;
    struct LogSet {
        std::string message;
        std::string traceStack;
        LogType logType = LogType::Log;
    };
    // The oldest lines go once there are more, as the log console keeps them.
    static constexpr size_t kMaxLogs = engine::LogConsole::kMaxLines;
    // How many of the newest lines the open list shows on the console.
    static constexpr size_t kShownLines = 8;
    static constexpr float kRowHeight = 20;

    int32_t version = 0;
    std::string guiSkin;
    std::vector<LogSet> logs;
    bool display = false;
    engine::Vector2 displayPosition;
    engine::Rect windowRect{240, 360, 560, 200};

    // A root object that survives scene loads, with the list the console shows.
    static DebugLogWindow* Create();

    // Takes one message as the engine's log hook hands it over (main thread); it is kept masked.
    void Log(const std::string& message, const std::string& traceStack, LogType logtype);
    void Window(int32_t id);
    void SetDisplay(bool value);
    // "[Warning] MainControl: text".
    static std::string LineText(const LogSet& log);

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnGUI() override;
    void OnDestroy() override;

private:
    void TakePending();
    // The pointer in the pass's coordinates, y from the top as the GUI draws.
    static engine::Vector2 Pointer();
    // The trace window's rectangle after the pointer dragged it by its handle.
    engine::Rect Dragged(engine::Rect window);

    mutable engine::Mutex mutex_;
    std::vector<LogSet> pending_ GUARDED_BY(mutex_);  // written by the log's sink on any thread
    int sink_ = 0;
    std::string tooltip_;
    engine::Rect dragHandle_;  // set by Window, relative to the window; empty: none
    bool dragging_ = false;
    engine::Vector2 dragFrom_;
};
