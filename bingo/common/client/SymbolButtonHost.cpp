#include "bingo/common/client/SymbolButtonHost.h"

#include "app/GameHelpController.h"
#include "bingo/common/PatternBingoModel.h"
#include "bingo/common/client/AutoPlayManager.h"

namespace Korvane::Bingo::Client {

using RIZori::PatternBingoModel;

bool SymbolButtonHost::bIsBVInserting() const {
    return PatternBingoModel::Current() && PatternBingoModel::Current()->bIsBVInserting();
}

int32_t SymbolButtonHost::iCardCount() const {
    return PatternBingoModel::Current() ? PatternBingoModel::Current()->iCardCount() : 0;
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
    return static_cast<int32_t>(PatternBingoModel::Current() ? PatternBingoModel::Current()->eumSettingDenom()
                                                             : Setting::Setting_1);
}

std::vector<bool> SymbolButtonHost::ary_bSettingDenom() const {
    if (!PatternBingoModel::Current()) return std::vector<bool>(PatternBingoModel::kDenoms, false);
    const auto& switches = PatternBingoModel::Current()->ary_bSettingDenom();
    return std::vector<bool>(switches.begin(), switches.end());
}

float SymbolButtonHost::fCurrentDenom() const {
    return PatternBingoModel::Current() ? PatternBingoModel::Current()->fCurrentDenom() : 0.0f;
}

std::vector<float> SymbolButtonHost::ary_fDenomSet() const {
    if (!PatternBingoModel::Current()) return {};
    const auto& denoms = PatternBingoModel::Current()->DenomSet();
    return {denoms.begin(), denoms.end()};
}

}  // namespace Korvane::Bingo::Client
