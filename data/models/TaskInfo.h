#pragma once

#include <cstdint>
#include <optional>
#include <string>

enum class TaskStatus : int32_t { None = 0, NotDone = 1, Done = 2, Taken = 3 };

// A task of a slot game-server result.
struct TaskInfo {
    int32_t taskId = 0;
    int32_t level = 0;
    int64_t num = 0;
    int64_t targetNum = 0;
    std::optional<std::string> type;
    std::optional<std::string> param;
    int32_t hallId = 0;
    std::optional<std::string> qorGameId;
    std::optional<std::string> status;

    // None for an empty status; otherwise the status by name (case-sensitive). Throws
    // std::invalid_argument for a name that is no TaskStatus.
    TaskStatus GetTaskStatus() const;
    bool CheckCanTake() const { return num >= targetNum; }
};
