/*
 * Maps each stage to its scene name and wraps a stage change in a touch mask.
 */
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
    // Runs only once the awaited change has finished; the instance is looked up again since it may
    // have changed meanwhile.
    if (MainControl* root = MainControl::Instance()) root->SetMask(MainControl::MaskType::Empty, false, false);
}
