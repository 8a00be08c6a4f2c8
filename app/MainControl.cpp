#include "app/MainControl.h"

#include "app/CSMessage.h"
#include "data/GameDatasManager.h"
#include "data/LobbyShellHooks.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "net/WebService.h"

namespace {

engine::Ref<MainControl>& TheInstance() {
    static engine::Ref<MainControl> instance;
    return instance;
}

}  // namespace

MainControl* MainControl::Instance() { return TheInstance().Get(); }

void MainControl::Awake() {
    TheInstance() = this;
    auto& hooks = Pellarine::Lobby::WebService::hooks();
    hooks.setMask = [](int32_t type, bool isShow, bool isForceHide) {
        if (MainControl* root = Instance()) root->SetMask(static_cast<MaskType>(type), isShow, isForceHide);
    };
    hooks.showOkMessage = [](const std::string& message) { CSMessage::createOkUI(message); };
    GameDatasManager::BindWebService();
    LobbyShellHooks::Instance().setMask = [](int32_t type, bool isShow, bool isForceHide) {
        if (MainControl* root = Instance()) root->SetMask(static_cast<MaskType>(type), isShow, isForceHide);
    };
}

void MainControl::OnDestroy() {
    if (TheInstance().Get() == this) TheInstance() = engine::Ref<MainControl>();
}

void MainControl::SetMask(MaskType type, bool isShow, bool isForceHide) {
    auto it = dicMask.find(type);
    if (it == dicMask.end()) return;
    int32_t& count = it->second;
    if (isShow)
        ++count;
    else if (isForceHide || --count <= 0)
        count = 0;
}

bool MainControl::IsMaskShown(MaskType type) const { return MaskCount(type) > 0; }

int32_t MainControl::MaskCount(MaskType type) const {
    auto it = dicMask.find(type);
    return it == dicMask.end() ? 0 : it->second;
}

ENGINE_TYPE(MainControl, "MainControl") { type.Base<engine::Behaviour>(); }
