#pragma once

#include "data/models/SID.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Any.h"

#include <map>
#include <string>
#include <string_view>

std::string_view SIDName(SID sid);

// A stage's component: woken with the caller's parameters once its scene is in.
class BaseStage : public engine::Behaviour {
public:
    BaseStage() = default;
    BaseStage(const BaseStage& other) : Behaviour(other) {}
    virtual engine::Coroutine AwakeStage(engine::ObjectArray param);
};

// Performs one change: through the "Loading" scene to the stage's scene, then wakes its stage.
class StageControl {
public:
    explicit StageControl(std::string defaultRootName);
    static const std::string& DefaultRootName();
    engine::Coroutine ChangeScene(std::string sceneName, SID sid, engine::ObjectArray param);
};

// Switches between the login, lobby and bingo stages.
class StageManager {
public:
    static void Initialize(std::string defaultRootName, SID defaultSID);
    static std::map<SID, std::string>& SceneMap();
    static engine::Coroutine ChangeScene(SID sid, engine::ObjectArray param);
    static SID GetNowSceneSID();
    static SID SceneNameToSID(std::string_view sceneName);
};
