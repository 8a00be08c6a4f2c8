#pragma once

#include "engine/anim/Animator.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "slot/framework/ui/LobbyButtonViewMediator.h"
#include "slot/framework/ui/LobbyMenuButton.h"
#include "slot/framework/ui/UIView.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot {

// The game's menu of lobby functions: the menu button unfolds the item buttons one after the
// other; every press goes to the lobby; a caption shows the player's machine in the hall.
class LobbyButtonView : public UIView {
public:
    static constexpr const char* ON_MENU_CLICK = "ToLobby.ON_MENU_CLICK";
    static constexpr const char* ON_TASK_CLICK = "ToLobby.ON_TASK_CLICK";
    static constexpr const char* ON_BAG_CLICK = "ToLobby.ON_BAG_CLICK";
    static constexpr const char* ON_CARD_CLICK = "ToLobby.ON_CARD_CLICK";
    static constexpr const char* ON_RANK_CLICK = "ToLobby.ON_RANK_CLICK";

    std::shared_ptr<LobbyButtonViewMediator> mediator;  // injected
    engine::Ref<engine::Animator> menuAnimator;         // boolean "show"
    engine::Ref<engine::GameObject> menuItemRoot;
    std::vector<engine::Ref<LobbyMenuButton>> itemButtons;  // under menuItemRoot, inactive ones too
    engine::Ref<engine::GameObject> menuGroup;
    engine::Ref<engine::Button> menuButton;
    engine::Ref<engine::Animator> machineNumberAnimator;  // boolean "show"
    engine::Ref<engine::Text> machineNumberText;
    engine::Ref<engine::GameObject> machineNumberGroup;
    float itemPlayInterval = 0.04f;
    bool isShow = false;
    int32_t cardUseButtonIndex = 1;
    std::string machineNumberLangKey = "COMMON_MACHINE_NUMBER";

    LobbyButtonView() = default;
    LobbyButtonView(const LobbyButtonView&) = default;

    void OnMenuClick();
    void OnTaskClicked();
    void OnBagClicked();
    void OnHelpClicked();
    void OnCardUseClicked();
    void OnRankClicked();

    void Refresh();
    void ToggleCardUseButton(bool on);
    void ToggleMenuButton(bool on);
    void SetMachineNumber(int32_t number);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnItemClicked(const char* eventName);
    engine::Coroutine PlayMenuItem();

    engine::CoroutineHandle playMenuItem_;
};

}  // namespace Korvane::Slot
