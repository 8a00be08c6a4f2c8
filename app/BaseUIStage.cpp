#include "app/BaseUIStage.h"

#include "engine/reflect/TypeBuilder.h"

#include <stdexcept>

SID BaseUIStage::NowSID() const { throw std::logic_error("set the SID"); }

engine::Coroutine BaseUIStage::CheckEndStage(std::shared_ptr<engine::ObjectArray> param) {
    if (param) {
        if (param->empty()) param->resize(1);
        (*param)[0] = engine::Any(true);
    }
    co_yield nullptr;
}

ENGINE_TYPE(BaseUIStage, "BaseUIStage") { type.Base<BaseStage>(); }
