#include "bingo/common/client/SymbolButtonHost.h"

#include "app/GameHelpController.h"
#include "bingo/common/PatternBingoModel.h"
#include "bingo/common/client/AutoPlayManager.h"

namespace Korvane::Bingo::Client {

using RIZori::PatternBingoModel;

namespace {
const PatternBingoModel* CurrentModel() { return PatternBingoModel::Current(); }
}  // namespace

bool SymbolButtonHost::bIsBVInserting() const { return CurrentModel() && CurrentModel()->bIsBVInserting(); }

int32_t SymbolButtonHost::iCardCount() const { return CurrentModel() ? CurrentModel()->iCardCount() : 0; }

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
    return static_cast<int32_t>(CurrentModel() ? CurrentModel()->eumSettingDenom() : Setting::Setting_1);
}

std::vector<bool> SymbolButtonHost::ary_bSettingDenom() const {
    if (!CurrentModel()) return std::vector<bool>(PatternBingoModel::kDenoms, false);
    const auto& switches = CurrentModel()->ary_bSettingDenom();
    return std::vector<bool>(switches.begin(), switches.end());
}

float SymbolButtonHost::fCurrentDenom() const { return CurrentModel() ? CurrentModel()->fCurrentDenom() : 0.0f; }

std::vector<float> SymbolButtonHost::ary_fDenomSet() const {
    if (!CurrentModel()) return {};
    const auto& denoms = CurrentModel()->DenomSet();
    return {denoms.begin(), denoms.end()};
}

}  // namespace Korvane::Bingo::Client
