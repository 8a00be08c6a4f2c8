/*
 * Moves the help model's numbers onto the machine page. When a view registers it is filled at
 * once, so it does not wait for the next count. After that, two bus messages drive it: one redraws
 * the texts and counts, the other applies the help setting. Each refresh reads helpProxy afresh
 * and keeps no copy of the counts.
 */
#include "slot/framework/ui/Help_MachineInfoViewMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/NetFormat.h"
#include "slot/framework/services/language/LanguageService.h"
#include "slot/framework/ui/HelpEvent.h"
#include "slot/framework/ui/Help_MachineInfoView.h"
#include "slot/framework/ui/KeptView.h"

namespace Korvane::Slot {

namespace {

// Gives an empty text when there is no language service yet.
std::string Text(const char* key) {
    const LanguageService* language = LanguageService::Instance();
    return language ? language->GetContent(key, false) : std::string();
}

}  // namespace

void Help_MachineInfoViewMediator::Register(IView* registered) {
    // Must be read before SetUpViewInfo formats it. It is fetched at each registration and then
    // kept, while the multiple's unit is looked up at every refresh.
    machineInfo = Text(kMachineLineKey);
    IMediator::Register(registered);
    KeepView(view, registered);
    SetUpViewInfo();
    UpdateHelpSetting();
}

void Help_MachineInfoViewMediator::Deregister(IView* leaving) {
    IMediator::Deregister(leaving);
    ForgetView(view, leaving);
}

void Help_MachineInfoViewMediator::SetUpViewInfo() {
    // Messages can arrive while no machine page is registered, and a view of another kind leaves
    // this null too.
    if (!view) return;
    const auto& lobby = slotAgentProxy->LobbyToGameData();
    // The language text places the arguments by index: 0 is the game, 1 the hall and 2 the machine
    // number.
    view->SetMachineInfo(
        engine::NetFormat::Format(machineInfo, lobby.gameName, lobby.hallName, helpProxy->MachineID()));
    view->SetFreeGameInfo(helpProxy->FreeGameCountList());
    view->SetBigWinInfo(helpProxy->BigWinCountList());
    view->SetWinInfo(helpProxy->bigWinMultipleList, helpProxy->thisMonthBigWinList, helpProxy->lastMonthBigWinList,
                     Text(kMultipleKey));
}

void Help_MachineInfoViewMediator::UpdateHelpSetting() {
    if (view && helpProxy->helpSetting) view->UpdateHelpSetting(*helpProxy->helpSetting);
}

}  // namespace Korvane::Slot

// HelpViewMediator broadcasts both messages, the first after it has updated the model.
ENGINE_TYPE(Korvane::Slot::Help_MachineInfoViewMediator, "Korvane.Slot.Help_MachineInfoViewMediator") {
    using namespace Korvane::Slot;
    type.Base<Korvane::IMediator>()
        .Field("helpProxy", &Help_MachineInfoViewMediator::helpProxy, {{"inject"}})
        .Field("slotAgentProxy", &Help_MachineInfoViewMediator::slotAgentProxy, {{"inject"}})
        .Method("SetUpViewInfo", &Help_MachineInfoViewMediator::SetUpViewInfo,
                {MessageListenerAttribute(HelpEvent::REQUEST_UPDATE_MACHINEINFO)})
        .Method("UpdateHelpSetting", &Help_MachineInfoViewMediator::UpdateHelpSetting,
                {MessageListenerAttribute(HelpEvent::REQUEST_UPDATE_HELP_SETTING)});
}
