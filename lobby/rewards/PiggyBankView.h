#pragma once

#include "app/lobby/LobbyBarWidget.h"

// The piggy-bank button of the bottom bar.
class PiggyBankView : public LobbyBarWidget {
public:
    PiggyBankView() = default;
    PiggyBankView(const PiggyBankView& other) = default;

    // While the piggy bank is locked its panel stays closed.
    bool IsLocked = false;

    void OnClickPiggyIcon() { enableShowPanel = !IsLocked; }
    void OnClick() override { OnClickPiggyIcon(); }
};
