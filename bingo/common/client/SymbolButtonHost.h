#pragma once

#include "bingo/common/ISymbolButtonHost.h"

namespace Korvane::Bingo::Client {

class PBController;

// What Quenmoor's mesh buttons ask of the title: the model's bill-validator flag, card count and
// denominations, the auto-play menu (when the scene has one) and the app's help panel. The scene
// controller registers one for as long as it lives.
class SymbolButtonHost : public Common::ISymbolButtonHost {
public:
    SymbolButtonHost() = default;
    // The controller that owns the host and outlives it.
    explicit SymbolButtonHost(const PBController* controller) : controller_(controller) {}
    bool bIsBVInserting() const override;
    int32_t iCardCount() const override;
    int32_t CardSet() const override;
    bool AutoState() const override;
    void OpenMenu() override;
    void ClickStopButton() override;
    void OpenHelpPanel() override;
    int32_t eumSettingDenom() const override;
    std::vector<bool> ary_bSettingDenom() const override;
    float fCurrentDenom() const override;
    std::vector<float> ary_fDenomSet() const override;
    // Only the idle state takes set-up choices, and only while it takes the panel's buttons.
    bool TakesSetUpRequests() const override;
    bool LockHoldsButtonFrame() const override;

private:
    const PBController* controller_ = nullptr;
};

}  // namespace Korvane::Bingo::Client
