/*
 * Carries show events from the message bus to the view group, and the group's endings back to the
 * bus as broadcasts. The type registration at the end ties four handlers to FeatureEvent names.
 * The entry handler also writes the shared FeatureProxy before it starts the view, because the
 * falls later read their count from there. A missing view, listener or proxy turns a call into a
 * no-op, except for the huge bird, whose end is still reported without a view.
 */
#include "slot/games/Zellarine/HobrevinShowEffectMediator.h"

#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/reels/ChangeSymbolInfo.h"
#include "slot/games/Zellarine/FeatureEvent.h"

#include <vector>

using L = MessageListenerAttribute;

namespace Korvane::Slot::Zellarine {

// Entry cells are appended to waitForLockPos, while the count covers the entry cells alone: with 2
// cells waiting and 3 entry cells the list grows to 5 and the count is 3. Both are written before
// the view starts.
void HobrevinShowEffectMediator::OnStartShowAtFirstTimeEnterFreeGame() {
    if (!featureProxy) return;
    const std::vector<engine::Vector2> entry = featureProxy->CellsHolding(FeatureProxy::ENTRY_LOCK);
    featureProxy->waitForLockPos.insert(featureProxy->waitForLockPos.end(), entry.begin(), entry.end());
    featureProxy->numberOfFristEnterGameLockedSymbol = static_cast<int32_t>(entry.size());
    if (view) view->PlayHeroAtFirstTimeEnterFreeGame();
}

void HobrevinShowEffectMediator::OnPlayHeroAndBow() {
    if (view) view->playHeroAndBow();
}

void HobrevinShowEffectMediator::OnPlayFireBird() {
    if (view) view->PlayFireBird();
}

// Without a view no animation could report the end, so the finish goes out at once.
void HobrevinShowEffectMediator::OnShowHugeFireBird() {
    if (view) {
        view->PlayHugeBirdAnimation();
    } else {
        FinishHugeBird();
    }
}

void HobrevinShowEffectMediator::FinishHugeBird() {
    if (listener) listener->Broadcast(FeatureEvent::ON_FINISH_SHOW_HUGE_FIRE_BIRD);
}

void HobrevinShowEffectMediator::CompleleArrowAnimation() {
    if (listener) listener->Broadcast(FeatureEvent::ON_FINISH_HOBREVIN_SHOW);
}

// The cell and symbol id travel to the reels in one ChangeSymbolInfo.
void HobrevinShowEffectMediator::RequestChangeSymbol(engine::Vector2 cell, int32_t symbol) {
    if (!reelProxy) return;
    ChangeSymbolInfo info;
    info.position = cell;
    info.symbolID = symbol;
    reelProxy->RequestChangeSymbol(info);
}

void HobrevinShowEffectMediator::Show() {
    if (view) view->Show();
}

void HobrevinShowEffectMediator::Hide() {
    if (view) view->Hide();
}

}  // namespace Korvane::Slot::Zellarine

ENGINE_TYPE(Korvane::Slot::Zellarine::HobrevinShowEffectMediator, "Korvane.Slot.Zellarine.HobrevinShowEffectMediator") {
    using M = Korvane::Slot::Zellarine::HobrevinShowEffectMediator;
    using Korvane::Slot::Zellarine::FeatureEvent;
    type.Base<Korvane::IMediator>()
        .Field("reelProxy", &M::reelProxy, {{"inject"}})
        .Field("featureProxy", &M::featureProxy, {{"inject"}})
        .Field("spinProxy", &M::spinProxy, {{"inject"}})
        .Field("soundService", &M::soundService, {{"inject"}})
        .Method("OnStartShowAtFirstTimeEnterFreeGame", &M::OnStartShowAtFirstTimeEnterFreeGame,
                {L(FeatureEvent::ON_START_SHOW_AT_FIRST_TIME_ENTER_FREE_GAME)})
        .Method("OnPlayHeroAndBow", &M::OnPlayHeroAndBow, {L(FeatureEvent::On_PLAY_HERO_AND_BOW)})
        .Method("OnPlayFireBird", &M::OnPlayFireBird, {L(FeatureEvent::ON_PLAY_FIRE_BIRD)})
        .Method("OnShowHugeFireBird", &M::OnShowHugeFireBird, {L(FeatureEvent::ON_SHOW_HUGE_FIRE_BIRD)});
}
