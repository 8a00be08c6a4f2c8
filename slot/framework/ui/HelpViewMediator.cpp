/*
 * Opens and closes the help screen and turns game events into machine statistics. Spins, free-game
 * triggers and wins arrive as bus messages; outside the base game they are ignored. Otherwise
 * helpProxy takes the count first, and a machine-info broadcast then makes the machine page read
 * the new numbers back from it. Opening help also passes on the current help setting, if there is
 * one. The handlers use helpProxy, and some spinProxy or balanceProxy, unchecked, so injection
 * must come before the first message.
 */
#include "slot/framework/ui/HelpViewMediator.h"

#include "core/MessageListenerAttribute.h"
#include "data/models/ToGameEvent.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/models/BalanceProxyEvent.h"
#include "slot/framework/protocol/HitPatterns.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/ui/HelpEvent.h"
#include "slot/framework/ui/HelpView.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace Korvane::Slot {

namespace {

// The hits that start a free game, as the spin result names them.
bool StartsFreeGame(std::string_view hit) {
    using Hits = Protocol::SpecialHitPattern;
    // Hits are matched by their whole name, so a further free-game hit counts only once it is
    // listed here and the array size raised with it.
    static constexpr std::array<std::string_view, 10> kFreeGames = {
        Hits::freeGame_01, Hits::freeGame_02, Hits::freeGame_03, Hits::freeGame_04, Hits::freeGame_05,
        Hits::freeGame_06, Hits::freeGame_07, Hits::freeGame_08, Hits::freeGame_09, Hits::freeGame_10};
    return std::find(kFreeGames.begin(), kFreeGames.end(), hit) != kFreeGames.end();
}

}  // namespace

void HelpViewMediator::AfterRegister() {
    // The base class settles which view is kept before this runs, so view is null here when a view
    // of another kind registered.
    if (view && slotAgentProxy) view->SetVersion(slotAgentProxy->GameVersion());
}

bool HelpViewMediator::InBaseGame() const { return gameStateProxy && gameStateProxy->curScene == GameScene::Base; }

void HelpViewMediator::UpdateMachineInfo() {
    if (listener) listener->Broadcast(HelpEvent::REQUEST_UPDATE_MACHINEINFO);
}

void HelpViewMediator::ApplyHelpSetting() {
    // With no setting there is no broadcast at all, so the machine page is not refreshed from here
    // either.
    if (!helpProxy->helpSetting) return;
    UpdateHelpSetting(*helpProxy->helpSetting);
    if (listener) listener->Broadcast(HelpEvent::REQUEST_UPDATE_HELP_SETTING);
    // Comes after the setting because the machine page merely stores new number colours; redrawing
    // the numbers is what applies them.
    UpdateMachineInfo();
}

void HelpViewMediator::ShowHelp() {
    if (view) view->Show();
    ApplyHelpSetting();
}

void HelpViewMediator::HideHelp() {
    if (view) view->Hide();
}

void HelpViewMediator::InitHelpSetting() { ApplyHelpSetting(); }

void HelpViewMediator::UpdateHelpSetting(const HelpSetting& setting) {
    if (view) view->UpdateHelpSetting(setting);
}

void HelpViewMediator::OnHelpClick() { ShowHelp(); }

void HelpViewMediator::OnSpin() {
    if (!InBaseGame()) return;
    helpProxy->OnSpin();
    UpdateMachineInfo();
}

void HelpViewMediator::OnScatterTrigger() {
    if (!InBaseGame() || spinProxy->isMaxTrigger()) return;
    for (const Protocol::SpecialFeatureResult& feature : spinProxy->specialFeatureResult) {
        if (!StartsFreeGame(feature.specialHitInfo.value_or(""))) continue;
        helpProxy->OnTriggerFreeGame();
        UpdateMachineInfo();
        // One trigger counts as one free game, even when several of its features start one.
        return;
    }
}

void HelpViewMediator::OnWin() {
    if (!InBaseGame()) return;
    helpProxy->OnTakeWin(balanceProxy->TotalWinMultiple());
    UpdateMachineInfo();
}

}  // namespace Korvane::Slot

// The attributes tie handlers to messages. OnHelpClick answers two of them, and so does
// OnScatterTrigger, whose checks therefore also apply to a plain count update request. HideHelp
// has no message and runs when called.
ENGINE_TYPE(Korvane::Slot::HelpViewMediator, "Korvane.Slot.HelpViewMediator") {
    using namespace Korvane::Slot;
    type.Base<Korvane::IMediator>()
        .Field("slotAgentProxy", &HelpViewMediator::slotAgentProxy, {{"inject"}})
        .Field("helpProxy", &HelpViewMediator::helpProxy, {{"inject"}})
        .Field("spinProxy", &HelpViewMediator::spinProxy, {{"inject"}})
        .Field("gameStateProxy", &HelpViewMediator::gameStateProxy, {{"inject"}})
        .Field("balanceProxy", &HelpViewMediator::balanceProxy, {{"inject"}})
        .Method("OnHelpClick", &HelpViewMediator::OnHelpClick,
                {MessageListenerAttribute(ToGameEvent::ON_HELP_CLICK),
                 MessageListenerAttribute(HelpEvent::REQUEST_HELP_OPEN)})
        .Method("OnSpin", &HelpViewMediator::OnSpin, {MessageListenerAttribute(ReelEvent::REQUEST_SPIN)})
        .Method("OnScatterTrigger", &HelpViewMediator::OnScatterTrigger,
                {MessageListenerAttribute(WinEvent::ON_SCATTER_TRIGGER),
                 MessageListenerAttribute(HelpEvent::REQUEST_UPDATE_FREEGAME_COUNT)})
        .Method("OnWin", &HelpViewMediator::OnWin, {MessageListenerAttribute(BalanceProxyEvent::ON_TAKE_WIN)})
        .Method("HideHelp", &HelpViewMediator::HideHelp);
}
