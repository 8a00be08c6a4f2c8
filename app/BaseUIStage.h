#pragma once

#include "data/models/UIDatas.h"
#include "engine/loop/Coroutine.h"
#include "engine/reflect/Any.h"
#include "ui/core/StageManager.h"

#include <memory>

// A stage that knows its own id.
class BaseUIStage : public BaseStage {
public:
    BaseUIStage() = default;
    BaseUIStage(const BaseUIStage& other) : BaseStage(other) {}
    // Throws a not-supported error "請設定SID" unless a stage names its id.
    virtual SID NowSID() const;
    // The data models' UI data of this stage's id; throws as NowSID does, and std::out_of_range for
    // an id without UI data.
    BaseUIData& UIData() const;
    // Puts true in the first element of `param` and yields once.
    virtual engine::Coroutine CheckEndStage(std::shared_ptr<engine::ObjectArray> param);
};
