/*
 * Starts the demo film on the GUI root when entered, stops it when left, and gives way to Idle at
 * signs of activity. Enter and Exit send the same message with true or false. Polling in
 * UpdateState, the listed notices, buttons and actions each lead to a ChangeState. The Denom
 * button is the exception: it goes to SelectDenom and schedules the bill sound.
 */
#include "bingo/common/client/DemoState.h"

#include "bingo/base/BingoNotice.h"
#include "bingo/common/PatternBingoModel.h"
#include "bingo/common/client/PBController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/object/Transform.h"

namespace Korvane::Bingo::Client {

using engine::Any;

void DemoState::Enter() {
    GameStateBase::Enter();
    Send(goGui, "PlayDemoFilm", Any(true));
    // Stays zero when the button, its audio source or its clip is missing, so the bill sound is
    // then scheduled with no delay.
    m_fButtonSoundLength = 0;
    if (engine::Transform* play = goGui ? goGui->transform()->Find("UI_BoardUnder/Button_Play") : nullptr)
        if (auto* source = play->gameObject()->GetComponent<engine::AudioSource>(); source && source->clip())
            m_fButtonSoundLength = source->clip()->length();
}

void DemoState::Exit() {
    GameStateBase::Exit();
    Send(goGui, "PlayDemoFilm", Any(false));
}

void DemoState::UpdateState() {
    if (engine::Input::GetButtonDown("Fire1") || Model().bIsBVInserting()) ChangeState(GameState::Idle);
}

void DemoState::OnNotify(const Notification& notify) {
    GameStateBase::OnNotify(notify);
    // Only the listed codes end the film; other notices leave it running.
    switch (notify.m_iMsgCode) {
        case BingoNotice::UI_ServerEventMessage:
        case BingoNotice::WarningEnd:
        case BingoNotice::ErrorCode:
        case BingoNotice::CreditChanged:
        case BingoNotice::ShiftChange:
        case BingoNotice::ServerMessage:
        case BingoNotice::UI_Lock: ChangeState(GameState::Idle); break;
        default: break;
    }
}

void DemoState::ButtonClicked(ButtonMessage message) {
    GameStateBase::ButtonClicked(message);
    if (message != ButtonMessage::Denom) {
        ChangeState(GameState::Idle);
        return;
    }
    // The bill sound follows the button's own.
    insertBillSound_.Schedule(m_cPBController, m_fButtonSoundLength, [this] {
        // The credit view is checked when the delayed call runs, not when it is scheduled.
        if (m_cCreditController) m_cCreditController->PlayInsertBillSound();
    });
    ChangeState(GameState::SelectDenom);
}

void DemoState::Action(InputAction) { ChangeState(GameState::Idle); }

}  // namespace Korvane::Bingo::Client
