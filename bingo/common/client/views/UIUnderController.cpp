/*
 * Switches the lower panel's parts, looks and touch areas as the scene and the game state change.
 * SetScene shows or hides whole parts, while StateEnter and StateExit light, dim, arm or disarm
 * the buttons, with the flags in `turns` choosing between variants. For a state change, StateExit
 * has to run before StateEnter: leaving PlayExtraBall for Idle first dims the information button
 * and then lights it again, and the reverse order would leave it dimmed in Idle. Look and touch
 * are set separately, so a button can be lit yet not respond, or the other way round.
 */
#include "bingo/common/client/views/UIUnderController.h"

#include "bingo/common/client/AutoPlayManager.h"
#include "bingo/common/client/PBController.h"
#include "engine/assets/ValueConverters.h"
#include "engine/input/Collider.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

using namespace engine;

// These names are the keys by which the rules are registered, so renaming one here breaks any
// scene data that uses it.
ENGINE_TYPE(Korvane::Bingo::Client::UIUnderController::StateRules,
            "Korvane.Bingo.Client.UIUnderController.StateRules") {
    using R = Korvane::Bingo::Client::UIUnderController::StateRules;
    type.Field("playStaysOutOfIdle", &R::playStaysOutOfIdle)
        .Field("idleExitKeepsColliders", &R::idleExitKeepsColliders)
        .Field("denomAndBetOnlyInIdle", &R::denomAndBetOnlyInIdle)
        .Field("idleEntryArmsColliders", &R::idleEntryArmsColliders)
        .Field("idleEntryArmsInfo", &R::idleEntryArmsInfo);
}
ENGINE_TYPE(Korvane::Bingo::Client::UIUnderController, "Korvane.Bingo.Client.UIUnderController") {
    using C = Korvane::Bingo::Client::UIUnderController;
    type.Base<Behaviour>()
        .Field("m_AutoObject", &C::m_AutoObject)
        .Field("m_CarbetObject", &C::m_CarbetObject)
        .Field("m_DenomObject", &C::m_DenomObject)
        .Field("m_InfoObject", &C::m_InfoObject)
        .Field("m_PlayObject", &C::m_PlayObject)
        .Field("m_BorrowObject", &C::m_BorrowObject)
        .Field("m_CreditObject", &C::m_CreditObject)
        .Field("m_WinObject", &C::m_WinObject)
        .Field("m_StopObject", &C::m_StopObject)
        .Field("DenomCollider", &C::DenomCollider)
        .Field("DenomRenderer", &C::DenomRenderer)
        .Field("BetColliders", &C::BetColliders)
        .Field("BetRenderers", &C::BetRenderers)
        .Field("ButtonCollider", &C::ButtonCollider)
        .Field("turns", &C::turns)
        .Field("ButtonRenderer", &C::ButtonRenderer)
        .Method("ActiveDenomButton", &C::ActiveDenomButton)
        .Method("DeActiveDenomButton", &C::DeActiveDenomButton)
        .Method("EnableDenomButton", &C::EnableDenomButton)
        .Method("DisableDenomButton", &C::DisableDenomButton)
        .Method("SetButtonStateInIdleState", &C::SetButtonStateInIdleState)
        .Method("SetButtonStateInNonIdleState", &C::SetButtonStateInNonIdleState);
}
ENGINE_TYPE(Korvane::Bingo::Client::UITopController, "Korvane.Bingo.Client.UITopController") {
    type.Base<Korvane::Bingo::Common::UITopController>();
}

namespace Korvane::Bingo::Client {

namespace {
// The constant exists for its initializer, which registers the StateRules converter during static
// initialization, so that the `turns` field can be read as a record.
[[maybe_unused]] const bool kUIUnderControllerRecords = [] {
    ValueConverters::RegisterRecord<UIUnderController::StateRules>();
    return true;
}();

const Vector2 kNormal(0, 0);
// Shifts the texture by half its width, so the dimmed look is the picture in the other half of the
// same texture.
const Vector2 kDimmed(0.5f, 0);
const Color kGrey(0.5f, 0.5f, 0.5f, 1);

void ShowPart(const Ref<GameObject>& part, bool on) {
    if (GameObject* object = part.Get()) object->SetActive(on);
}
// On the shared material, so every object drawn with it changes too.
void SetOffset(Renderer* renderer, const Vector2& offset) {
    if (renderer && renderer->sharedMaterial()) renderer->sharedMaterial()->SetTextureOffset("_MainTex", offset);
}
// Like the offset, the colour goes to the shared material and shows on every object drawn with it.
void SetColour(Renderer* renderer, const Color& colour) {
    if (renderer && renderer->sharedMaterial()) renderer->sharedMaterial()->SetColor(colour);
}
void Enable(Collider* collider, bool on) {
    if (collider) collider->SetEnabled(on);
}
}  // namespace

// Remembers the placed position for ResetPosition, so nothing should move the panel before Start
// if that move is not meant to become its home.
void UIUnderController::Start() { m_OriPosition = transform()->position(); }

void UIUnderController::ResetPosition() { transform()->SetPosition(m_OriPosition); }

void UIUnderController::EnableDenom(bool on) { Enable(DenomCollider.Get(), on); }

// Scene 1 hides six parts and leaves credit and win as they were; scene 0 shows those six plus
// credit and win. Any other number changes nothing. m_DenomObject is not switched in either case,
// only the denomination collider is.
void UIUnderController::SetScene(int32_t iScene) {
    if (iScene == 1) {
        ResetPosition();
        for (const auto* part :
             {&m_AutoObject, &m_CarbetObject, &m_InfoObject, &m_PlayObject, &m_BorrowObject, &m_StopObject})
            ShowPart(*part, false);
        EnableDenom(false);
    } else if (iScene == 0) {
        ResetPosition();
        for (const auto* part : {&m_AutoObject, &m_CarbetObject, &m_InfoObject, &m_PlayObject, &m_BorrowObject,
                                 &m_CreditObject, &m_WinObject, &m_StopObject})
            ShowPart(*part, true);
        gameObject()->SendMessage("ControllerExtraBallAndCancelButton", Any(false),
                                  SendMessageOptions::DontRequireReceiver);
        // Runs after the parts are shown, so the automatic play display matches the current state
        // instead of whatever showing m_AutoObject left behind.
        if (AutoPlayManager* autoPlay = AutoPlayManager::Instance()) {
            if (autoPlay->AutoState())
                autoPlay->ShowAutoProcess();
            else
                autoPlay->UnShowAutoProcess();
        }
        // Coming back to this scene in the middle of a round must not make the denomination
        // touchable, so the collider follows the current state.
        EnableDenom(PBController::iCurrentState() == GameState::Idle);
    }
}

// With touch false only the picture changes and the collider keeps its state. The button is looked
// up by its path under this object, and a panel without it is left alone.
void UIUnderController::SetInfoButton(bool on, bool touch) {
    Transform* info = transform()->Find("Button_Info/Info");
    if (!info) return;
    SetOffset(info->gameObject()->GetComponent<Renderer>(), on ? kNormal : kDimmed);
    if (touch) Enable(info->gameObject()->GetComponent<Collider>(), on);
}

// Touch and colour change together here, unlike EnableDenom, which leaves the colour alone.
void UIUnderController::SetDenomAndBet(bool on) {
    EnableDenom(on);
    SetColour(DenomRenderer.Get(), on ? Color::white() : kGrey);
    for (const auto& collider : BetColliders) Enable(collider.Get(), on);
    for (const auto& renderer : BetRenderers) SetColour(renderer.Get(), on ? Color::white() : kGrey);
}

void UIUnderController::StateEnter(GameState state) {
    switch (state) {
        case GameState::PlayExtraBall:
        case GameState::WaitingForChooseWildBall: SetInfoButton(true); break;
        case GameState::Idle:
            // Not tied to denomAndBetOnlyInIdle: Idle restores these buttons in any case, which
            // also undoes the switch-off on leaving BonusEnter.
            SetDenomAndBet(true);
            SetButtonStateInIdleState();
            // The round's deal took the information button's touch; every rest gives it back,
            // here or through the panel's list.
            SetInfoButton(true, turns.idleEntryArmsInfo);
            break;
        default: break;
    }
}

void UIUnderController::StateExit(GameState state) {
    switch (state) {
        case GameState::DealingBall:
        case GameState::PlayExtraBall:
        case GameState::WaitingForChooseWildBall:
            SetInfoButton(false);
            if (turns.denomAndBetOnlyInIdle) SetDenomAndBet(false);
            break;
        // Leaving BonusEnter turns denomination and bet off whatever the rules say; they stay off
        // until Idle is entered.
        case GameState::BonusEnter: SetDenomAndBet(false); break;
        case GameState::Idle:
            SetButtonStateInNonIdleState();
            // Without this rule, denomination and bet stay lit and touchable after Idle, apart
            // from what SetButtonStateInNonIdleState does to objects in its own lists.
            if (turns.denomAndBetOnlyInIdle) SetDenomAndBet(false);
            break;
        default: break;
    }
}

void UIUnderController::SetButtonStateInIdleState() {
    for (const auto& renderer : ButtonRenderer) SetOffset(renderer.Get(), kNormal);
    // With the rule off, buttons get their lit look back but their colliders keep whatever state
    // they had.
    if (!turns.idleEntryArmsColliders) return;
    for (const auto& collider : ButtonCollider) Enable(collider.Get(), true);
}

void UIUnderController::SetButtonStateInNonIdleState() {
    // Play and auto play stay lit: they are what the player presses next.
    for (const auto& renderer : ButtonRenderer)
        if (Renderer* button = renderer.Get(); button && button->gameObject()->name() != "Button_Play" &&
                                               button->gameObject()->name() != "Button_AutoPlay")
            SetOffset(button, kDimmed);
    // With this rule leaving Idle only dims the buttons, and playStaysOutOfIdle has no effect
    // because the loop below is not reached.
    if (turns.idleExitKeepsColliders) return;
    for (const auto& collider : ButtonCollider) {
        Collider* button = collider.Get();
        // The exception goes by the object's name, so renaming either button in the scene makes it
        // lose its touch here and dim above. Empty references pass this test and are ignored by
        // Enable.
        if (button && turns.playStaysOutOfIdle &&
            (button->gameObject()->name() == "Button_Play" || button->gameObject()->name() == "Button_AutoPlay"))
            continue;
        Enable(button, false);
    }
}

}  // namespace Korvane::Bingo::Client
