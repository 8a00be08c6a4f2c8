/*
 * Drives the respin board, the base scene's side of a respin and the button bar: mediators take
 * messages, read the shared proxies and tell the views what to play. The reels get their stops
 * once the wild has expanded and they are rolling, whichever comes last. One pot stage covers the
 * M symbols and turns them into mysteries, and a later one opens the pots on the change symbol.
 * Each stage counts ended clips up to a target and closes through Finish, whose message lets the
 * waiting command go on.
 */
#include "slot/games/Ombrettu/RespinViews.h"

#include "core/Injector.h"
#include "core/MessageListenerAttribute.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "slot/framework/models/SpinProxy.h"
#include "slot/framework/reels/ReelEvent.h"
#include "slot/framework/reels/ReelProxy.h"
#include "slot/framework/reels/ReelProxyEvent.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/state/GameStateProxy.h"
#include "slot/framework/ui/FreeBoardEvent.h"
#include "slot/framework/ui/KeptView.h"
#include "slot/framework/win/LuckyWinProxy.h"
#include "slot/framework/win/WinProxy.h"

namespace Korvane::Slot::Ombrettu {

const char* ClipName(RespinClipName clip) {
    switch (clip) {
        case RespinClipName::Base_SymbolWWEX: return "Base_SymbolWWEX";
        case RespinClipName::Base_RespinHit: return "Base_RespinHit";
        case RespinClipName::Base_RespinPot: return "Base_RespinPot";
        case RespinClipName::RespinPot_End: return "RespinPot_End";
        case RespinClipName::Base_RespinWWEXShow: return "Base_RespinWWEXShow";
        case RespinClipName::Base_SymbolC1Hit: return "Base_SymbolC1Hit";
        case RespinClipName::RespinPot_Loop_Normal: return "RespinPot_Loop_Normal";
        case RespinClipName::RespinPot_Loop_LuckyWin: return "RespinPot_Loop_LuckyWin";
        case RespinClipName::RespinPot_LuckyWinPreOpen: return "RespinPot_LuckyWinPreOpen";
        case RespinClipName::Base_SymbolWWEXLoop: return "Base_SymbolWWEXLoop";
    }
    return "";
}

// Builds one inactive view for each cell of a wanted reel, and does so once: a pool that has
// entries is left alone, so registering and the symbol set-up message may both ask for it. With no
// prefab or no positions nothing is built, and a later call can still do it.
void MakeCellViews(std::vector<std::vector<engine::Ref<SymbolView>>>& pool, const CellPositions& positions,
                   const SymbolView* prefab, engine::GameObject* root, engine::Transform* fallback,
                   const std::shared_ptr<engine::RuntimeAnimatorController>& controller, const std::string& layer,
                   const std::function<int32_t(int32_t, int32_t)>& sort, const std::function<bool(int32_t)>& wanted) {
    if (!pool.empty() || !prefab || positions.empty()) return;
    engine::Transform* parent = root ? root->transform() : fallback;
    for (size_t reel = 0; reel < positions.size(); ++reel) {
        // The entry is added before the wanted test, so a skipped reel still holds its place and
        // pool[reel] matches the reel's number.
        auto& views = pool.emplace_back();
        if (!wanted(static_cast<int32_t>(reel))) continue;
        for (size_t row = 0; row < positions[reel].size(); ++row) {
            SymbolView* cell = engine::Object::Instantiate(*prefab, parent);
            const engine::Vector2& at = positions[reel][row].position;
            cell->transform()->SetPosition({at.x, at.y, 0});
            cell->SetRuntimeAnimatorController(controller);
            if (!layer.empty()) cell->SetLayer(layer);
            cell->SetSortingOrder(sort(static_cast<int32_t>(reel), static_cast<int32_t>(row)));
            cell->SetForeground(nullptr);
            cell->gameObject()->SetActive(false);
            views.emplace_back(cell);
        }
    }
}

// The respin board.

void Slot82_RespinView::Awake() { Injector::Inject(this); }

void Slot82_RespinView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void Slot82_RespinView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

// The sorting order falls by 10 for a reel and by 1 for a row: with potSort 100, reel 2 and row 1
// give 100 - 20 - 1 = 79. No two pots share an order while a reel has at most ten rows. WILD_REEL
// gets an empty entry, so Pot returns null for it.
void Slot82_RespinView::InitPotPool(const CellPositions& positions) {
    MakeCellViews(
        potPool, positions, symbolViewPrefab.Get(), PotAnimationRoot.Get(), transform(), animator, potLayerName,
        [this](int32_t reel, int32_t row) { return potSort - 10 * reel - row; },
        [](int32_t reel) { return reel != WILD_REEL; });
}

// Puts the one wildSymbol view on the first wild in WILD_REEL, searching from row 0, and stops
// there. The view is left untouched if that reel has no wild or if the screen or the positions do
// not reach it.
void Slot82_RespinView::InitWildSymbol(const std::vector<std::vector<int32_t>>& screen,
                                       const CellPositions& positions) {
    if (!wildSymbol || screen.size() <= static_cast<size_t>(WILD_REEL) ||
        positions.size() <= static_cast<size_t>(WILD_REEL))
        return;
    const auto& reel = screen[static_cast<size_t>(WILD_REEL)];
    for (size_t row = 0; row < reel.size() && row < positions[static_cast<size_t>(WILD_REEL)].size(); ++row) {
        if (reel[row] != Id(SymbolID::Wild)) continue;
        const engine::Vector2& at = positions[static_cast<size_t>(WILD_REEL)][row].position;
        wildSymbol->transform()->SetPosition({at.x, at.y, 0});
        wildSymbol->gameObject()->SetActive(true);
        wildSymbol->Show();
        wildSymbol->PlayAnimation(ClipName(RespinClipName::Base_RespinHit), 0);
        return;
    }
}

SymbolView* Slot82_RespinView::Pot(int32_t reel, int32_t row) const {
    if (reel < 0 || row < 0 || static_cast<size_t>(reel) >= potPool.size() ||
        static_cast<size_t>(row) >= potPool[static_cast<size_t>(reel)].size())
        return nullptr;
    return potPool[static_cast<size_t>(reel)][static_cast<size_t>(row)].Get();
}

// Two clips run in turn: bigOmbrettu's entry, then WildExtend's expansion, which is given
// expansionDone as its follow-up. The callback is moved into the first lambda because it is needed
// after this method returns. WildExtend stays on afterwards; ResetPots switches it off.
void Slot82_RespinView::ShowOmbrettu(std::function<void()> expansionDone) {
    if (wildSymbol) wildSymbol->gameObject()->SetActive(false);
    if (bigOmbrettu) bigOmbrettu->gameObject()->SetActive(true);
    PlayThen(bigOmbrettu.Get(), ClipName(RespinClipName::Base_RespinWWEXShow), [this, done = std::move(expansionDone)] {
        if (WildExtend) WildExtend->gameObject()->SetActive(true);
        if (mediator && mediator->soundService) mediator->soundService->PlayFX(respinWWEX_Sound);
        if (bigOmbrettu) bigOmbrettu->gameObject()->SetActive(false);
        PlayThen(WildExtend.Get(), ClipName(RespinClipName::Base_SymbolWWEX), done);
    });
}

// The type table exposes this method by name but binds no message to it.
void Slot82_RespinView::StartShowPot() {
    if (mediator) mediator->StartShowPot();
}

// Clearing isChangedSymbol lets the next respin change its symbols; left true,
// OnPotBeforeOpenEnded would skip ShowChangeSymbol. The pots' clips stop, while their objects keep
// the active state they had.
void Slot82_RespinView::ResetPots() {
    if (WildExtend) WildExtend->gameObject()->SetActive(false);
    isChangedSymbol = false;
    for (auto& reel : potPool)
        for (auto& pot : reel)
            if (pot) pot->StopAnimation();
}

// The base registration runs for whatever view comes, and the cast then picks out the board, so
// another kind of view does not replace the stored one. If the cell positions are known by now,
// the pots and the wild are set up here; otherwise OnSymbolSetUp builds the pots later.
void Slot82_RespinViewMediator::Register(IView* registered) {
    IMediator::Register(registered);
    auto* respin = dynamic_cast<Slot82_RespinView*>(registered);
    if (!respin) return;  // the button bar only puts the mediator on the bus
    view = respin;
    expansionDone_ = reelsRolling_ = false;
    if (!symbolsPos.empty()) {
        view->InitPotPool(symbolsPos);
        if (reelProxy->refreshScreenSymbol) view->InitWildSymbol(*reelProxy->refreshScreenSymbol, symbolsPos);
    }
}

// The delayed calls capture this mediator and broadcast when they run out. Killing them keeps a
// closing message from going out after the view has left.
void Slot82_RespinViewMediator::Deregister(IView* leaving) {
    IMediator::Deregister(leaving);
    for (engine::Tween& delay : delays_)
        if (delay) delay.Kill();
    delays_.clear();
    ForgetView(view, leaving);
}

void Slot82_RespinViewMediator::OnSymbolSetUp() {
    if (view) view->InitPotPool(reelProxy->allSymbols);
}

// Only expansionDone_ is cleared, so a roll that began before this message still counts. Without a
// view there is nothing to expand; the step is done at once and the reels can still get their
// stops.
void Slot82_RespinViewMediator::OnPreSpinShowOmbrettu() {
    if (soundService && view) soundService->PlayFX(view->respinWWEXShow_Sound);
    expansionDone_ = false;
    if (!view) return OnWildExpanded();
    view->ShowOmbrettu([this] { OnWildExpanded(); });
}

void Slot82_RespinViewMediator::OnWildExpanded() {
    expansionDone_ = true;
    // The reels take the respin's stops only while they roll; an expansion that ends first waits
    // for them, else they would never stop.
    if (reelsRolling_ && listener) listener->Broadcast(ReelEvent::ON_SPIN_DATA_SETUP);
}

// Counterpart of OnWildExpanded. If the expansion ended first, expansionDone_ is already true and
// ON_SPIN_DATA_SETUP leaves from here; if the reels roll first, nothing is sent here and
// OnWildExpanded sends it.
void Slot82_RespinViewMediator::OnReelStartRolling() {
    reelsRolling_ = true;
    if (expansionDone_ && listener) listener->Broadcast(ReelEvent::ON_SPIN_DATA_SETUP);
}

void Slot82_RespinViewMediator::ToggleCell(int32_t reel, int32_t row, bool visible) {
    ChangeSymbolInfo info;
    info.position = {static_cast<float>(reel), static_cast<float>(row)};
    info.visible = visible;
    reelProxy->RequestToggleSymbol(info);
}

// Id and visibility go in one request, so a cell can get its new symbol while hidden, as in
// OnPreSpinShowPot, or change and appear together, as in ShowChangeSymbol.
void Slot82_RespinViewMediator::ChangeCell(int32_t reel, int32_t row, int32_t id, bool visible) {
    ChangeSymbolInfo info;
    info.position = {static_cast<float>(reel), static_cast<float>(row)};
    info.symbolID = id;
    info.visible = visible;
    reelProxy->RequestChangeSymbol(info);
}

// The cell is hidden before the pot is looked up, so a cell without a pot would show a gap.
// Callers have to pass over WILD_REEL, where no pots are built.
void Slot82_RespinViewMediator::CoverCellWithPot(int32_t reel, int32_t row, RespinClipName clip) {
    ToggleCell(reel, row, false);
    SymbolView* pot = view ? view->Pot(reel, row) : nullptr;
    if (!pot) return;
    pot->gameObject()->SetActive(true);
    pot->Show();
    pot->PlayAnimation(ClipName(clip), 0);
}

// Clears the stage's shared state at once, then sends the notice after the view's waitTime, or a
// wait of 0 without a view. The lambda keeps the bare pointer, so notice must outlive the delay.
// The handle goes into delays_ for Deregister to kill.
void Slot82_RespinViewMediator::Finish(const char* notice) {
    tempHideSymbolViews.clear();
    curPotCount = targetPotCount = 0;
    const float wait = view ? view->waitTime : 0.0f;
    delays_.push_back(engine::Tweens::DelayedCall(wait, [this, notice] {
        if (listener) listener->Broadcast(notice);
    }));
}

// Each M symbol on the refresh screen is hidden, swapped for a mystery while out of sight, and
// covered by a pot. With 3 such cells targetPotCount is 3, and the third clip to end calls
// OnPotCovered. With none the closing message still goes out, since RespinPreSpinCmd_Ombrettu
// waits for it.
void Slot82_RespinViewMediator::OnPreSpinShowPot() {
    const auto& screen = reelProxy->refreshScreenSymbol;
    int32_t count = 0;
    tempHideSymbolViews.clear();
    if (screen)
        for (size_t reel = 0; reel < screen->size(); ++reel)
            for (size_t row = 0; row < (*screen)[reel].size(); ++row) {
                if (!IsMSymbol((*screen)[reel][row])) continue;
                const auto r = static_cast<int32_t>(reel);
                const auto w = static_cast<int32_t>(row);
                ToggleCell(r, w, false);
                ChangeCell(r, w, Id(SymbolID::Mystry), false);
                tempHideSymbolViews.emplace_back(r, w);
                ++count;
            }
    curPotCount = 0;
    if (count == 0) return Finish(FeatureEvent::ON_POT_CORVERCOMPLETE);
    if (soundService && view) soundService->PlayFX(view->reSpinPotStart_Sound);
    targetPotCount = count;
    // The loop walks a copy: should the callbacks run inside PlayThen, the last one reaches
    // Finish, which clears tempHideSymbolViews and would break an iteration over it. The target is
    // set above for the same reason, as an early callback already compares against it.
    const std::deque<Cell> cells = tempHideSymbolViews;
    for (const auto& [reel, row] : cells) {
        SymbolView* pot = view ? view->Pot(reel, row) : nullptr;
        if (pot) pot->gameObject()->SetActive(true);
        PlayThen(pot, ClipName(RespinClipName::Base_RespinPot), [this] {
            if (++curPotCount == targetPotCount) OnPotCovered();
        });
    }
}

// The cells come back with the mystery symbol they were given while hidden. Finish has to come
// last, as it empties the list walked here.
void Slot82_RespinViewMediator::OnPotCovered() {
    for (const auto& [reel, row] : tempHideSymbolViews) {
        ToggleCell(reel, row, true);
        if (SymbolView* pot = view ? view->Pot(reel, row) : nullptr) pot->gameObject()->SetActive(false);
    }
    Finish(FeatureEvent::ON_POT_CORVERCOMPLETE);
}

// Acts when the reel that has just stopped is flagged in needShowLuckyWinReel. With reel 3 stopped
// and flagged, the mysteries on reels 0 to 3 get a looping pot, WILD_REEL excepted. A stop index
// outside the flags does nothing.
void Slot82_RespinViewMediator::ChackLuckyWin() {
    const int32_t stopped = reelProxy->reelRollingInfo.curReelIndex;
    const auto& needs = luckyWinProxy ? luckyWinProxy->needShowLuckyWinReel : std::vector<bool>{};
    if (stopped < 0 || static_cast<size_t>(stopped) >= needs.size() || !needs[static_cast<size_t>(stopped)]) return;
    const auto& screen = spinProxy->screenSymbol;
    for (int32_t reel = 0; reel <= stopped && static_cast<size_t>(reel) < screen.size(); ++reel) {
        if (reel == WILD_REEL) continue;
        for (size_t row = 0; row < screen[static_cast<size_t>(reel)].size(); ++row)
            if (screen[static_cast<size_t>(reel)][row] == Id(SymbolID::Mystry))
                CoverCellWithPot(reel, static_cast<int32_t>(row), RespinClipName::RespinPot_Loop_LuckyWin);
    }
}

// With the special hit on, the mysteries outside WILD_REEL move to the pre-open clip once the
// reels have stopped. ShowPotOpen picks the same clip for that hit when the round has a win.
void Slot82_RespinViewMediator::ChackHasLuckyWin() {
    if (!luckyWinProxy || !luckyWinProxy->Reel5SpeciaHit) return;
    const auto& screen = spinProxy->screenSymbol;
    for (size_t reel = 0; reel < screen.size(); ++reel) {
        if (static_cast<int32_t>(reel) == WILD_REEL) continue;
        for (size_t row = 0; row < screen[reel].size(); ++row)
            if (screen[reel][row] == Id(SymbolID::Mystry))
                CoverCellWithPot(static_cast<int32_t>(reel), static_cast<int32_t>(row),
                                 RespinClipName::RespinPot_LuckyWinPreOpen);
    }
}

// If the free result is missing or its win is 0, the symbols change at once and the pots go
// straight to their end clip. Otherwise a clip runs first and OnPotBeforeOpenEnded changes the
// symbols. Both routes meet in OnPotOpened, where the last pot closes the stage.
void Slot82_RespinViewMediator::ShowPotOpen() {
    const Protocol::FreeGameResult* free = spinProxy->FreeResult();
    const bool wonNothing = !free || free->freeGameTotalWin == 0;
    const bool specialNearWin = luckyWinProxy && luckyWinProxy->Reel5SpeciaHit;
    const auto& screen = spinProxy->screenSymbol;
    tempHideSymbolViews.clear();
    // The pots need a list of their own, because ShowChangeSymbol empties tempHideSymbolViews
    // before the loop below when nothing was won. A null pot is stored too, so the list stays as
    // long as the count.
    std::vector<SymbolView*> pots;
    for (size_t reel = 0; reel < screen.size(); ++reel)
        for (size_t row = 0; row < screen[reel].size(); ++row) {
            if (screen[reel][row] != Id(SymbolID::Mystry)) continue;
            const auto r = static_cast<int32_t>(reel);
            const auto w = static_cast<int32_t>(row);
            ToggleCell(r, w, false);
            tempHideSymbolViews.emplace_back(r, w);
            pots.push_back(view ? view->Pot(r, w) : nullptr);
        }
    const int32_t count = static_cast<int32_t>(tempHideSymbolViews.size());
    curPotCount = 0;
    if (count == 0) return Finish(FeatureEvent::ON_SHOW_POT_OPEN_COMPLETE);
    if (wonNothing) ShowChangeSymbol();
    if (soundService && view) soundService->PlayFX(view->reSpinPotEnd_Sound);
    targetPotCount = count;
    for (SymbolView* pot : pots) {
        if (pot) pot->gameObject()->SetActive(true);
        if (wonNothing) {
            PlayThen(pot, ClipName(RespinClipName::RespinPot_End), [this, pot] { OnPotOpened(pot); });
        } else {
            // With the special near-win on, the pots already play their pre-open state.
            const RespinClipName clip =
                specialNearWin ? RespinClipName::RespinPot_LuckyWinPreOpen : RespinClipName::RespinPot_Loop_Normal;
            PlayThen(pot, ClipName(clip), [this, pot] { OnPotBeforeOpenEnded(pot); });
        }
    }
}

// With 3 pots, the first clip to end sets isChangedSymbol and changes the symbols of all three
// cells; the other two go on to their end clips. Without a view to hold the flag, later calls to
// ShowChangeSymbol find the list already empty.
void Slot82_RespinViewMediator::OnPotBeforeOpenEnded(SymbolView* pot) {
    if (view && !view->isChangedSymbol) {
        view->isChangedSymbol = true;
        ShowChangeSymbol();
    } else if (!view) {
        ShowChangeSymbol();
    }
    PlayThen(pot, ClipName(RespinClipName::RespinPot_End), [this, pot] { OnPotOpened(pot); });
}

void Slot82_RespinViewMediator::ShowChangeSymbol() {
    for (const auto& [reel, row] : tempHideSymbolViews) ChangeCell(reel, row, featureProxy->ChangeID(), true);
    tempHideSymbolViews.clear();
}

void Slot82_RespinViewMediator::OnPotOpened(SymbolView* pot) {
    if (pot) pot->gameObject()->SetActive(false);
    if (++curPotCount == targetPotCount) Finish(FeatureEvent::ON_SHOW_POT_OPEN_COMPLETE);
}

// Answers RESPIN_RESET, sent after the respin's wins have been shown. With both counters at 0, a
// clip that still ends raises the count to 1 against a target of 0 and closes no stage.
void Slot82_RespinViewMediator::RespinViewReset() {
    curPotCount = targetPotCount = 0;
    tempHideSymbolViews.clear();
    expansionDone_ = reelsRolling_ = false;
    if (view) view->ResetPots();
}

void Slot82_RespinViewMediator::PlayStartSound() {
    if (soundService && view) soundService->PlaySuperFX(view->respinHit_Sound);
}

// The base scene's side.

void Slot82_RespinBaseView::Awake() { Injector::Inject(this); }

void Slot82_RespinBaseView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void Slot82_RespinBaseView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

// On the way back from the Free scene after a respin with a win, the extended wild appears in its
// loop. Another feature, another previous scene or a win of 0 leaves it as it was.
void Slot82_RespinBaseViewMediator::Register(IView* registered) {
    IMediator::Register(registered);
    KeepView(view, registered);
    const Protocol::FreeGameResult* free = spinProxy->FreeResult();
    if (view && view->extendWild && gameStateProxy->preScene == GameScene::Free &&
        featureProxy->freeGameType == Kind(FreeGameType::respin) && free && free->freeGameTotalWin != 0) {
        view->extendWild->gameObject()->SetActive(true);
        view->extendWild->PlayAnimation(ClipName(RespinClipName::Base_SymbolWWEXLoop), 0);
    }
}

// A wait still running would otherwise broadcast ON_RESPIN_TRIGGER_COMPLETE after the view has
// gone.
void Slot82_RespinBaseViewMediator::Deregister(IView* leaving) {
    IMediator::Deregister(leaving);
    if (wait_) wait_.Kill();
    ForgetView(view, leaving);
}

// With a win the completion waits for respinWaitforScene; with none, or with no view to give the
// delay, it goes out at once. The handle is kept in wait_ so that Deregister can kill it.
void Slot82_RespinBaseViewMediator::OnRespinTrigger() {
    const auto complete = [this] {
        if (listener) listener->Broadcast(FeatureEvent::ON_RESPIN_TRIGGER_COMPLETE);
    };
    if (!winProxy->haveWin || !view) return complete();
    wait_ = engine::Tweens::DelayedCall(view->respinWaitforScene, complete);
}

void Slot82_RespinBaseViewMediator::HideWildExtend() {
    if (!view || !view->extendWild) return;
    view->extendWild->StopAnimation();
    view->extendWild->gameObject()->SetActive(false);
}

// The button bar.

void Slot82_RespinButtonView::Awake() { Injector::Inject(this); }

void Slot82_RespinButtonView::OnEnable() {
    if (mediator) mediator->Register(this);
}

// The type table binds no message to this method; ON_RESPIN_INIT is bound to OnRespinInit of
// Slot82_RespinViewMediator.
void Slot82_RespinButtonView::OnRespinInit() {
    if (btn_MaxBet) btn_MaxBet->SetActive(true);
    if (btn_FreeSpinTime) btn_FreeSpinTime->SetActive(false);
}

}  // namespace Korvane::Slot::Ombrettu

namespace {
using L = MessageListenerAttribute;
namespace O = Korvane::Slot::Ombrettu;
using Korvane::Slot::ReelEvent;
}  // namespace

ENGINE_TYPE(Korvane::Slot::Ombrettu::Slot82_RespinView, "Korvane.Slot.Ombrettu.Slot82_RespinView") {
    using V = O::Slot82_RespinView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("bigOmbrettu", &V::bigOmbrettu)
        .Field("WildExtend", &V::WildExtend)
        .Field("PotAnimationRoot", &V::PotAnimationRoot)
        .Field("symbolViewPrefab", &V::symbolViewPrefab)
        .Field("animator", &V::animator)
        .Field("wildSymbol", &V::wildSymbol)
        .Field("potLayerName", &V::potLayerName)
        .Field("potSort", &V::potSort)
        .Field("waitTime", &V::waitTime)
        .Field("reSpinPotEnd_Sound", &V::reSpinPotEnd_Sound)
        .Field("reSpinPotStart_Sound", &V::reSpinPotStart_Sound)
        .Field("respinWWEX_Sound", &V::respinWWEX_Sound)
        .Field("respinWWEXShow_Sound", &V::respinWWEXShow_Sound)
        .Field("respinHit_Sound", &V::respinHit_Sound)
        .Field("mediator", &V::mediator, {{"inject"}})
        .Method("StartShowPot", &V::StartShowPot);
}

// These bindings carry the respin's control flow. OnPreSpinShowPot has none, so it has to be
// reached by a direct call, while ChackLuckyWin runs on each single stop and ChackHasLuckyWin when
// the reels have all stopped.
ENGINE_TYPE(Korvane::Slot::Ombrettu::Slot82_RespinViewMediator, "Korvane.Slot.Ombrettu.Slot82_RespinViewMediator") {
    using M = O::Slot82_RespinViewMediator;
    type.Base<Korvane::IMediator>()
        .Field("spinProxy", &M::spinProxy, {{"inject"}})
        .Field("featureProxy", &M::featureProxy, {{"inject"}})
        .Field("luckyWinProxy", &M::luckyWinProxy, {{"inject"}})
        .Field("reelProxy", &M::reelProxy, {{"inject"}})
        .Field("soundService", &M::soundService, {{"inject"}})
        .Method("OnPreSpinShowOmbrettu", &M::OnPreSpinShowOmbrettu, {L(O::FeatureEvent::ON_RESPIN_SHOWOMBRETTU)})
        .Method("OnSymbolSetUp", &M::OnSymbolSetUp, {L(Korvane::Slot::ReelProxyEvent::ON_SYMBOL_SETUP)})
        .Method("ShowPotOpen", &M::ShowPotOpen, {L(O::FeatureEvent::SHOW_POT_OPEN)})
        .Method("RespinViewReset", &M::RespinViewReset, {L(O::FeatureEvent::RESPIN_RESET)})
        .Method("ChackLuckyWin", &M::ChackLuckyWin, {L(ReelEvent::ON_SINGLE_REEL_STOP)})
        .Method("ChackHasLuckyWin", &M::ChackHasLuckyWin, {L(ReelEvent::ON_ALL_REEL_STOP)})
        .Method("OnReelStartRolling", &M::OnReelStartRolling, {L(ReelEvent::ON_REEL_START_ROLLING)})
        .Method("PlayStartSound", &M::PlayStartSound, {L(Korvane::Slot::FreeBoardEvent::ON_START_BOARD_COMPLETE)})
        .Method("OnRespinInit", &M::OnRespinInit, {L(O::FeatureEvent::ON_RESPIN_INIT)});
}

ENGINE_TYPE(Korvane::Slot::Ombrettu::Slot82_RespinBaseView, "Korvane.Slot.Ombrettu.Slot82_RespinBaseView") {
    using V = O::Slot82_RespinBaseView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("mediator", &V::mediator, {{"inject"}})
        .Field("respinWaitforScene", &V::respinWaitforScene)
        .Field("extendWild", &V::extendWild);
}

// HideWildExtend hears the same ON_REEL_START_ROLLING as the board's mediator, so the looping wild
// goes when a new roll begins.
ENGINE_TYPE(Korvane::Slot::Ombrettu::Slot82_RespinBaseViewMediator,
            "Korvane.Slot.Ombrettu.Slot82_RespinBaseViewMediator") {
    using M = O::Slot82_RespinBaseViewMediator;
    type.Base<Korvane::IMediator>()
        .Field("spinProxy", &M::spinProxy, {{"inject"}})
        .Field("featureProxy", &M::featureProxy, {{"inject"}})
        .Field("reelProxy", &M::reelProxy, {{"inject"}})
        .Field("winProxy", &M::winProxy, {{"inject"}})
        .Field("gameStateProxy", &M::gameStateProxy, {{"inject"}})
        .Method("OnRespinTrigger", &M::OnRespinTrigger, {L(O::FeatureEvent::ON_RESPIN_TRIGGER)})
        .Method("HideWildExtend", &M::HideWildExtend, {L(ReelEvent::ON_REEL_START_ROLLING)});
}

ENGINE_TYPE(Korvane::Slot::Ombrettu::Slot82_RespinButtonView, "Korvane.Slot.Ombrettu.Slot82_RespinButtonView") {
    using V = O::Slot82_RespinButtonView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("btn_MaxBet", &V::btn_MaxBet)
        .Field("btn_FreeSpinTime", &V::btn_FreeSpinTime)
        .Field("mediator", &V::mediator, {{"inject"}})
        .Method("OnRespinInit", &V::OnRespinInit);
}
