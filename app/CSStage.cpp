#include "app/CSStage.h"

#include "app/MainControl.h"
#include "engine/reflect/TypeBuilder.h"

#include <stdexcept>

void CSStage::ExInitialize(std::string defaultRootName, SID defaultSID) {
    Initialize(std::move(defaultRootName), defaultSID);
    auto& map = SceneMap();
    map[SID::LoginController] = "Login";
    map[SID::LobbyController] = "Lobby";
    map[SID::BingoController] = "Bingo";
}

engine::Coroutine CSStage::ExChangeScene(SID sid, engine::ObjectArray param) {
    if (MainControl* root = MainControl::Instance()) root->SetMask(MainControl::MaskType::Empty, true, false);
    co_yield ChangeScene(sid, std::move(param));
    if (MainControl* root = MainControl::Instance()) root->SetMask(MainControl::MaskType::Empty, false, false);
}

SID BaseUIStage::NowSID() const { throw std::logic_error("請設定SID"); }

engine::Coroutine BaseUIStage::CheckEndStage(std::shared_ptr<engine::ObjectArray> param) {
    if (param) {
        if (param->empty()) param->resize(1);
        (*param)[0] = engine::Any(true);
    }
    co_yield nullptr;
}

ENGINE_TYPE(BaseUIStage, "BaseUIStage") { type.Base<BaseStage>(); }
