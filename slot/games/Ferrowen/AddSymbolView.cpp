/*
 * Plays M1 symbols onto an overlay of reels in two steps: ShowMSymbol starts a staggered first
 * slide on the flagged reels, and PlayInsertSymbol later runs a further slide on a single reel.
 * The movement itself belongs to the reel views; what is kept here is one pending delayed start
 * per reel, in singleReelTweens. Awake must size that list first, since ShowMSymbol walks no
 * further than its end. The mediator calls ResetAllSymbol, SetSymbol and ShowMSymbol in that
 * order, and is told when the slide of the highest flagged reel ends.
 */
#include "slot/games/Ferrowen/AddSymbolView.h"

#include "core/Injector.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "slot/games/Ferrowen/AddSymbolViewMediator.h"
#include "slot/games/Ferrowen/CurveKeys.h"
#include "slot/games/Ferrowen/SingleReelAddSymbolView.h"

namespace Korvane::Slot::Ferrowen {

// runtimeSymbolSettingCollection and singleReelTweens are not copied: Awake gives the copy its
// own, and a pending start belongs to the view that scheduled it.
AddSymbolView::AddSymbolView(const AddSymbolView& other)
    : engine::Behaviour(other),
      mediator(other.mediator),
      soundService(other.soundService),
      symbolSettingCollection(other.symbolSettingCollection),
      singleReelAddSymbolViews(other.singleReelAddSymbolViews),
      showSymbolCurve(other.showSymbolCurve),
      showSymbolMoveDelay(other.showSymbolMoveDelay),
      showSymbolMoveDuration(other.showSymbolMoveDuration),
      addSymbolMoveCurve(other.addSymbolMoveCurve),
      addSymbolMoveDuration(other.addSymbolMoveDuration),
      addSymbolLayer(other.addSymbolLayer),
      startIndex(other.startIndex),
      backGround(other.backGround),
      sps(other.sps),
      mask(other.mask),
      showSymbolCurveKeys(other.showSymbolCurveKeys),
      addSymbolMoveCurveKeys(other.addSymbolMoveCurveKeys),
      m1PushDownSoundName(other.m1PushDownSoundName),
      m1AddSoundName(other.m1AddSoundName) {}

AddSymbolView::~AddSymbolView() { KillAllTween(); }

void AddSymbolView::Awake() {
    Injector::Inject(this);
    singleReelTweens.resize(singleReelAddSymbolViews.size());
    if (symbolSettingCollection)
        runtimeSymbolSettingCollection = symbolSettingCollection->GetInstance<SymbolSettingCollection>(true);
    // Keys given in the scene replace the curve; with no keys the curve already held stays.
    if (!showSymbolCurveKeys.empty()) showSymbolCurve = CurveOf(showSymbolCurveKeys);
    if (!addSymbolMoveCurveKeys.empty()) addSymbolMoveCurve = CurveOf(addSymbolMoveCurveKeys);
}

void AddSymbolView::OnEnable() {
    if (mediator) mediator->Register(this);
    Hide();
}

void AddSymbolView::OnDisable() {
    // Pending starts are killed before the view leaves the mediator, so none of them sets a reel
    // sliding on a disabled overlay.
    KillAllTween();
    if (mediator) mediator->Deregister(this);
}

// Null stands both for a reel number outside the list and for an empty slot in it, so callers need
// one test only.
SingleReelAddSymbolView* AddSymbolView::At(int32_t reel) const {
    if (reel < 0 || static_cast<size_t>(reel) >= singleReelAddSymbolViews.size()) return nullptr;
    return singleReelAddSymbolViews[static_cast<size_t>(reel)].Get();
}

void AddSymbolView::Hide() {
    for (const engine::Ref<SingleReelAddSymbolView>& reel : singleReelAddSymbolViews)
        if (reel) reel->HideAllSymbols();
}

// Works through the darkness of the reel views' symbols; the `mask` object plays no part.
void AddSymbolView::SetMaskVisible(bool value) {
    for (const engine::Ref<SingleReelAddSymbolView>& reel : singleReelAddSymbolViews)
        if (reel) reel->SetSymbolDarkness(value);
}

void AddSymbolView::SetSymbol(const std::vector<std::vector<int32_t>>& symbols) {
    for (size_t reel = 0; reel < symbols.size(); ++reel) {
        SingleReelAddSymbolView* one = At(static_cast<int32_t>(reel));
        if (!one) continue;
        const auto& cells = one->GetAllSymbols();
        // Stops at the shorter of the two columns: 4 ids for 3 cells drop the last id, and 2 ids
        // leave the third cell as it was.
        for (size_t k = 0; k < symbols[reel].size() && k < cells.size(); ++k) {
            const int32_t id = symbols[reel][k];
            const SymbolSetting* symbol =
                runtimeSymbolSettingCollection ? runtimeSymbolSettingCollection->Find(id) : nullptr;
            // An id without a setting passes a null picture, yet the cell still receives the id.
            one->SetSymbol(static_cast<int32_t>(k), symbol ? symbol->foreground : nullptr);
            if (cells[k]) cells[k]->Setid(id);
        }
    }
}

void AddSymbolView::KillTween(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= singleReelTweens.size()) return;
    engine::Tween& tween = singleReelTweens[static_cast<size_t>(index)];
    if (tween) tween.Kill();
    tween = {};
}

void AddSymbolView::KillAllTween() {
    for (size_t reel = 0; reel < singleReelTweens.size(); ++reel) KillTween(static_cast<int32_t>(reel));
}

// Pending starts go first, or one could set a reel moving after its root was reset.
void AddSymbolView::ResetAllSymbol() {
    KillAllTween();
    for (const engine::Ref<SingleReelAddSymbolView>& reel : singleReelAddSymbolViews)
        if (reel) reel->ResetRoot();
}

void AddSymbolView::SetUpLayer() {
    // Runs on from reel to reel. With startIndex 10 and two reels of 4 cells, reel 0's cells 1 to
    // 3 get 10, 11, 12 and reel 1's get 13, 14, 15. An empty cell still uses up its number; an
    // empty reel uses none.
    int32_t count = 0;
    for (const engine::Ref<SingleReelAddSymbolView>& reel : singleReelAddSymbolViews) {
        if (!reel) continue;
        const std::vector<engine::Ref<WinSymbolView>>& cells = reel->GetAllSymbols();
        // Cell 0 is the entering M1: it keeps its own.
        for (size_t i = 1; i < cells.size(); ++i, ++count) {
            WinSymbolView* cell = cells[i].Get();
            if (!cell) continue;
            cell->SetSortingOrder(startIndex + count);
            cell->SetLayer(addSymbolLayer);
            cell->gameObject()->SetName("AddSymbol");
            // A picture drawn on the cell's own object keeps the cell's name.
            const auto name = [cell](engine::SpriteRenderer* picture, const char* named) {
                if (picture && picture->gameObject() != cell->gameObject()) picture->gameObject()->SetName(named);
            };
            name(cell->foreground.Get(), "AddSymbolFG");
            name(cell->background.Get(), "AddSymbolBG");
            cell->SetBackground(backGround);
        }
    }
}

void AddSymbolView::ShowMSymbol(const std::vector<bool>& needShowReels) {
    KillAllTween();
    // The slides share one duration and start in rising reel order, so with a positive delay the
    // highest flagged reel finishes last and its end stands for the whole show.
    int32_t lastIndex = 0;
    for (size_t reel = 0; reel < needShowReels.size(); ++reel)
        if (needShowReels[reel]) lastIndex = static_cast<int32_t>(reel);
    // Counts the reels that really slide, so gaps in the flags add no wait. Flags 0, 1, 0, 1, 1
    // with a delay of 0.1 start reel 1 at once, reel 3 after 0.1 and reel 4 after 0.2; lastIndex
    // is 4.
    int32_t started = 0;
    for (size_t j = 0; j < needShowReels.size() && j < singleReelTweens.size(); ++j) {
        SingleReelAddSymbolView* one = At(static_cast<int32_t>(j));
        if (!needShowReels[j] || !one) continue;
        const auto reel = static_cast<int32_t>(j);
        one->ShowAllSymbols();
        auto slide = engine::WeakBind(this, [reel, lastIndex](AddSymbolView& view) {
            // The start has fired, so its handle is dropped before a later KillTween could act on
            // it.
            view.singleReelTweens[static_cast<size_t>(reel)] = {};
            SingleReelAddSymbolView* moving = view.At(reel);
            if (!moving) return;
            moving->ShowFirstSymbol(view.showSymbolCurve, view.showSymbolMoveDuration,
                                    engine::WeakBind(&view, [reel, lastIndex](AddSymbolView& done) {
                                        if (reel == lastIndex && done.mediator) done.mediator->OnShowMSymbolComplete();
                                    }));
        });
        const float delay = static_cast<float>(started++) * showSymbolMoveDelay;
        // The first reel starts at once, so its slide ends one slide's length after the show.
        if (delay <= 0)
            slide();
        else
            singleReelTweens[j] = engine::Tweens::DelayedCall(delay, slide);
    }
    if (started > 0 && soundService) soundService->PlayFX(m1PushDownSoundName, Sound::Channel::Effets);
}

void AddSymbolView::PlayInsertSymbol(int32_t index) {
    SingleReelAddSymbolView* reel = At(index);
    if (!reel) return;
    // A first slide still waiting for its delay would otherwise begin on top of this one.
    KillTween(index);
    reel->PlayInsertSymbol(addSymbolMoveCurve, addSymbolMoveDuration, nullptr);
    if (soundService) soundService->PlayFX(m1AddSoundName, Sound::Channel::Effets);
}

bool AddSymbolView::IsShown(int32_t reel) const {
    const SingleReelAddSymbolView* one = At(reel);
    return one && one->IsShown();
}

int32_t AddSymbolView::Slides(int32_t reel) const {
    const SingleReelAddSymbolView* one = At(reel);
    return one ? one->Slides() : 0;
}

std::vector<int32_t> AddSymbolView::Column(int32_t reel) const {
    const SingleReelAddSymbolView* one = At(reel);
    return one ? one->Column() : std::vector<int32_t>();
}

void AddSymbolView::AppendConsoleLines(std::vector<std::string>& lines) const {
    std::string line;
    for (size_t reel = 0; reel < singleReelAddSymbolViews.size(); ++reel) {
        const SingleReelAddSymbolView* one = At(static_cast<int32_t>(reel));
        // Reels are numbered from 1 in the text: 2 slides on index 0 and 1 on index 3 give "added
        // wilds: reel 1 2 x M1, reel 4 1 x M1".
        if (one && one->IsShown() && one->Slides() > 0)
            line += (line.empty() ? "" : ", ") + std::string("reel ") + std::to_string(reel + 1) + " " +
                    std::to_string(one->Slides()) + " x M1";
    }
    if (!line.empty()) lines.push_back("added wilds: " + line);
}

}  // namespace Korvane::Slot::Ferrowen

ENGINE_TYPE(Korvane::Slot::Ferrowen::AddSymbolView, "Korvane.Slot.Ferrowen.AddSymbolView") {
    using Korvane::Slot::Ferrowen::AddSymbolView;
    // The curve keys are registered instead of the curves, which Awake builds from them.
    // runtimeSymbolSettingCollection is left out as well, since Awake fills it.
    type.Base<engine::Behaviour>()
        .Field("mediator", &AddSymbolView::mediator, {{"inject"}})
        .Field("soundService", &AddSymbolView::soundService, {{"inject"}})
        .Field("symbolSettingCollection", &AddSymbolView::symbolSettingCollection)
        .Field("singleReelAddSymbolViews", &AddSymbolView::singleReelAddSymbolViews)
        .Field("showSymbolCurveKeys", &AddSymbolView::showSymbolCurveKeys)
        .Field("showSymbolMoveDelay", &AddSymbolView::showSymbolMoveDelay)
        .Field("showSymbolMoveDuration", &AddSymbolView::showSymbolMoveDuration)
        .Field("addSymbolMoveCurveKeys", &AddSymbolView::addSymbolMoveCurveKeys)
        .Field("addSymbolMoveDuration", &AddSymbolView::addSymbolMoveDuration)
        .Field("addSymbolLayer", &AddSymbolView::addSymbolLayer)
        .Field("startIndex", &AddSymbolView::startIndex)
        .Field("sps", &AddSymbolView::sps)
        .Field("backGround", &AddSymbolView::backGround)
        .Field("mask", &AddSymbolView::mask)
        .Field("m1PushDownSoundName", &AddSymbolView::m1PushDownSoundName)
        .Field("m1AddSoundName", &AddSymbolView::m1AddSoundName)
        .Method("SetUpLayer", &AddSymbolView::SetUpLayer);
}
