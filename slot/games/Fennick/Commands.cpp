/*
 * Turns a spin's reply into feature and reel state, trims its win list, and steps the retrigger
 * and multiplier presentations. Two commands do their work on ON_SPIN_DATA_SETUP and have empty
 * Execute bodies; the win filter and the transition command finish inside Execute. The retrigger
 * and multiplier commands stay open after Execute and are completed by a later message from the
 * mediators. The commands hand data on through the injected proxies, so a step that reads a proxy
 * relies on the earlier step having filled it.
 */
#include "slot/games/Fennick/Commands.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/UIEvent.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/models/SpinProxyEvent.h"
#include "slot/framework/protocol/ExtendRecord.h"
#include "slot/framework/protocol/HitPatterns.h"

#include <algorithm>
#include <array>

namespace Korvane::Slot::Fennick {

// The stored record is replaced only after a successful read, so a null or unreadable extendInfo
// leaves the one from an earlier round in place. Null is passed over silently and only a failed
// read is logged. Completion and FEATURE_DATA_SETUP follow in all three cases, so listeners must
// not take the event as proof of a new record.
void WinParse_ExtendInfoCmd_Fennick::OnSpinDataSetup() {
    std::string error;
    if (!spinProxy->extendInfo.is_null()) {
        if (auto record = Protocol::ReadExtendRecord<FeatureExtendInfo_Fennick>(spinProxy->extendInfo, error))
            featureProxy->SetRoundInfo(*record);
        else if (logger)
            logger->LogError("The round's extendInfo " + error + "; the multiplier stays as shown");
    }
    SetisJobComplete(true);
    if (listener) listener->Broadcast(FeatureEvent_Fennick::FEATURE_DATA_SETUP);
}

void SymbolHitParseCmd_Fennick::OnDataSetUp() {
    // The max-trigger test counts only outside the base scene; a base spin gets its anticipation
    // even when isMaxTrigger() is true. A skipped spin still completes the command below.
    const bool skip = gameStateProxy->curScene != GameScene::Base && spinProxy->isMaxTrigger();
    if (!skip) {
        // Counts C1 in the first ROWS_COUNTED cells of a reel. A missing reel counts 0 and a
        // shorter one is counted to its end, so the iterator never passes the data. With C1 at
        // rows 0 and 5 of a six-row reel the result is 1.
        const auto hits = [this](int32_t reel) {
            if (static_cast<size_t>(reel) >= spinProxy->screenSymbol.size()) return 0;
            const auto& rows = spinProxy->screenSymbol[static_cast<size_t>(reel)];
            const auto end = rows.begin() + std::min<ptrdiff_t>(ROWS_COUNTED, static_cast<ptrdiff_t>(rows.size()));
            return static_cast<int32_t>(std::count(rows.begin(), end, SymbolID::C1));
        };
        ReelRollingInfo& rolling = reelProxy->reelRollingInfo;
        // A reel with no slot in the list is ignored; the lists are never grown here.
        const auto set = [](std::vector<std::string>& sounds, int32_t reel, const std::string& sound) {
            if (static_cast<size_t>(reel) < sounds.size()) sounds[static_cast<size_t>(reel)] = sound;
        };
        // With needHitCount at 2, a=1 and b=1 put the first sound on reel 1 and the second sound
        // on reel 3. With a=0 and b=2 reel 3 gets the first sound, since no hit was heard before
        // it. With a=0 and b=1 neither reel gets one.
        const int32_t a = hits(FIRST_REEL);
        const int32_t b = hits(SECOND_REEL);
        if (a >= 1) set(rolling.dampingSounds, FIRST_REEL, firstHitSound);
        if (b >= 1 && a + b >= needHitCount)
            set(rolling.dampingSounds, SECOND_REEL, a >= 1 ? secondHitSound : firstHitSound);
        // Slow motion depends on the first reel alone, so a=1 and b=0 still slows the second one:
        // the wait is for a hit that may not come. The flag is only raised here, never lowered.
        if (a >= 1 && static_cast<size_t>(SECOND_REEL) < rolling.needSlowMotion.size()) {
            rolling.needSlowMotion[SECOND_REEL] = true;
            set(rolling.slowMotionSounds, SECOND_REEL, SlowSound);
        }
    }
    SetisJobComplete(true);
}

bool MaxTriggerWininfoFilterCmd::IsRespinHit(const std::string& hit) {
    using Hits = Protocol::SpecialHitInfo;
    // Built once, on the first call. The match is on the whole string, so a hit that merely
    // contains one of these names is not a respin.
    static const std::array<std::string, 10> kRespins = {
        Hits::reSpin_01, Hits::reSpin_02, Hits::reSpin_03, Hits::reSpin_04, Hits::reSpin_05,
        Hits::reSpin_06, Hits::reSpin_07, Hits::reSpin_08, Hits::reSpin_09, Hits::reSpin_10};
    return std::find(kRespins.begin(), kRespins.end(), hit) != kRespins.end();
}

// Entries without specialHitInfo are kept, and the remaining wins keep their order. The command
// completes whether or not it filtered anything.
void MaxTriggerWininfoFilterCmd::Execute(engine::Behaviour*) {
    if (spinProxy->isMaxTrigger() && winProxy->winParseData) {
        auto& infos = winProxy->winParseData->winInfos;
        const auto removed = std::remove_if(infos.begin(), infos.end(), [](const WinInfo& info) {
            return info.specialHitInfo && IsRespinHit(*info.specialHitInfo);
        });
        // haveWin is recomputed only when something was dropped, and from totalWin rather than
        // from the list's length. If a respin entry goes and totalWin is 0, haveWin becomes false
        // even with other entries left; if nothing is dropped, its earlier value stands.
        if (removed != infos.end()) {
            infos.erase(removed, infos.end());
            winProxy->haveWin = spinProxy->totalWin != 0;
        }
    }
    SetisJobComplete(true);
}

// Moves the added spins from the round into featureProxy. If the round adds 5, featureProxy holds
// 5 and the round 0 until OnRetriggerComplete moves them back. On this path the command is left
// incomplete on purpose; only a spin without scatter or round info finishes here.
void RetriggerFeatureCmd::Execute(engine::Behaviour*) {
    if (!winProxy->scatterInfo || !spinProxy->roundInfo) {
        SetisJobComplete(true);
        return;
    }
    featureProxy->addRound = spinProxy->roundInfo->addRound;
    spinProxy->roundInfo->addRound = 0;
}

// ScatterMediator::ShowBallAndMove answers this event and reads featureProxy->addRound, so Execute
// must have moved the count before it is sent.
void RetriggerFeatureCmd::OnScatterTriggerComplete() {
    if (listener) listener->Broadcast(FeatureEvent_Fennick::FEATURE_RETRIGGER_START);
}

void RetriggerFeatureCmd::OnRetriggerComplete() {
    if (spinProxy->roundInfo) spinProxy->roundInfo->addRound = featureProxy->addRound;
    // Released: the round's own count holds them now, so they are not read twice.
    featureProxy->addRound = 0;
    // Sent after the count is back in roundInfo, so a handler reading the round finds the added
    // spins there.
    if (listener) listener->Broadcast(UIEvent::REQUEST_SHOW_ADD_ROUND);
    SetisJobComplete(true);
}

// MultipllierMediator::CheckNeedUpdate takes this event and answers with
// FEATURE_UPDATA_MULTIPLIER_COMPLETE, at once when the number is unchanged. OnUpdateComplete then
// ends the command.
void SpinUpdateMultiplierCmd::Execute(engine::Behaviour*) {
    if (listener) listener->Broadcast(FeatureEvent_Fennick::FEATURE_UPDATA_MULTIPLIER);
}

void SpinUpdateMultiplierCmd::OnUpdateComplete() { SetisJobComplete(true); }

void ChangeTransitionKeyCmd::Execute(engine::Behaviour*) {
    if (changeKey.empty())
        transitionProxy->CleanNextTransition();
    else
        transitionProxy->SetNextTransition(changeKey);
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Fennick

// The listener entry is what makes this command work, as its Execute does nothing.
// SymbolHitParseCmd_Fennick is bound to the same message, but neither reads what the other writes,
// so their order does not matter.
ENGINE_TYPE(Korvane::Slot::Fennick::WinParse_ExtendInfoCmd_Fennick,
            "Korvane.Slot.Fennick.WinParse_ExtendInfoCmd_Fennick") {
    using Korvane::Slot::Fennick::WinParse_ExtendInfoCmd_Fennick;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &WinParse_ExtendInfoCmd_Fennick::spinProxy, {{"inject"}})
        .Field("featureProxy", &WinParse_ExtendInfoCmd_Fennick::featureProxy, {{"inject"}})
        .Method("OnSpinDataSetup", &WinParse_ExtendInfoCmd_Fennick::OnSpinDataSetup,
                {MessageListenerAttribute(Korvane::Slot::SpinProxyEvent::ON_SPIN_DATA_SETUP)});
}

ENGINE_TYPE(Korvane::Slot::Fennick::SymbolHitParseCmd_Fennick, "Korvane.Slot.Fennick.SymbolHitParseCmd_Fennick") {
    using Korvane::Slot::Fennick::SymbolHitParseCmd_Fennick;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &SymbolHitParseCmd_Fennick::spinProxy, {{"inject"}})
        .Field("reelProxy", &SymbolHitParseCmd_Fennick::reelProxy, {{"inject"}})
        .Field("gameStateProxy", &SymbolHitParseCmd_Fennick::gameStateProxy, {{"inject"}})
        .Field("needHitCount", &SymbolHitParseCmd_Fennick::needHitCount)
        .Field("firstHitSound", &SymbolHitParseCmd_Fennick::firstHitSound)
        .Field("secondHitSound", &SymbolHitParseCmd_Fennick::secondHitSound)
        .Field("SlowSound", &SymbolHitParseCmd_Fennick::SlowSound)
        .Method("OnDataSetUp", &SymbolHitParseCmd_Fennick::OnDataSetUp,
                {MessageListenerAttribute(Korvane::Slot::SpinProxyEvent::ON_SPIN_DATA_SETUP)});
}

ENGINE_TYPE(Korvane::Slot::Fennick::MaxTriggerWininfoFilterCmd, "Korvane.Slot.Fennick.MaxTriggerWininfoFilterCmd") {
    using Korvane::Slot::Fennick::MaxTriggerWininfoFilterCmd;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &MaxTriggerWininfoFilterCmd::spinProxy, {{"inject"}})
        .Field("winProxy", &MaxTriggerWininfoFilterCmd::winProxy, {{"inject"}});
}

// The two messages drive the later phases in turn: the end of the scatter trigger starts the
// balls, and the end of the balls releases the spins.
ENGINE_TYPE(Korvane::Slot::Fennick::RetriggerFeatureCmd, "Korvane.Slot.Fennick.RetriggerFeatureCmd") {
    using Korvane::Slot::Fennick::FeatureEvent_Fennick;
    using Korvane::Slot::Fennick::RetriggerFeatureCmd;
    type.Base<Korvane::ICommand>()
        .Field("winProxy", &RetriggerFeatureCmd::winProxy, {{"inject"}})
        .Field("spinProxy", &RetriggerFeatureCmd::spinProxy, {{"inject"}})
        .Field("featureProxy", &RetriggerFeatureCmd::featureProxy, {{"inject"}})
        .Method("OnScatterTriggerComplete", &RetriggerFeatureCmd::OnScatterTriggerComplete,
                {MessageListenerAttribute(Korvane::Slot::WinEvent::ON_SCATTER_TRIGGER_COMPLETE)})
        .Method("OnRetriggerComplete", &RetriggerFeatureCmd::OnRetriggerComplete,
                {MessageListenerAttribute(FeatureEvent_Fennick::FEATURE_RETRIGGER_COMPLETE)});
}

ENGINE_TYPE(Korvane::Slot::Fennick::SpinUpdateMultiplierCmd, "Korvane.Slot.Fennick.SpinUpdateMultiplierCmd") {
    using Korvane::Slot::Fennick::SpinUpdateMultiplierCmd;
    type.Base<Korvane::ICommand>().Method(
        "OnUpdateComplete", &SpinUpdateMultiplierCmd::OnUpdateComplete,
        {MessageListenerAttribute(Korvane::Slot::Fennick::FeatureEvent_Fennick::FEATURE_UPDATA_MULTIPLIER_COMPLETE)});
}

ENGINE_TYPE(Korvane::Slot::Fennick::ChangeTransitionKeyCmd, "Korvane.Slot.Fennick.ChangeTransitionKeyCmd") {
    using Korvane::Slot::Fennick::ChangeTransitionKeyCmd;
    type.Base<Korvane::ICommand>()
        .Field("transitionProxy", &ChangeTransitionKeyCmd::transitionProxy, {{"inject"}})
        .Field("changeKey", &ChangeTransitionKeyCmd::changeKey);
}
