/*
 * Shows multiplier badges over the wilds that take part in a win and reports when they have been
 * shown or hidden. Events reach the mediator, which hands the view the symbol table, the wilds and
 * the wins. The view creates its badges once, places those needed in a first pass, then animates
 * them in turn in a coroutine. Completion travels back through the mediator as a broadcast, so the
 * badges must be set up before a show request can display anything.
 */
#include "slot/games/NorvessaFire/MultipleView.h"

#include "core/Injector.h"
#include "core/MessageListenerAttribute.h"
#include "engine/loop/Coroutine.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/framework/winmodel/WinProxy.h"
#include "slot/games/NorvessaFire/FeatureEvent.h"
#include "slot/games/NorvessaFire/FeatureProxy.h"

namespace Korvane::Slot::Norvessa_Fire {

// The stored wild is dropped as well, so a badge reused in a later round does not report its
// former multiplier.
void SingleMultipleView::Hide() {
    if (multipleSymbolView) {
        multipleSymbolView->StopAnimation();
        multipleSymbolView->Hide();
    }
    feautureData.reset();
    gameObject()->SetActive(false);
}

// Places the badge without giving it a wild; feautureData stays empty until the badge's animation
// is requested.
void SingleMultipleView::RequestShowMultiple(engine::Vector2 at) {
    transform()->SetPosition(engine::Vector3(at.x, at.y, 0));
    gameObject()->SetActive(true);
    if (multipleSymbolView) multipleSymbolView->Show();
}

// The wild is stored before the picture is checked, so the console can name it even when there is
// no symbol view to animate.
void SingleMultipleView::RequestShowMultipleAnimation(const WildFeature& wild) {
    feautureData = wild;
    if (!multipleSymbolView) return;
    // The picture id is also the animation state: x2 gives 2 + 14 = 16 and x3 gives 17.
    const int32_t id = wild.wildMutiplier + kPictureBase;
    multipleSymbolView->Setid(id);
    multipleSymbolView->Show();
    if (id != 0) multipleSymbolView->PlayAnimation(id, 0.0f);
}

void SingleMultipleView::SetLayer(const std::string& layerName) {
    if (multipleSymbolView) multipleSymbolView->SetLayer(layerName);
}

void SingleMultipleView::SetSortingOrder(int32_t order) {
    if (multipleSymbolView) multipleSymbolView->SetSortingOrder(order);
}

void MultipleView::Awake() { Injector::Inject(this); }

// Registration follows the enabled state: OnDisable undoes it, so the two calls must stay paired.
void MultipleView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void MultipleView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

// Called at each symbol setup, but only the first call with a prefab does the work. Later calls
// return early because the badges exist, and so symbolPositions keeps the table from that first
// call.
void MultipleView::Init(const std::vector<std::vector<SymbolViewInfo>>& allSymbolInfo) {
    if (!singleMultipleViews.empty() || !symbolPrefab) return;
    symbolPositions = allSymbolInfo;
    for (int32_t k = 0; k < numberToInstantiate; ++k) {
        SingleMultipleView* badge = engine::Object::Instantiate(*symbolPrefab.Get(), transform());
        badge->gameObject()->SetName("MultipleSymbol_" + std::to_string(k));
        if (!layer.empty()) badge->SetLayer(layer);
        // Instances start hidden; RequestShowMultiple activates the ones a round needs.
        badge->Hide();
        singleMultipleViews.emplace_back(badge);
    }
}

// A wild counts as winning when its cell equals a cell of some win. The search ends at the first
// match, so a wild shared by several wins is reported once. The optional output is written only on
// success.
bool MultipleView::InAWin(const WildFeature& wild, const std::vector<WinInfo>& winInfos, engine::Vector2* at) {
    for (const WinInfo& info : winInfos)
        for (const WinSymbolInfo& cell : info.winSymbolPos)
            if (cell.positions == wild.position) {
                if (at) *at = cell.positions;
                return true;
            }
    return false;
}

// The badge index is the wild's reel: a wild at (3, 1) uses badge 3. With five badges, reels 0 to
// 4 are accepted.
void MultipleView::UseBadgeOf(const WildFeature& wild) {
    const auto reel = static_cast<int32_t>(wild.position.x);
    if (reel >= 0 && reel < static_cast<int32_t>(singleMultipleViews.size())) currentUseIndex = reel;
}

// All badges of winning wilds are placed at once here; ShowRoutine then goes through the same
// wilds to animate them one by one. Both passes use the same test, multiplier other than 1 and
// cell in a win, and must keep agreeing, or a badge would be animated without having been placed.
void MultipleView::RequestShowMultipleFeature(const std::vector<WildFeature>& wilds,
                                              const std::vector<WinInfo>& winInfos) {
    for (const WildFeature& wild : wilds) {
        UseBadgeOf(wild);
        engine::Vector2 at;
        if (wild.wildMutiplier == 1 || !InAWin(wild, winInfos, &at)) continue;
        if (currentUseIndex < static_cast<int32_t>(singleMultipleViews.size()) &&
            singleMultipleViews[static_cast<size_t>(currentUseIndex)]) {
            // The badge stands on the wild's cell of the reel window.
            const auto x = static_cast<size_t>(at.x), y = static_cast<size_t>(at.y);
            // The table is indexed by reel, then row, so a wild at (3, 1) takes the position in
            // symbolPositions[3][1]. The bounds are checked first because the table comes from the
            // reel model and the cell from the wins.
            const engine::Vector2 cell =
                x < symbolPositions.size() && y < symbolPositions[x].size() ? symbolPositions[x][y].position : at;
            singleMultipleViews[static_cast<size_t>(currentUseIndex)]->RequestShowMultiple(cell);
        }
    }
    // The list must be stored before the coroutine starts, since the routine reads the wilds from
    // this member.
    wildList = wilds;
    StartCoroutine(ShowRoutine(winInfos));
}

// The wins are taken by value because the routine lives on across its waits, after the caller's
// reference may have ended.
engine::Coroutine MultipleView::ShowRoutine(std::vector<WinInfo> winInfos) {
    for (const WildFeature& wild : wildList) {
        UseBadgeOf(wild);
        if (wild.wildMutiplier != 1 && InAWin(wild, winInfos)) {
            hasToShowWild = true;
            if (soundService) {
                // Only x2 and x3 have a sound; a badge with another multiplier is animated
                // silently.
                if (wild.wildMutiplier == 3) soundService->PlayFX(FreeRiseHit02, Sound::Channel::Effets);
                if (wild.wildMutiplier == 2) soundService->PlayFX(FreeRiseHit01, Sound::Channel::Effets);
            }
            if (currentUseIndex < static_cast<int32_t>(singleMultipleViews.size()))
                if (SingleMultipleView* badge = singleMultipleViews[static_cast<size_t>(currentUseIndex)].Get())
                    badge->RequestShowMultipleAnimation(wild);
            co_yield engine::WaitForSecondsRealtime(waitBetweenShowMultiples);
        }
        if (hasToShowWild) co_yield engine::WaitForSecondsRealtime(waitAfterShowAllMultiples);
    }
    // Reached also when no wild qualified, in which case the loop never waits, so each request
    // that runs to its end is answered.
    if (mediator) mediator->OnShowComplete();
    hasToShowWild = false;
}

// Hiding has no animation to wait for, so completion is reported within the same call.
void MultipleView::RequestHideMultipleFeature() {
    for (const auto& badge : singleMultipleViews)
        if (badge) badge->Hide();
    if (mediator) mediator->OnHideComplete();
}

void MultipleView::AppendConsoleLines(std::vector<std::string>& lines) const {
    std::string shown;
    for (const auto& badge : singleMultipleViews) {
        // A badge is listed only when it is active and holds a wild, which leaves out one that is
        // placed but still waiting for its turn.
        if (!badge || !badge->gameObject()->activeSelf() || !badge->feautureData) continue;
        const WildFeature& wild = *badge->feautureData;
        // Reels and rows count from 0 in the data and from 1 in the text: an x3 wild at (2, 0)
        // reads "x3 on reel 3 row 1".
        shown += (shown.empty() ? "" : ", ") + std::string("x") + std::to_string(wild.wildMutiplier) + " on reel " +
                 std::to_string(static_cast<int32_t>(wild.position.x) + 1) + " row " +
                 std::to_string(static_cast<int32_t>(wild.position.y) + 1);
    }
    if (!shown.empty()) lines.push_back("multiplier badges: " + shown);
}

void MultipleViewMediator::OnSymbolSetup() {
    if (view && reelProxy) view->Init(reelProxy->allSymbols);
}

void MultipleViewMediator::ShowWildMultiple() {
    // Without badges to show the request is answered at once.
    if (!view || !featureProxy) return OnShowComplete();
    // With no parsed wins the empty list is passed: no wild is then in a win, no badge appears,
    // and the view still reports completion. It is static so that the reference handed over needs
    // no temporary.
    static const std::vector<WinInfo> none;
    view->RequestShowMultipleFeature(featureProxy->wildPositions(),
                                     winProxy && winProxy->winParseData ? winProxy->winParseData->winInfos : none);
}

// Without a view there is nothing to hide, but the completion event is still sent so that a
// listener waiting for it can go on.
void MultipleViewMediator::HideWildMultiple() {
    if (!view) return OnHideComplete();
    view->RequestHideMultipleFeature();
}

void MultipleViewMediator::OnShowComplete() {
    if (listener) listener->Broadcast(FeatureEvent::ON_SHOW_WILD_MULTIPLE_COMPLETE);
}

void MultipleViewMediator::OnHideComplete() {
    if (listener) listener->Broadcast(FeatureEvent::ON_HIDE_WILD_MULTIPLE_COMPLETE);
}

}  // namespace Korvane::Slot::Norvessa_Fire

namespace {
namespace Fire = Korvane::Slot::Norvessa_Fire;
using L = MessageListenerAttribute;
}  // namespace

ENGINE_TYPE(Korvane::Slot::Norvessa_Fire::SingleMultipleView, "Korvane.Slot.Norvessa_Fire.SingleMultipleView") {
    type.Base<engine::Behaviour>().Field("multipleSymbolView", &Fire::SingleMultipleView::multipleSymbolView);
}
// The two injected members are filled by the Injector call in Awake. The badge list, symbol table
// and wild list are built at run time and are not registered.
ENGINE_TYPE(Korvane::Slot::Norvessa_Fire::MultipleView, "Korvane.Slot.Norvessa_Fire.MultipleView") {
    using V = Fire::MultipleView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("soundService", &V::soundService, {{"inject"}})
        .Field("mediator", &V::mediator, {{"inject"}})
        .Field("symbolPrefab", &V::symbolPrefab)
        .Field("numberToInstantiate", &V::numberToInstantiate)
        .Field("layer", &V::layer)
        .Field("FreeRiseHit01", &V::FreeRiseHit01)
        .Field("FreeRiseHit02", &V::FreeRiseHit02)
        .Field("waitBetweenShowMultiples", &V::waitBetweenShowMultiples)
        .Field("waitAfterShowAllMultiples", &V::waitAfterShowAllMultiples);
}
// Binds the three incoming events to their handlers. The two completion methods are not listeners:
// they are called directly, by the view or by the handlers when there is no view.
ENGINE_TYPE(Korvane::Slot::Norvessa_Fire::MultipleViewMediator, "Korvane.Slot.Norvessa_Fire.MultipleViewMediator") {
    using M = Fire::MultipleViewMediator;
    type.Base<Korvane::IMediator>()
        .Field("reelProxy", &M::reelProxy, {{"inject"}})
        .Field("winProxy", &M::winProxy, {{"inject"}})
        .Field("featureProxy", &M::featureProxy, {{"inject"}})
        .Method("OnSymbolSetup", &M::OnSymbolSetup, {L(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP)})
        .Method("ShowWildMultiple", &M::ShowWildMultiple, {L(Fire::FeatureEvent::REQUEST_SHOW_WILD_MULTIPLE)})
        .Method("HideWildMultiple", &M::HideWildMultiple, {L(Fire::FeatureEvent::REQUEST_HIDE_WILD_MULTIPLE)});
}
