/*
 * Links the archer's view to the rest of the game: the view's animation steps become broadcasts,
 * and the reel's own archer symbol is hidden and shown around the show. HideOriginC2 comes at the
 * start and ShowOriginC2 at the end, and both must choose the same row, which isFirstShoot
 * decides.
 */
#include "slot/games/Zellarine/HeroAndBowMediator.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Vector.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/games/Zellarine/FeatureEvent.h"

namespace Korvane::Slot::Zellarine {

void HeroAndBowMediator::Broadcast(const char* name) {
    if (listener) listener->Broadcast(name);
}

void HeroAndBowMediator::PlayHeroHolding() { Broadcast(FeatureEvent::ON_HOBREVIN_HOLDING); }

void HeroAndBowMediator::PlayFireBird() { Broadcast(FeatureEvent::ON_PLAY_FIRE_BIRD); }

void HeroAndBowMediator::PlayHeroShot() { Broadcast(FeatureEvent::ON_HOBREVIN_SHOT); }

void HeroAndBowMediator::CompleleHeroAnimation() { Broadcast(FeatureEvent::ON_FINISH_HOBREVIN_SHOW); }

void HeroAndBowMediator::HideOriginC2() {
    if (!reelProxy || !featureProxy) return;
    const int32_t row = featureProxy->isFirstShoot ? HeroAndBowView::ENTRY_ROW : featureProxy->c2Pos;
    // The broadcast carries a name alone, so the cell has to be in reelProxy before it goes out.
    reelProxy->SymbolShowHidePos = engine::Vector2(FeatureProxy::ARCHER_REEL, static_cast<float>(row));
    Broadcast(ReelEvent::HIDE_SYMBOL_POS);
}

void HeroAndBowMediator::ShowOriginC2() {
    if (!reelProxy || !featureProxy) return;
    int32_t row = featureProxy->c2Pos;
    if (featureProxy->isFirstShoot) {
        row = HeroAndBowView::ENTRY_ROW;
        // Cleared here and not in HideOriginC2, so that the first show hides and shows row 1;
        // later shows use c2Pos for both.
        featureProxy->isFirstShoot = false;
    }
    reelProxy->SymbolShowHidePos = engine::Vector2(FeatureProxy::ARCHER_REEL, static_cast<float>(row));
    Broadcast(ReelEvent::SHOW_SYMBOL_POS);
}

int32_t HeroAndBowMediator::GetNewLockSymbolCount() const {
    // Zero without a model, for which the view plays no shooting state.
    return featureProxy ? featureProxy->GetNewLockSymbolCount() : 0;
}

void HeroAndBowMediator::Show() {
    if (view) view->Show();
}

void HeroAndBowMediator::Hide() {
    if (view) view->Hide();
}

}  // namespace Korvane::Slot::Zellarine

ENGINE_TYPE(Korvane::Slot::Zellarine::HeroAndBowMediator, "Korvane.Slot.Zellarine.HeroAndBowMediator") {
    using M = Korvane::Slot::Zellarine::HeroAndBowMediator;
    type.Base<Korvane::IMediator>()
        .Field("soundService", &M::soundService, {{"inject"}})
        .Field("featureProxy", &M::featureProxy, {{"inject"}})
        .Field("reelProxy", &M::reelProxy, {{"inject"}});
}
