/*
 * Fills the strip's prize texts and treasure icons from the time rewards module's state and keeps
 * the icons current. Init subscribes to the treasury collect event and draws once; a later collect
 * event redraws through a coroutine after RefreshDelay. A redraw that finds the status at
 * CanPlayLuckyGame also dispatches OnStateChange on the same channel, so drawing can move the
 * bonus on. Both OnClose and OnDestroy take the subscription back.
 */
#include "lobby/rewards/LuckyBonusView.h"

#include "app/lobby/LobbyViewSupport.h"
#include "core/EventManager.h"
#include "core/extensions/NumberExtension.h"
#include "data/models/GameModuleManager.h"
#include "engine/loop/Coroutine.h"
#include "engine/reflect/TypeBuilder.h"
#include "lobby/rewards/TimeRewardsModule.h"

#include <string>

using Common::Event::EventCallback;
using Common::Event::EventManager;
using Common::Event::EventParam;
using Common::Event::EventTable::TimeRewardsUpdate;

namespace {

// Borrowed from the module, and null when the module is not registered or holds no state. Callers
// fetch it anew on each call and do not keep it across a wait.
const RewardRecords::BingoTimelyState* State() {
    return GameModuleManager::Contains<TimeRewardsModule>()
               ? GameModuleManager::Get<TimeRewardsModule>().BingoTimelyState.get()
               : nullptr;
}

// Takes a Ref instead of a plain pointer because the view can be destroyed during the wait; the
// check after the yield then skips the redraw.
engine::Coroutine RefreshLater(engine::Ref<LuckyBonusView> view) {
    co_yield engine::WaitForSeconds(LuckyBonusView::RefreshDelay);
    if (LuckyBonusView* live = view.Get()) live->RefreshTreasures();
}

}  // namespace

void LuckyBonusView::Init() {
    LobbyViewSupport::AddOnce(EventManager::TimeRewardsEvent(), TimeRewardsUpdate::OnTreasuryRewardCollect,
                              EventCallback::Bind(this, &LuckyBonusView::OnTreasuryRewardCollect));
    const auto* state = State();
    // The prizes are written only here; later refreshes touch just the treasures and their count.
    if (state && state->luckyBonus) {
        if (GrandText) GrandText->SetText(NumberExtension::ExFormatNumberWithComma(state->luckyBonus->grand));
        if (MajorText) MajorText->SetText(NumberExtension::ExFormatNumberWithComma(state->luckyBonus->major));
        if (MinorText) MinorText->SetText(NumberExtension::ExFormatNumberWithComma(state->luckyBonus->minor));
    }
    RefreshTreasures();
}

void LuckyBonusView::RefreshTreasures() {
    const auto* state = State();
    // Without state the count is 0, so the icons all fall back to the uncollected sprite while the
    // count text keeps what it had.
    const int32_t collected = state && state->luckyBonus ? state->luckyBonus->currentTreasures : 0;
    for (size_t i = 0; i < Treasures.size(); ++i) {
        // Sprite 0 is collected, 1 is not: with 3 collected out of 5 icons, indexes 0 to 2 get
        // sprite 0, and 3 and 4 get sprite 1. An icon whose sprite is not in TreasureImg keeps its
        // picture.
        const size_t sprite = static_cast<int32_t>(i) < collected ? 0 : 1;
        if (Treasures[i] && sprite < TreasureImg.size()) Treasures[i]->SetSprite(TreasureImg[sprite]);
    }
    if (treasureCountText && state && state->luckyBonus)
        treasureCountText->SetText(std::to_string(collected) + "/" +
                                   std::to_string(state->luckyBonus->tootalTreasures));
    // Sent on each refresh while the status holds, the one from Init included, so listeners can
    // receive it more than once.
    if (state && state->status == TimeRewardsModule::CanPlayLuckyGame)
        if (auto* channel = EventManager::TimeRewardsEvent())
            channel->DispatchCallback(TimeRewardsUpdate::OnStateChange, std::make_shared<engine::ObjectArray>());
}

void LuckyBonusView::OnTreasuryRewardCollect(const EventParam&) {
    // An inactive strip drops the redraw instead of queuing it. Two events within the delay start
    // two coroutines, and each reads the state as it is when its own wait ends.
    if (isActiveAndEnabled()) StartCoroutine(RefreshLater(engine::Ref<LuckyBonusView>(this)));
}

void LuckyBonusView::PlayAnim_StartLuckyGame() {
    if (Anim_LuckyBonus) Anim_LuckyBonus->SetTrigger(PLAY);
}

void LuckyBonusView::OnClose() {
    LobbyViewSupport::Remove(EventManager::TimeRewardsEvent(), TimeRewardsUpdate::OnTreasuryRewardCollect,
                             EventCallback::Bind(this, &LuckyBonusView::OnTreasuryRewardCollect));
    // Cancels refreshes still waiting, which could otherwise dispatch OnStateChange after the
    // close.
    StopAllCoroutines();
}

void LuckyBonusView::OnDestroy() {
    LobbyViewSupport::Remove(EventManager::TimeRewardsEvent(), TimeRewardsUpdate::OnTreasuryRewardCollect,
                             EventCallback::Bind(this, &LuckyBonusView::OnTreasuryRewardCollect));
}

ENGINE_TYPE(LuckyBonusView, "LuckyBonusView") {
    type.Base<engine::Behaviour>()
        .Field("GrandText", &LuckyBonusView::GrandText)
        .Field("MajorText", &LuckyBonusView::MajorText)
        .Field("MinorText", &LuckyBonusView::MinorText)
        .Field("Treasures", &LuckyBonusView::Treasures)
        .Field("TreasureImg", &LuckyBonusView::TreasureImg)
        .Field("Anim_LuckyBonus", &LuckyBonusView::Anim_LuckyBonus)
        .Field("treasureCountText", &LuckyBonusView::treasureCountText);
}
