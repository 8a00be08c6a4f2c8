/*
 * Finds a stage's UI data through the id its NowSID override returns, and supplies a default end
 * check that answers true through an array shared with the caller.
 */
#include "app/BaseUIStage.h"

#include "data/GameDatasManager.h"
#include "data/tables/TableBase.h"
#include "engine/reflect/TypeBuilder.h"

SID BaseUIStage::NowSID() const { throw Common::Settings::TablesV3::NotSupportedError("請設定SID"); }

BaseUIData& BaseUIStage::UIData() const {
    const SID sid = NowSID();
    return GameDatasManager::Get<Common::Data::UIDatas>().UI(sid);
}

engine::Coroutine BaseUIStage::CheckEndStage(std::shared_ptr<engine::ObjectArray> param) {
    if (param) {
        // An empty array first gets one slot so that element 0 exists; a null one is skipped, and
        // the coroutine still yields once.
        if (param->empty()) param->resize(1);
        (*param)[0] = engine::Any(true);
    }
    co_yield nullptr;
}

ENGINE_TYPE(BaseUIStage, "BaseUIStage") { type.Base<BaseStage>(); }
