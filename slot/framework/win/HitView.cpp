/*
 * Drives the landing animations from a pool of views built once in Start. A reel stop enters at
 * OnReelDamping, which matches the symbols on that reel to their settings, starts clips through
 * PlayHitSymbol and PlayAnimation, and then ends cancelled chains. A view moves from idleSymbols
 * to playingSymbols when it starts and comes back through ResetSymbol. OnHitCanStop swaps the
 * remaining landings to their end clips, and the mediator is told once playingSymbols is empty.
 * StopAllAnimation clears views without that report.
 */
#include "slot/framework/win/HitView.h"

#include "core/Injector.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/bases/LoggerContext.h"
#include "slot/framework/reels/IndexRange.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/win/HitViewMediator.h"

#include <algorithm>

namespace Korvane::Slot {

namespace {

// A symbol with no entry, or a reel beyond its list, reads as false, so callers may pass ids and
// reels the plan does not mention.
bool Flag(const engine::OrderedMap<int32_t, std::vector<bool>>& map, int32_t id, int32_t reel) {
    return map.ContainsKey(id) && InRange(map.At(id), reel) && map.At(id)[Index(reel)];
}

// Cell (reel, row) is a landing of `id` and the animations of `id` start at that reel's stop.
bool StartsHere(const ReelProxy& proxy, int32_t id, int32_t reel, int32_t row) {
    // Both maps must know the id: symbolHit says which cells landed, symbolHitStart says whether
    // this reel may start them. A cell that landed on a reel whose start flag is false is left for
    // a later reel to pick up.
    if (!proxy.symbolHit.ContainsKey(id) || !Flag(proxy.symbolHitStart, id, reel)) return false;
    const auto& hits = proxy.symbolHit.At(id);
    return InRange(hits, reel) && InRange(hits[Index(reel)], row) && hits[Index(reel)][Index(row)];
}

}  // namespace

// Copies only the configured fields. The pools, counters, injected services and runtime settings
// start out fresh, so a copy fills its own pool and does not share playing views with the source.
HitView::HitView(const HitView& other)
    : engine::Behaviour(other),
      symbolHitSettingCollection(other.symbolHitSettingCollection),
      symbolPrefab(other.symbolPrefab),
      symbolRoot(other.symbolRoot),
      hitViewNumberInScene(other.hitViewNumberInScene),
      defaultLayer(other.defaultLayer) {}

void HitView::Awake() {
    Injector::Inject(this);
    if (symbolHitSettingCollection)
        runtimeSymbolHitSettingCollection = symbolHitSettingCollection->GetInstance<SymbolHitSettingCollection>(true);
}

void HitView::Start() {
    NameLoggerAfter(logger, this);
    InitSymbol();
}

void HitView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void HitView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

// Fills the pool. hitViewNumberInScene is also the limit on landings shown at the same time,
// because PlayAnimation does not create views when the pool runs out.
void HitView::InitSymbol() {
    if (!symbolPrefab) {
        if (hitViewNumberInScene > 0 && logger)
            logger->LogError("InitSymbol: no landing view template; nothing can land");
        return;
    }
    engine::Transform* root = symbolRoot ? symbolRoot.Get() : transform();
    for (int32_t i = 0; i < hitViewNumberInScene; ++i) {
        HitSymbolView* view = engine::Object::Instantiate(*symbolPrefab.Get(), root);
        if (!view) continue;
        if (runtimeSymbolHitSettingCollection)
            view->SetRuntimeAnimatorController(runtimeSymbolHitSettingCollection->animatorController);
        // Views wait hidden in the pool; PlayAnimation shows them and ResetSymbol hides them
        // again.
        view->Hide();
        view->SetLayer(defaultLayer);
        idleSymbols.emplace_back(view);
    }
    playingSymbols.clear();
}

void HitView::OnReelDamping(int32_t reelIndex, const std::vector<std::vector<int32_t>>& screenSymbol,
                            const ReelProxy& reelProxy,
                            const std::vector<std::vector<SymbolViewInfo>>& symbolPosition) {
    if (!runtimeSymbolHitSettingCollection || !InRange(screenSymbol, reelIndex)) return;
    // Each setting plays a reel once: a second hit of the symbol, or its wild, on the same reel
    // would otherwise start every landing of that reel again.
    std::vector<const SymbolHitSetting*> played;
    for (int32_t y = 0; y < static_cast<int32_t>(screenSymbol[Index(reelIndex)].size()); ++y) {
        for (const SymbolHitSetting* setting :
             runtimeSymbolHitSettingCollection->GetSymbolSettingsBySymbolID(screenSymbol[Index(reelIndex)][Index(y)])) {
            // PlayHitSymbol already covers every row of the reel. If one setting matches at rows 0
            // and 2, row 0 starts both cells and row 2 is skipped here.
            if (std::find(played.begin(), played.end(), setting) != played.end()) continue;
            if (!StartsHere(reelProxy, setting->symbolID, reelIndex, y)) continue;
            played.push_back(setting);
            PlayHitSymbol(*setting, reelIndex, y, screenSymbol, reelProxy, symbolPosition);
        }
    }
    // Runs after the new landings have started, so a chain cancelled on this reel also ends the
    // views that were started a moment ago.
    PlayCancelSymbol(reelProxy, reelIndex);
    const auto& hitSounds = reelProxy.reelRollingInfo.hitSounds;
    if (InRange(hitSounds, reelIndex)) PlayFX(hitSounds[Index(reelIndex)]);
}

// Starts the landings of one setting for the stopping reel and, walking left, for earlier reels
// that were still waiting. A cell that lacks a clip, a screen symbol or a position is skipped
// without affecting the others.
void HitView::PlayHitSymbol(const SymbolHitSetting& setting, int32_t reel, int32_t row,
                            const std::vector<std::vector<int32_t>>& screenSymbol, const ReelProxy& reelProxy,
                            const std::vector<std::vector<SymbolViewInfo>>& symbolPosition) {
    const int32_t id = setting.symbolID;
    if (!StartsHere(reelProxy, id, reel, row)) return;
    const auto& hits = reelProxy.symbolHit.At(id);
    const int32_t rows = static_cast<int32_t>(hits[Index(reel)].size());
    const HitPlayIDs* perReel =
        InRange(setting.hitPlayIDOnReel, reel) ? &setting.hitPlayIDOnReel[Index(reel)] : nullptr;
    // Hits that landed before the start threshold was reached start now, with this reel's clips.
    for (int32_t i = reel; i >= 0; --i) {
        // An earlier reel with its start flag set has already played itself and everything to its
        // left. With flags false, false, true, true, the stop of reel 2 plays reels 2, 1 and 0,
        // while the stop of reel 3 breaks at reel 2 and plays only itself.
        if (i != reel && Flag(reelProxy.symbolHitStart, id, i)) break;
        if (!InRange(hits, i)) continue;
        for (int32_t j = 0; j < rows && InRange(hits[Index(i)], j); ++j) {
            if (!hits[Index(i)][Index(j)]) continue;
            if (!InRange(screenSymbol, i) || !InRange(screenSymbol[Index(i)], j)) continue;
            // The screen decides between the wild and the normal clip, since a hit cell of this
            // symbol may be showing its wild.
            const bool wildCell = screenSymbol[Index(i)][Index(j)] == setting.wildID;
            std::string clip;
            if (setting.SamePlayIDOnAllReel)
                clip = wildCell ? setting.wildClipName : setting.clipName;
            else if (perReel)
                clip = wildCell ? perReel->wildClipName : perReel->clipName;
            // No clip means no landing for this cell, and no view is taken from the pool for it.
            if (clip.empty()) continue;
            float frame = 0;
            // Joins the animation at the frame of the first view already playing this symbol, so
            // that they run in step. It starts at frame 0 when none is playing.
            if (setting.sameFrameWithPrevious)
                if (HitSymbolView* previous =
                        GetPlayingAnimationByID(id, setting.wildID == setting.symbolID, setting.symbolID))
                    frame = previous->GetCurrentPlayFrame();
            if (!InRange(symbolPosition, i) || !InRange(symbolPosition[Index(i)], j)) continue;
            const engine::Vector2 at = symbolPosition[Index(i)][Index(j)].position;
            // The view carries the wild's id for a wild cell, which is how PlayCancelSymbol later
            // finds it and picks the wild end clip. The -1 leaves a frame-following view without a
            // per-reel end clip.
            PlayAnimation(engine::Vector3(at.x, at.y, 0), clip, wildCell ? setting.wildID : id, frame,
                          setting.sameFrameWithPrevious ? -1 : reel);
        }
    }
}

// Takes one view from the pool and starts it. With an empty pool the landing is logged and
// dropped; a view that is already playing is not taken over.
void HitView::PlayAnimation(engine::Vector3 position, const std::string& clipName, int32_t viewID, float frame,
                            int32_t extraID) {
    if (idleSymbols.empty()) {
        if (logger) logger->LogWarning("PlayAnimation: every landing view is playing; " + clipName + " is not shown");
        return;
    }
    // Each landing gets a higher order than the one before, until ResetSortingOrder starts again
    // from 0.
    ++sortingOrderCounter;
    engine::Ref<HitSymbolView> ref = idleSymbols.front();
    idleSymbols.pop_front();
    HitSymbolView* view = ref.Get();
    // A view that no longer exists has already been popped, so it leaves the pool for good and
    // this landing is not shown.
    if (!view) return;
    playingSymbols.push_back(ref);
    counter = (counter + 1) % static_cast<int32_t>(std::max<size_t>(idleSymbols.size(), 1));
    view->SetSymbolID(viewID);
    // EndClip needs this later to choose the end clip of the same reel that supplied the landing
    // clip.
    view->extraID = extraID;
    view->transform()->SetPosition(position);
    view->SetSortingOrder(sortingOrderCounter);
    view->Show();
    view->PlayAnimation(clipName, frame);
}

HitSymbolView* HitView::GetPlayingAnimationByID(int32_t id, bool isWild, int32_t matchID) const {
    for (const auto& ref : playingSymbols)
        if (HitSymbolView* view = ref.Get(); view && (view->id() == id || (isWild && view->id() == matchID)))
            return view;
    return nullptr;
}

std::vector<HitSymbolView*> HitView::GetPlayingSymbolViewByPlayID(int32_t id, bool includeWild, int32_t wildID) const {
    std::vector<HitSymbolView*> found;
    for (const auto& ref : playingSymbols)
        if (HitSymbolView* view = ref.Get(); view && view->id() == id) found.push_back(view);
    // When the wild's id equals the symbol's own, the first pass has already found those views; a
    // second pass would list them twice.
    if (includeWild && wildID != id)
        for (const auto& ref : playingSymbols)
            if (HitSymbolView* view = ref.Get(); view && view->id() == wildID) found.push_back(view);
    return found;
}

const SymbolHitSetting* HitView::SettingOf(const HitSymbolView& view) const {
    return runtimeSymbolHitSettingCollection ? runtimeSymbolHitSettingCollection->GetSymbolSettingBySymbolID(view.id())
                                             : nullptr;
}

std::string HitView::EndClip(const SymbolHitSetting& setting, const HitSymbolView& view, bool wild) {
    if (setting.SamePlayIDOnAllReel) return wild ? setting.wildEndClipName : setting.endClipName;
    if (!InRange(setting.hitPlayIDOnReel, view.extraID)) return {};
    const HitPlayIDs& perReel = setting.hitPlayIDOnReel[Index(view.extraID)];
    return wild ? perReel.wildEndClipName : perReel.endClipName;
}

// Ends the playing views of each symbol whose chain is cancelled on this reel, including views
// started by earlier reels.
void HitView::PlayCancelSymbol(const ReelProxy& reelProxy, int32_t reelIndex) {
    if (!runtimeSymbolHitSettingCollection) return;
    for (const auto& [id, flags] : reelProxy.symbolHitCancel) {
        if (!InRange(flags, reelIndex) || !flags[Index(reelIndex)]) continue;
        const SymbolHitSetting* setting = runtimeSymbolHitSettingCollection->GetSymbolSettingBySymbolID(id);
        if (!setting) continue;
        // The result is a separate list, so ResetSymbol may erase from playingSymbols inside this
        // loop.
        for (HitSymbolView* view : GetPlayingSymbolViewByPlayID(id, setting->canMatchWithWild, setting->wildID)) {
            const std::string clip = EndClip(*setting, *view, view->id() == setting->wildID);
            // With an end clip the view stays in playingSymbols until the clip completes. Without
            // one it goes back to the pool at once, unless dontCancelPlayingAnimation lets its
            // landing continue.
            if (!clip.empty())
                view->PlayAnimation(clip, 0, SymbolView::CallBack::Bind(this, &HitView::OnAnimationComplete));
            else if (!setting->dontCancelPlayingAnimation)
                ResetSymbol(view);
        }
    }
}

void HitView::OnHitCanStop() {
    // With nothing playing, no animation callback will come, so the report has to be sent from
    // here.
    if (playingSymbols.empty()) {
        if (mediator) mediator->OnAllSymbolComplete();
        return;
    }
    std::vector<HitSymbolView*> finished;
    // Loops over a copy, because a completion removes its view from playingSymbols.
    const std::vector<engine::Ref<HitSymbolView>> playing = playingSymbols;
    bool first = true;
    for (const auto& ref : playing) {
        HitSymbolView* view = ref.Get();
        if (!view) continue;
        const SymbolHitSetting* setting = SettingOf(*view);
        // One end sound serves the whole group: that of the first live view. If that view has no
        // setting, no end sound plays.
        if (first && setting) PlayFX(setting->endPlaySound);
        first = false;
        // The wild's own end clip is for a cancel only.
        const std::string clip = setting ? EndClip(*setting, *view, false) : std::string();
        if (clip.empty()) {
            // Completed only after the loop, once the other views have been given their end clips.
            finished.push_back(view);
        } else if (!(view->isPlaying() && view->IsPlayClipName(clip))) {
            view->PlayAnimation(clip, 0, SymbolView::CallBack::Bind(this, &HitView::OnAnimationComplete));
        }
    }
    // If these are the last playing views, the final call sends the report to the mediator.
    for (HitSymbolView* view : finished) OnAnimationComplete(view);
}

// Returns the view to the pool and reports when it was the last one. A symbol that is not a
// HitSymbolView casts to null, which ResetSymbol ignores.
void HitView::OnAnimationComplete(SymbolView* symbol) {
    ResetSymbol(dynamic_cast<HitSymbolView*>(symbol));
    if (playingSymbols.empty() && mediator) mediator->OnAllSymbolComplete();
}

// Puts views back without playing end clips and without reporting completion. Views whose setting
// has showWhileScatterTrigger keep playing; a view without a setting is stopped.
void HitView::StopAllAnimation() {
    const std::vector<engine::Ref<HitSymbolView>> playing = playingSymbols;
    for (const auto& ref : playing) {
        HitSymbolView* view = ref.Get();
        if (!view) continue;
        const SymbolHitSetting* setting = SettingOf(*view);
        if (!setting || !setting->showWhileScatterTrigger) ResetSymbol(view);
    }
}

void HitView::ResetSymbol(HitSymbolView* view) {
    if (!view) return;
    auto it = std::find_if(playingSymbols.begin(), playingSymbols.end(),
                           [view](const engine::Ref<HitSymbolView>& ref) { return ref.Get() == view; });
    if (it == playingSymbols.end()) return;  // already back in the pool
    // The view leaves the playing list before it is stopped, so a repeated reset during
    // StopAnimation would return at the check above and not put it in the pool twice.
    playingSymbols.erase(it);
    idleSymbols.emplace_back(view);
    view->StopAnimation();
    // A pooled view must not keep the completion callback of its last clip.
    view->callBack = {};
    view->Hide();
}

// Resets the idle views only. Landings still playing keep their order, and the next landing gets
// 1.
void HitView::ResetSortingOrder() {
    sortingOrderCounter = 0;
    for (const auto& ref : idleSymbols) {
        HitSymbolView* view = ref.Get();
        if (!view) continue;
        view->SetSortingOrder(0);
        view->Hide();
    }
}

// An empty name means that no sound is configured.
void HitView::PlayFX(const std::string& name) {
    if (soundService && !name.empty()) soundService->PlayFX(name, Sound::Channel::Effets);
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::HitView, "Korvane.Slot.HitView") {
    using Korvane::Slot::HitView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("soundService", &HitView::soundService, {{"inject"}})
        .Field("mediator", &HitView::mediator, {{"inject"}})
        .Field("logger", &HitView::logger, {{"inject-as-value"}})
        .Field("symbolHitSettingCollection", &HitView::symbolHitSettingCollection)
        .Field("symbolPrefab", &HitView::symbolPrefab)
        .Field("symbolRoot", &HitView::symbolRoot)
        .Field("hitViewNumberInScene", &HitView::hitViewNumberInScene)
        .Field("defaultLayer", &HitView::defaultLayer);
}
