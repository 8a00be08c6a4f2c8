/*
 * Turns a bonus hit in the spin reply into a wheel round and keeps this command's job open while
 * it plays. Execute checks the server's data, stores it in the feature proxy and announces a
 * scatter trigger. When that trigger has played, OnTriggerOver starts the wheel, and
 * OnBonusComplete ends the job. The two handlers are reached by broadcast, so the proxy's isBonus
 * flag carries the state between them.
 */
#include "slot/games/Joskavel/BonusParserCmd_Joskavel.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/events/WinEvent.h"
#include "slot/framework/protocol/ExtendRecord.h"
#include "slot/framework/winmodel/WinCells.h"
#include "slot/games/Joskavel/FeatureEvent_Joskavel.h"

namespace Korvane::Slot::Joskavel {

void BonusParserCmd_Joskavel::Execute(engine::Behaviour*) {
    Protocol::SpecialFeatureResult* bonus = nullptr;
    // The first matching hit is taken. A pointer into the proxy's own list is kept because the
    // wheel's win is written back into that entry below.
    for (Protocol::SpecialFeatureResult& result : spinProxy->specialFeatureResult)
        if (result.specialHitInfo == kBonusHit) {
            bonus = &result;
            break;
        }
    if (!bonus) {
        SetisJobComplete(true);
        return;
    }
    const auto& entity = spinProxy->entity;
    std::string error = "is missing";
    std::optional<BonusGameResult_Joskavel> result;
    if (entity && entity->spinResult)
        result = Protocol::ReadExtendRecord<BonusGameResult_Joskavel>(*entity->spinResult->bonusGameResult, error);
    // A wheel without its result or its strip cannot stop anywhere: the round goes on without it.
    if (!result || !result->reelData || result->reelData->size() < 3) {
        if (logger)
            logger->LogError("The bonus game's result " + (result ? std::string("has no strip") : error) +
                             "; the round goes on without the bonus wheel");
        SetisJobComplete(true);
        return;
    }
    featureProxy->SetBonusGameResult(*result);
    bonus->specialScreenWin = result->bonusGameTotalWin;
    // The job is held open before the trigger is broadcast, so a completion that arrives during
    // the broadcast is not overwritten.
    SetisJobComplete(false);
    TriggerBonus(ParseScatterWinInfo(*bonus));
}

// The trigger's win marks cells only: it has no line (-1) and no credit, since the wheel's amount
// is carried by specialScreenWin.
WinInfo BonusParserCmd_Joskavel::ParseScatterWinInfo(const Protocol::SpecialFeatureResult& specialFeatureResult) const {
    WinInfo info;
    info.lineIndex = -1;
    info.winCredit = 0;
    AddMarkedCells(info, specialFeatureResult.specialScreenHitData, spinProxy->screenSymbol, false);
    return info;
}

void BonusParserCmd_Joskavel::TriggerBonus(WinInfo winInfo) {
    winProxy->scatterInfo.emplace();
    winProxy->scatterInfo->winInfo = std::move(winInfo);
    if (listener) listener->Broadcast(WinEvent::ON_SCATTER_TRIGGER);
    featureProxy->isBonus = true;
    winProxy->haveWin = true;
}

// The isBonus check keeps a scatter trigger that belongs to no bonus round from starting the
// wheel.
void BonusParserCmd_Joskavel::OnTriggerOver() {
    if (featureProxy->isBonus && listener) listener->Broadcast(FeatureEvent_Joskavel::OnBonusStart);
}

void BonusParserCmd_Joskavel::OnBonusComplete() {
    featureProxy->isBonus = false;
    SetisJobComplete(true);
}

}  // namespace Korvane::Slot::Joskavel

ENGINE_TYPE(Korvane::Slot::Joskavel::BonusParserCmd_Joskavel, "Korvane.Slot.Joskavel.BonusParserCmd_Joskavel") {
    using Korvane::Slot::Joskavel::BonusParserCmd_Joskavel;
    type.Base<Korvane::ICommand>()
        .Field("spinProxy", &BonusParserCmd_Joskavel::spinProxy, {{"inject"}})
        .Field("winProxy", &BonusParserCmd_Joskavel::winProxy, {{"inject"}})
        .Field("featureProxy", &BonusParserCmd_Joskavel::featureProxy, {{"inject"}})
        .Method("OnTriggerOver", &BonusParserCmd_Joskavel::OnTriggerOver,
                {MessageListenerAttribute(Korvane::Slot::WinEvent::ON_SCATTER_TRIGGER_COMPLETE)})
        .Method("OnBonusComplete", &BonusParserCmd_Joskavel::OnBonusComplete,
                {MessageListenerAttribute(Korvane::Slot::Joskavel::FeatureEvent_Joskavel::OnBonusComplete)});
}
