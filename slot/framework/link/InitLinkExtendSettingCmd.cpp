/*
 * Loads the link setting from the init reply into linkProxy and announces it. In most entries the
 * job then completes at once; on a return from Link to Free it starts the free music and completes
 * after a delay. The pending delay is held in delay_ so that Sleep and the destructor can cancel
 * it.
 */
#include "slot/framework/link/InitLinkExtendSettingCmd.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/link/LinkEvent.h"
#include "slot/framework/link/LinkProxy.h"
#include "slot/framework/models/InitProxy.h"
#include "slot/framework/state/GameStateProxy.h"

namespace Korvane::Slot {

// The delayed call captures this, so it must not outlive the command.
InitLinkExtendSettingCmd::~InitLinkExtendSettingCmd() {
    if (delay_) delay_.Kill();
}

void InitLinkExtendSettingCmd::Execute(engine::Behaviour*) {
    const auto& entity = initProxy->entity;
    const bool present = entity && entity->executeSetting && entity->executeSetting->baseGameSetting;
    // This text is logged when the reply lacks the setting; Read is given the same string to
    // report its own failure.
    std::string error = "hold-and-spin setting: the init reply has no base game setting";
    // Cleared before reading, so a failed read leaves no setting rather than an old one.
    linkProxy->extendGameSetting.reset();
    if (present)
        linkProxy->extendGameSetting =
            LinkExtendGameSetting::Read(entity->executeSetting->baseGameSetting->baseGameExtendSetting, &error);
    if (!linkProxy->extendGameSetting && logger) logger->LogError(error);
    // Sent even when no setting was read, so listeners must check extendGameSetting.
    if (listener) {
        listener->Broadcast(LinkEvent::ON_LINK_INIT_DATA_SETUP);
        listener->Broadcast(LinkEvent::REQUEST_SWITCH_BACKGROUND);
    }
    // Both conditions are needed for the delay: Link to Base completes here, and so does Base to
    // Free.
    if (gameStateProxy->preScene != GameScene::Link || gameStateProxy->curScene != GameScene::Free) {
        SetisJobComplete(true);
        return;
    }
    if (soundService) soundService->PlayBGM(freeBGM);
    delay_ = engine::Tweens::DelayedCall(linkToFreeDelay, [this] {
        // The handle is emptied before completion is reported, so a Sleep that follows finds no
        // finished tween to kill.
        delay_ = {};
        SetisJobComplete(true);
    });
}

// Stops a delay still running, which would otherwise complete the job of a sleeping command.
void InitLinkExtendSettingCmd::Sleep() {
    if (delay_) delay_.Kill();
    delay_ = {};
    ICommand::Sleep();
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::InitLinkExtendSettingCmd, "Korvane.Slot.InitLinkExtendSettingCmd") {
    using Korvane::Slot::InitLinkExtendSettingCmd;
    type.Base<Korvane::ICommand>()
        .Field("linkProxy", &InitLinkExtendSettingCmd::linkProxy, {{"inject"}})
        .Field("initProxy", &InitLinkExtendSettingCmd::initProxy, {{"inject"}})
        .Field("gameStateProxy", &InitLinkExtendSettingCmd::gameStateProxy, {{"inject"}})
        .Field("soundService", &InitLinkExtendSettingCmd::soundService, {{"inject"}})
        .Field("freeBGM", &InitLinkExtendSettingCmd::freeBGM)
        .Field("linkToFreeDelay", &InitLinkExtendSettingCmd::linkToFreeDelay);
}
