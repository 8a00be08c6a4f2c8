#pragma once

#include "engine/runtime/ThreadAnnotations.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The in-app log console: keeps the log's lines as they are written (from any thread), lets the
// player pick one, and has a show switch for its window. Selection and the switch are main-thread.
class LogConsole {
public:
    enum class LogType : int32_t { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };
    struct Line {
        int32_t count = 1;
        LogType logType = LogType::Log;
        std::string condition;
        std::string stacktrace;
        int32_t sampleId = 0;
    };
    // The oldest lines go once there are more.
    static constexpr size_t kMaxLines = 1000;

    LogConsole();
    ~LogConsole();
    LogConsole(const LogConsole&) = delete;
    LogConsole& operator=(const LogConsole&) = delete;

    std::vector<Line> lines() const;
    // None until the player picks a line, and again once that line has gone.
    std::optional<Line> selectedLine() const;
    // An index outside the list selects nothing.
    void Select(size_t index);

    bool show = true;

private:
    void Add(Line line);

    mutable engine::Mutex mutex_;
    std::vector<Line> lines_ GUARDED_BY(mutex_);
    int32_t nextSampleId_ GUARDED_BY(mutex_) = 1;
    std::optional<int32_t> selectedId_ GUARDED_BY(mutex_);
    int sink_ = 0;
};

}  // namespace engine
