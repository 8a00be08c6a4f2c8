/*
 * Keeps the credit panel current and waits while the denomination pop-up is open. Enter sends a
 * fresh credit record and looks up the pop-up's button, and UpdateState then polls that view and
 * returns to Idle once it is no longer open. Notices, buttons and input actions can end the state
 * earlier, in which case Exit clicks the button that is still open. Both the polling and the exit
 * rely on the view found in Enter.
 */
#include "bingo/common/client/SelectDenomState.h"

#include "bingo/base/BingoNotice.h"
#include "bingo/base/PBDebug.h"
#include "bingo/base/PBUtil.h"
#include "bingo/base/ProtocolFields.h"
#include "bingo/common/PatternBingoModel.h"
#include "bingo/common/client/PBController.h"
#include "engine/object/Transform.h"

#include <string>
#include <vector>

namespace Korvane::Bingo::Client {

using engine::Any;

namespace {
constexpr const char* kDenomButton = "UI_BoardUnder/Button_Denom/Denom";
}

SelectDenomState::SelectDenomState(GameState iState) : GameStateBase(iState) {
    m_iButtonLightOption = 188;
    // Seeds each key that Enter later fills, so the record has its full set of fields from the
    // start.
    for (uint8_t key :
         {ProtocolFields::uiCredit, ProtocolFields::uiBet, ProtocolFields::uiWin, ProtocolFields::uiPossible,
          ProtocolFields::uiCardWin, ProtocolFields::uiLoan, ProtocolFields::uiMoney})
        m_dic_CreditInfo.Set(key, Any(int32_t{0}));
}

void SelectDenomState::Enter() {
    PBDebug::LogError("Select Denom");
    GameStateBase::Enter();
    auto& m = Model();
    m_dic_CreditInfo.Set(ProtocolFields::uiCredit, Any(m.TotalCredit()));
    m_dic_CreditInfo.Set(ProtocolFields::uiBet, Any(m.iBet() * m.iCardCount()));
    // No round is being played here, so the win, possible, card win and loan fields are reset to
    // zero instead of being read from the model.
    for (uint8_t key :
         {ProtocolFields::uiWin, ProtocolFields::uiPossible, ProtocolFields::uiCardWin, ProtocolFields::uiLoan})
        m_dic_CreditInfo.Set(key, Any(int32_t{0}));
    m_dic_CreditInfo.Set(ProtocolFields::uiMoney, Any(m.Money()));
    SendRecord(m_dic_CreditInfo);
    // Either lookup may fail and give null. PopupOpen then reports false, so the next UpdateState
    // goes back to Idle instead of waiting for a pop-up that cannot be seen.
    engine::Transform* button = goGui ? goGui->transform()->Find(kDenomButton) : nullptr;
    m_pbDenom = ViewRef<IPopupButton>::On(button ? button->gameObject() : nullptr);
    if (m.cSettings().bHasIOButton()) {
        SwitchButtonLight(false);
        // Both play buttons follow the money: any non-zero amount undims them, zero dims them.
        // This is done only where the settings report IO buttons.
        SendToGui("UI_BoardUnder", m.Money() != 0 ? "UnDimButton" : "DimButton",
                  Any(std::vector<std::string>{"Button_AutoPlay", "Button_Play"}));
    }
}

void SelectDenomState::Exit() {
    GameStateBase::Exit();
    // When UpdateState noticed the closing, the pop-up is already shut and no click is sent; a
    // second click could act on a closed pop-up.
    if (PopupOpen()) SendToGui(kDenomButton, "Click");
}

void SelectDenomState::UpdateState() {
    if (!PopupOpen()) ChangeState(GameState::Idle);
}

void SelectDenomState::OnNotify(const Notification& notify) {
    GameStateBase::OnNotify(notify);
    switch (notify.m_iMsgCode) {
        case BingoNotice::UI_GameStart:
            PBDebug::Log("Select denom state OnNotify the UI_GameStart message");
            // Auto play is switched on before the change, so it is already running when RoundStart
            // is entered.
            if (m_cPBController && m_cPBController->IdleStateAskAutoProcess()) m_cPBController->AutoPlay();
            ChangeState(GameState::RoundStart);
            break;
        case BingoNotice::DenomChanged: {
            const float denom = Model().fCurrentDenom();
            // The credit controller keeps the index to the presets; a denomination outside them
            // leaves the shown one as it is.
            if (m_cCreditController && static_cast<double>(denom) != m_cCreditController->GetDenom())
                m_cCreditController->SetCurrentDenom(RIZori::PBUtil::ConvertDenomToDenomIdx(denom));
            ChangeState(GameState::Idle);
            break;
        }
        default: break;
    }
}

void SelectDenomState::ButtonClicked(ButtonMessage message) {
    GameStateBase::ButtonClicked(message);
    // Play and AutoPlay lead back to Idle, not directly into a round. The Denom button does so
    // only while no bill is being inserted.
    if (message == ButtonMessage::Play || message == ButtonMessage::AutoPlay ||
        (message == ButtonMessage::Denom && !Model().bIsBVInserting()))
        ChangeState(GameState::Idle);
}

void SelectDenomState::Action(InputAction action) {
    if (action == InputAction::Play || action == InputAction::ExtraBall) ChangeState(GameState::Idle);
}

}  // namespace Korvane::Bingo::Client
