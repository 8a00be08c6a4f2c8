#pragma once

#include "bingo/common/client/GameStateBase.h"
#include "bingo/common/client/views/IPopupButton.h"
#include "bingo/net/DictionaryConvert.h"

namespace Korvane::Bingo::Client {

// Holds the game while the denomination pop-up is open; back to Idle when it closes or the server
// confirms a new denomination, on to the round when a play answer arrives.
class SelectDenomState : public GameStateBase {
public:
    explicit SelectDenomState(GameState iState);

    void Enter() override;
    void Exit() override;
    void UpdateState() override;
    void OnNotify(const Notification& notify) override;
    void ButtonClicked(ButtonMessage message) override;
    void Action(InputAction action) override;

private:
    bool PopupOpen() const { return m_pbDenom && m_pbDenom->bIsOpen(); }

    MessageDictionary m_dic_CreditInfo;
    ViewRef<IPopupButton> m_pbDenom;
};

}  // namespace Korvane::Bingo::Client
