#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/reflect/Any.h"
#include "ui/core/StageManager.h"

#include <memory>
#include <string>

// This app's stages: login, lobby and bingo, each a scene of its own.
class CSStage : public StageManager {
public:
    static void ExInitialize(std::string defaultRootName, SID defaultSID);
    // Touches are blocked for the whole change, the stage's start routine included.
    static engine::Coroutine ExChangeScene(SID sid, engine::ObjectArray param);
};
