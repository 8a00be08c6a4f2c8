/*
 * Holds the commands that move a spin's feature data into FeatureProxy and decide when the spin
 * may continue. WinParse_ExtendInfoCmd sorts the wild cells into a normal and an extra group and
 * stores them there. CheckTriggerMysteryCmd reads the proxy's freeWildCount and either waits for a
 * reveal or finishes at once. Each command reports its end through SetisJobComplete, and a path
 * that skips it leaves the job open.
 */
#include "slot/games/NorvessaWater/ParseCommands.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/models/SpinProxyEvent.h"
#include "slot/framework/protocol/ExtendRecord.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/NorvessaWater/FeatureEvent.h"
#include "slot/games/NorvessaWater/FeatureExtendInfoForFreeGameResult.h"
#include "slot/games/NorvessaWater/FeatureProxy.h"

#include <algorithm>
#include <optional>
#include <string>

namespace Korvane::Slot::Norvessa_Water {

void BaseLinkExtendDataParseCmd::OnRecordRead() { featureProxy->InitFeatureFunctionForLinkProxy(); }

// Runs on the spin data event and not through Execute, which is empty for this command. A null
// extendInfo is accepted silently, while one that is present but cannot be read is logged. Both
// cases go on with a default record.
void WinParse_ExtendInfoCmd::SetExtendData() {
    std::string error;
    // A base spin carries no mystery wilds, so a missing record is no fault.
    std::optional<FeatureExtendInfoForFreeGameResult> read =
        Korvane::Protocol::ReadExtendRecord<FeatureExtendInfoForFreeGameResult>(spinProxy->extendInfo, error);
    if (!read && !spinProxy->extendInfo.is_null() && logger)
        logger->LogError("The spin's extendInfo " + error + "; no mystery wild");
    const FeatureExtendInfoForFreeGameResult record = read.value_or(FeatureExtendInfoForFreeGameResult());
    FeatureProxy::Positions normal, extra;
    if (record.wildPosInScreen) {
        const auto& cells = *record.wildPosInScreen;
        // A normal group longer than the list, or a cell off the screen, is the server's fault:
        // such entries are left out rather than read past the list or drawn off the grid.
        const auto level =
            static_cast<size_t>(std::clamp<int32_t>(record.wildShowLevel1, 0, static_cast<int32_t>(cells.size())));
        // The split goes by position in the list, not by how many cells were accepted. With
        // wildShowLevel1 = 2 and cells {4, 20, 7, 0}, cell 4 becomes normal (1, 1), 20 is dropped
        // but still uses up the second normal place, and 7 and 0 become extra (2, 1) and (0, 0).
        for (size_t i = 0; i < cells.size(); ++i) {
            // Valid indexes are 0 to 14, which WildPosByIndex spreads over five reels of three
            // rows: 14 gives reel 4, row 2.
            if (cells[i] < 0 || cells[i] >= 15) {
                if (logger) logger->LogError("A mystery wild off the screen: " + std::to_string(cells[i]));
                continue;
            }
            (i < level ? normal : extra).push_back(WildPosByIndex(cells[i]));
        }
    }
    // Called even when both groups are empty, so a spin without wilds is also reported to the
    // model.
    featureProxy->SetRoundInfo(std::move(normal), std::move(extra));
    SetisJobComplete(true);
}

// The tests run from left to right, so the request goes out only in a free scene with wilds. If
// the broadcast reports that it was answered, the job stays open until ON_SHOW_WILD_COMPLETE
// arrives. Otherwise it completes here.
void CheckTriggerMysteryCmd::Execute(engine::Behaviour*) {
    // Without a wild view nothing would answer: the spin goes on.
    if (featureProxy->freeWildCount > 0 && gameStateProxy->curScene == GameScene::Free && listener &&
        listener->Broadcast(FeatureEvent::REQUEST_SHOW_WILD))
        return;
    OnShowWildComplete();
}

void CheckTriggerMysteryCmd::OnShowWildComplete() {
    // Keeps a second completion from sending the reel event again, for example when the wild event
    // arrives after the job has already ended.
    if (isJobComplete()) return;
    // Sent before the job is marked complete, and only if autoSpinDataSetup is set. This is the
    // reel event, not the SpinProxyEvent of the same name that WinParse_ExtendInfoCmd listens to.
    if (autoSpinDataSetup && listener) listener->Broadcast(ReelEvent::ON_SPIN_DATA_SETUP);
    SetisJobComplete(true);
}

// Finishes within the call, since the reset has nothing to wait for.
void LinkResetScreenMultipleCmd::Execute(engine::Behaviour*) {
    featureProxy->ResetOriginalMultiple();
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Norvessa_Water

namespace {
namespace Water = Korvane::Slot::Norvessa_Water;
using L = MessageListenerAttribute;
}  // namespace

ENGINE_TYPE(Korvane::Slot::Norvessa_Water::BaseLinkExtendDataParseCmd,
            "Korvane.Slot.Norvessa_Water.BaseLinkExtendDataParseCmd") {
    type.Base<Korvane::Slot::BaseLinkExtendDataCmd>().Field(
        "featureProxy", &Water::BaseLinkExtendDataParseCmd::featureProxy, {{"inject"}});
}
ENGINE_TYPE(Korvane::Slot::Norvessa_Water::WinParse_ExtendInfoCmd,
            "Korvane.Slot.Norvessa_Water.WinParse_ExtendInfoCmd") {
    using C = Water::WinParse_ExtendInfoCmd;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &C::spinProxy, {{"inject"}})
        .Field("featureProxy", &C::featureProxy, {{"inject"}})
        .Field("winProxy", &C::winProxy, {{"inject"}})
        .Method("SetExtendData", &C::SetExtendData, {L(Korvane::Slot::SpinProxyEvent::ON_SPIN_DATA_SETUP)});
}
ENGINE_TYPE(Korvane::Slot::Norvessa_Water::CheckTriggerMysteryCmd,
            "Korvane.Slot.Norvessa_Water.CheckTriggerMysteryCmd") {
    using C = Water::CheckTriggerMysteryCmd;
    // OnShowWildComplete is bound to its event here. Without this binding a job that is waiting
    // for the reveal would not end.
    type.Base<Korvane::ICommand>()
        .Field("autoSpinDataSetup", &C::autoSpinDataSetup)
        .Field("featureProxy", &C::featureProxy, {{"inject"}})
        .Field("gameStateProxy", &C::gameStateProxy, {{"inject"}})
        .Method("OnShowWildComplete", &C::OnShowWildComplete, {L(Water::FeatureEvent::ON_SHOW_WILD_COMPLETE)});
}
ENGINE_TYPE(Korvane::Slot::Norvessa_Water::LinkResetScreenMultipleCmd,
            "Korvane.Slot.Norvessa_Water.LinkResetScreenMultipleCmd") {
    type.Base<Korvane::ICommand>().Field("featureProxy", &Water::LinkResetScreenMultipleCmd::featureProxy,
                                         {{"inject"}});
}
