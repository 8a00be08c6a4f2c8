/*
 * Runs the part of a round in which the balls are dealt. Entering dims the title's buttons, closes
 * open pop-ups, starts the ball set and puts the button lights out. The state then waits for the
 * NormalBallsShown notification, which ends the deal on the GUI and moves the game to
 * FinishDealingBall. Meanwhile presses can switch auto play on or off, as the title's deal rules
 * allow, or have the ball controller ignore its sound effects.
 */
#include "bingo/common/client/DealingBallState.h"

#include "app/LobbyGameUpdate.h"
#include "bingo/base/BingoNotice.h"
#include "bingo/common/PatternBingoModel.h"
#include "bingo/common/client/PBController.h"
#include "bingo/common/client/views/IPopupButton.h"
#include "engine/input/Collider.h"
#include "engine/object/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <string>
#include <vector>

namespace Korvane::Bingo::Client {

using engine::Any;

namespace {
using Paths = std::vector<std::string>;
}

void DealingBallState::Enter() {
    GameStateBase::Enter();
    LobbyGameUpdate::OnGameStateChange(LobbyGameUpdate::GameState::DealingBall);
    // Arguments that never change are built once; a message takes its argument by reference.
    static const Any autoPlay(Paths{"Button_AutoPlay"});
    const auto& flow = Model().TitlePanelFlow();
    // The order matters: auto play is lit after the title's list is dimmed, so it stays available
    // even where that list names it.
    SendToGui("UI_BoardUnder", "DimButton", Any(flow.dealingDims));
    SendToGui("UI_BoardUnder", "UnDimButton", autoPlay);
    // An open pop-up closes: its menu would cover the balls.
    for (const char* path : {"UI_BoardUnder/Button_Info/Info", "UI_BoardUnder/Button_Denom/Denom"}) {
        // A missing GUI or button gives null here, and the path is then skipped.
        engine::Transform* button = goGui ? goGui->transform()->Find(path) : nullptr;
        const auto popup = ViewRef<IPopupButton>::On(button ? button->gameObject() : nullptr);
        if (popup && popup->bIsOpen()) SendToGui(path, "Click");
    }
    MuteClicks(flow.dealingMutes, true);
    if (flow.dealingRestsInfo && m_cPBController && m_cPBController->m_UnderUI)
        m_cPBController->m_UnderUI->StateExit(GameState::DealingBall);
    Send(goBallSet, "PlayBall");
    if (Model().cSettings().bHasIOButton()) Model().IO_ButtonLedSet(185, false);
}

void DealingBallState::OnNotify(const Notification& notify) {
    GameStateBase::OnNotify(notify);
    // Other notifications get the base class's handling and nothing more.
    if (notify.m_iMsgCode != BingoNotice::NormalBallsShown) return;
    Send(goGui, "FinishDrawBall");
    ChangeState(GameState::FinishDealingBall);
}

void DealingBallState::ButtonClicked(ButtonMessage message) {
    GameStateBase::ButtonClicked(message);
    switch (message) {
        case ButtonMessage::AutoPlay:
            // Auto play switched on while dealing runs this round and the following ones; the
            // button then says Stop, which this state leaves alone.
            if (!m_cPBController || !m_cPBController->deal.autoPlayStarts || m_cPBController->bIsAutoPlay()) break;
            // Auto play is already off at this point, by the test above. It is switched on last,
            // once the button shows Stop and Play is at rest.
            m_cPBController->AutoPlay(false);
            SendToGui("UI_BoardUnder/Button_AutoPlay", "SetButtonTexture", Any(std::string("ButtonStop")));
            // From here on the same button sends Stop, which arrives in the case below.
            SendToGui("UI_BoardUnder/Button_AutoPlay", "SetButtonMessage", Any(ButtonMessage::Stop));
            RestPlayButton();
            m_cPBController->AutoPlay(true);
            break;
        case ButtonMessage::Stop:
            // Where the title does not let Stop end auto play, the press changes nothing here.
            if (m_cPBController && m_cPBController->deal.stopEndsAutoPlay && m_cPBController->bIsAutoPlay())
                m_cPBController->AutoPlay(false);
            break;
        case ButtonMessage::Play:
            if (m_cBallController) m_cBallController->IgnoreSFX();
            break;
        default: break;
    }
}

// Play takes no touch and shows the pressed half of its strip; Stop gives its first half back.
void DealingBallState::RestPlayButton() const {
    engine::Transform* play = goGui ? goGui->transform()->Find("UI_BoardUnder/Button_Play") : nullptr;
    if (!play) return;
    // Collider and renderer are handled separately, so a Play button lacking one still gets the
    // other's change.
    if (auto* collider = play->gameObject()->GetComponent<engine::Collider>()) collider->SetEnabled(false);
    if (auto* renderer = play->gameObject()->GetComponent<engine::Renderer>())
        if (const auto material = renderer->sharedMaterial()) material->SetMainTextureOffset({0.5f, 0});
}

// A Play or ExtraBall input ends a running auto play whatever stopEndsAutoPlay says; other inputs
// do nothing here.
void DealingBallState::Action(InputAction action) {
    if ((action == InputAction::Play || action == InputAction::ExtraBall) && m_cPBController &&
        m_cPBController->bIsAutoPlay())
        m_cPBController->AutoPlay(false);
}

}  // namespace Korvane::Bingo::Client
