/*
 * Answers the symbol buttons' queries from the game model and the auto-play menu, and forwards
 * their menu and help actions. The singletons are looked up on each call, so nothing is cached
 * between calls. Without a model the getters that need it give fallbacks such as 0 or false, and
 * without a menu its actions do nothing.
 */
#include "bingo/quenmoor/client/SymbolButtonHost.h"

#include "app/GameHelpController.h"
#include "bingo/quenmoor/client/AutoPlayManager.h"
#include "bingo/quenmoor/model/PatternBingoDefine.h"
#include "bingo/quenmoor/model/PatternBingoManager.h"

namespace Korvane::Bingo::Quenmoor {

using RIZori::Quenmoor::PatternBingoDefine;
using RIZori::Quenmoor::PatternBingoManager;

namespace {
// Tests HasInstance first, so that Instance is not called when there is no model.
const PatternBingoManager* Model() { return PatternBingoManager::HasInstance() ? &PatternBingoManager::Instance() : nullptr; }
}  // namespace

bool SymbolButtonHost::bIsBVInserting() const { return Model() && Model()->bIsBVInserting(); }

int32_t SymbolButtonHost::iCardCount() const { return Model() ? Model()->iCardCount() : 0; }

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
    using Setting = PatternBingoManager::SettingDenom;
    // Setting_1 stands in when there is no model.
    return static_cast<int32_t>(Model() ? Model()->eumSettingDenom() : Setting::Setting_1);
}

std::vector<bool> SymbolButtonHost::ary_bSettingDenom() const {
    // The fallback has one false per entry of ary_fDenomSet, so it matches the length of the list
    // returned by ary_fDenomSet() below.
    if (!Model()) return std::vector<bool>(PatternBingoDefine::ary_fDenomSet.size(), false);
    const auto& switches = Model()->ary_bSettingDenom();
    return std::vector<bool>(switches.begin(), switches.end());
}

float SymbolButtonHost::fCurrentDenom() const { return Model() ? Model()->fCurrentDenom() : 0.0f; }

std::vector<float> SymbolButtonHost::ary_fDenomSet() const {
    return {PatternBingoDefine::ary_fDenomSet.begin(), PatternBingoDefine::ary_fDenomSet.end()};
}

}  // namespace Korvane::Bingo::Quenmoor
