/*
 * Answers the mesh buttons' questions by forwarding them to the current model, the auto-play menu,
 * the help controller and the scene's PBController. The model and menu are looked up afresh on
 * every call and not stored, so a replaced or absent one is noticed at once. When there is no
 * model, each query returns a neutral value, and menu commands do nothing without a menu.
 */
#include "bingo/common/client/SymbolButtonHost.h"

#include "app/GameHelpController.h"
#include "bingo/common/PatternBingoModel.h"
#include "bingo/common/client/AutoPlayManager.h"
#include "bingo/common/client/IdleState.h"
#include "bingo/common/client/PBController.h"

namespace Korvane::Bingo::Client {

using RIZori::PatternBingoModel;

bool SymbolButtonHost::bIsBVInserting() const {
    const PatternBingoModel* m = PatternBingoModel::Current();
    return m && m->bIsBVInserting();
}

int32_t SymbolButtonHost::iCardCount() const {
    const PatternBingoModel* m = PatternBingoModel::Current();
    return m ? m->iCardCount() : 0;
}

int32_t SymbolButtonHost::CardSet() const {
    const PatternBingoModel* m = PatternBingoModel::Current();
    return m ? m->CardSet() : 0;
}

bool SymbolButtonHost::AutoState() const {
    const AutoPlayManager* menu = AutoPlayManager::Instance();
    return menu && menu->AutoState();
}

void SymbolButtonHost::OpenMenu() {
    if (AutoPlayManager* menu = AutoPlayManager::Instance()) menu->OpenMenu();
}

void SymbolButtonHost::ClickStopButton() {
    if (AutoPlayManager* menu = AutoPlayManager::Instance()) menu->ClickStopButton();
}

void SymbolButtonHost::OpenHelpPanel() { GameHelpController::Instance()->OpenHelpPanel(); }

int32_t SymbolButtonHost::eumSettingDenom() const {
    using Setting = PatternBingoModel::SettingDenom;
    const PatternBingoModel* m = PatternBingoModel::Current();
    // Without a model the answer is Setting_1, so the caller still gets a valid enum value.
    return static_cast<int32_t>(m ? m->eumSettingDenom() : Setting::Setting_1);
}

std::vector<bool> SymbolButtonHost::ary_bSettingDenom() const {
    const PatternBingoModel* m = PatternBingoModel::Current();
    // The list keeps its kDenoms length even without a model, so an index below kDenoms stays
    // valid and reads as switched off.
    if (!m) return std::vector<bool>(PatternBingoModel::kDenoms, false);
    const auto& switches = m->ary_bSettingDenom();
    return std::vector<bool>(switches.begin(), switches.end());
}

float SymbolButtonHost::fCurrentDenom() const {
    const PatternBingoModel* m = PatternBingoModel::Current();
    return m ? m->fCurrentDenom() : 0.0f;
}

std::vector<float> SymbolButtonHost::ary_fDenomSet() const {
    const PatternBingoModel* m = PatternBingoModel::Current();
    // Here the fallback is an empty list, so callers must check the size before indexing.
    if (!m) return {};
    const auto& denoms = m->DenomSet();
    return {denoms.begin(), denoms.end()};
}

bool SymbolButtonHost::TakesSetUpRequests() const {
    // A default-constructed host has no controller and therefore refuses set-up requests. The
    // state is checked first, because the idle object's own answer counts only while Idle is the
    // current state.
    if (!controller_ || controller_->CurrentState() != GameState::Idle) return false;
    const IdleState* idle = controller_->Idle();
    return idle && idle->TakesButtons();
}

bool SymbolButtonHost::LockHoldsButtonFrame() const { return controller_ && controller_->lockHoldsButtonFrame; }

}  // namespace Korvane::Bingo::Client
