#pragma once

#include "bingo/common/client/views/IUIBarController.h"
#include "bingo/common/panels/UITopController.h"
#include "engine/input/Collider.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/Vector.h"

#include <vector>

namespace Korvane::Bingo::Client {

// The bottom button bar "UI_BoardUnder": dims and enables its buttons as game states are entered
// and left, and rearranges itself between the main game and the bonus game.
class UIUnderController : public engine::Behaviour, public IUIBarController {
public:
    engine::Ref<engine::GameObject> m_AutoObject, m_CarbetObject, m_DenomObject, m_InfoObject, m_PlayObject,
        m_BorrowObject, m_CreditObject, m_WinObject, m_StopObject;
    engine::Ref<engine::Collider> DenomCollider;
    engine::Ref<engine::Renderer> DenomRenderer;
    std::vector<engine::Ref<engine::Collider>> BetColliders;
    std::vector<engine::Ref<engine::Renderer>> BetRenderers;
    std::vector<engine::Ref<engine::Collider>> ButtonCollider;
    std::vector<engine::Ref<engine::Renderer>> ButtonRenderer;
    engine::Vector3 m_OriPosition;
    // The title's rules for the panel's looks as the states turn.
    struct StateRules {
        // Leaving Idle leaves Play and Auto play touchable (they act in the round's other states).
        bool playStaysOutOfIdle = false;
        // Leaving Idle changes only the faces: every collider keeps its touch.
        bool idleExitKeepsColliders = false;
        // The denomination and bet buttons are taken away on leaving Idle, the deal, the
        // extra-ball phase and the wild-ball choice as well as the bonus entry.
        bool denomAndBetOnlyInIdle = false;
        // Entering Idle gives every collider of ButtonCollider, and the information button, its
        // touch back; where unset, Idle's "SwitchButtons" re-arms the buttons the panel's
        // SwitchButtonNames list.
        bool idleEntryArmsColliders = true;
        bool idleEntryArmsInfo = true;
    };
    StateRules turns;

    UIUnderController() = default;
    UIUnderController(const UIUnderController& other) = default;

    void ResetPosition();
    void SetScene(int32_t iScene) override;
    void StateEnter(GameState state) override;
    void StateExit(GameState state) override;
    // The panel faces of Idle: every button lit and touchable; leaving it dims all but play.
    void SetButtonStateInIdleState();
    void SetButtonStateInNonIdleState();
    void ActiveDenomButton() override { EnableDenom(true); }
    void DeActiveDenomButton() override { EnableDenom(false); }
    void EnableDenomButton() {}
    void DisableDenomButton() {}

protected:
    void Start() override;
    // The denomination and bet buttons touchable and white, or untouchable and grey.
    void SetDenomAndBet(bool on);

private:
    void EnableDenom(bool on);
    void SetInfoButton(bool on, bool touch = true);
};

// The top bar as the scene controller drives it.
class UITopController : public Common::UITopController, public IUIBarController {
public:
    UITopController() = default;
    UITopController(const UITopController& other) = default;
    void SetScene(int32_t iScene) override { Common::UITopController::SetScene(iScene); }
};

}  // namespace Korvane::Bingo::Client
