#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/reflect/Any.h"
#include "ui/core/StageManager.h"

#include <memory>

// A stage that knows its own id.
class BaseUIStage : public BaseStage {
public:
    BaseUIStage() = default;
    BaseUIStage(const BaseUIStage& other) : BaseStage(other) {}
    // Throws std::logic_error unless a stage names its id.
    virtual SID NowSID() const;
    // Puts true in the first element of `param` and yields once.
    virtual engine::Coroutine CheckEndStage(std::shared_ptr<engine::ObjectArray> param);
};
