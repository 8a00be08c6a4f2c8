#pragma once

#include "data/models/TaskInfo.h"
#include "net/DataStruct/RecordJsonFwd.h"

#include <cstdint>
#include <vector>

// How a spin moved the player's tasks.
struct TaskChangeInfo {
    int32_t cycleNum = 0;
    std::vector<TaskInfo> taskInfoList;
};
LOBBY_RECORD_DECL(TaskChangeInfo)
