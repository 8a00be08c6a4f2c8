/*
 * Animates round 2's wild figures on overlay symbols laid over the reel cells. InitSymbolView has
 * to run first, since it builds the overlays and mover pools that the other calls index.
 * PlayFeatureAnimation starts one phase over a figure grid and counts its running animations in
 * animationCounter; the last one to finish reaches PhaseEnded, which calls the mediator. The
 * mediator answers by starting the next phase, so Multiply leads to JumpOut and JumpOut to JumpIn.
 * The win animation reuses the same counter, so it must not overlap a phase.
 */
#include "slot/games/Kestavar/KestavarRound2LockWildView.h"

#include "core/Injector.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Random.h"
#include "engine/tween/Tweens.h"
#include "slot/games/Kestavar/FeatureSound.h"
#include "slot/games/Kestavar/KestavarRound2LockWildViewMediator.h"
#include "slot/games/Kestavar/Kestavar_JumpInMove.h"
#include "slot/games/Kestavar/Kestavar_JumpOutMove.h"

namespace Korvane::Slot::Kestavar {

void KestavarRound2LockWildView::Awake() {
    // Injection fills mediator, which the enable and disable hooks and the phase ends test for
    // null.
    Injector::Inject(this);
    if (lockMask) lockMask->SetActive(false);
}

void KestavarRound2LockWildView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void KestavarRound2LockWildView::OnDisable() {
    if (mediator) mediator->Deregister(this);
    // Cancels the jump-ins still waiting for their delay, which PlayRandomJumpInAnimation ties to
    // this view as their tween target.
    engine::Tweens::Kill(this);
}

void KestavarRound2LockWildView::OnDestroy() { engine::Tweens::Kill(this); }

// Gives null for a cell outside the built grid as well as for one whose prefab had no SymbolView,
// so callers need a single test. Columns may differ in length, because the row is checked against
// its own column.
SymbolView* KestavarRound2LockWildView::Overlay(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || static_cast<size_t>(x) >= symbolViews.size() ||
        static_cast<size_t>(y) >= symbolViews[static_cast<size_t>(x)].size())
        return nullptr;
    return symbolViews[static_cast<size_t>(x)][static_cast<size_t>(y)].Get();
}

// Rebuilds the whole set for a new layout: per cell one overlay, one jump-in mover and two
// jump-out movers, because a winning figure leaves as two. A board of 5 reels with 3 rows gets 15
// overlays, 15 jump-in movers and 30 jump-out movers when the prefabs are set and carry their
// components. Without symbolPrefab it returns before touching the old set.
void KestavarRound2LockWildView::InitSymbolView(const std::vector<std::vector<SymbolViewInfo>>& allSymbolPos) {
    if (!symbolPrefab) return;
    for (const auto& column : symbolViews)
        for (const auto& symbol : column)
            if (symbol) engine::Object::Destroy(symbol->gameObject());
    for (const auto& mover : kestavarJumpInPool)
        if (mover) engine::Object::Destroy(mover->gameObject());
    for (const auto& mover : kestavarJumpOutPool)
        if (mover) engine::Object::Destroy(mover->gameObject());
    // The lists are emptied along with the objects, so the pool counters can't pick a mover of the
    // earlier layout.
    symbolViews.clear();
    kestavarJumpInPool.clear();
    kestavarJumpOutPool.clear();
    // With no root assigned, overlays and movers are parented to this view's own transform.
    engine::Transform* symbols = symbolRoot ? symbolRoot.Get() : transform();
    engine::Transform* movers = kestavarRoot ? kestavarRoot.Get() : transform();
    for (size_t reel = 0; reel < allSymbolPos.size(); ++reel) {
        auto& column = symbolViews.emplace_back();
        for (size_t row = 0; row < allSymbolPos[reel].size(); ++row) {
            const engine::Vector2 at = allSymbolPos[reel][row].position;
            engine::GameObject* made = engine::Object::Instantiate(*symbolPrefab.Get(), symbols);
            made->SetName("_" + std::to_string(reel) + "x" + std::to_string(row));
            made->transform()->SetPosition({at.x, at.y, 0});
            auto* symbol = made->GetComponent<SymbolView>();
            if (symbol) {
                if (animatorController) symbol->SetRuntimeAnimatorController(animatorController);
                symbol->SetLayer(normalLayer);
            }
            made->SetActive(false);
            // Pushed even when null, so that the index in the column stays equal to the row.
            column.push_back(symbol);
            if (kestavarInPrefab) {
                engine::GameObject* in = engine::Object::Instantiate(*kestavarInPrefab.Get(), movers);
                if (auto* move = in->GetComponent<Kestavar_JumpInMove>()) {
                    move->SetData(kestavarJumpInDuration);
                    kestavarJumpInPool.push_back(move);
                }
                in->SetActive(false);
            }
            for (int32_t k = 0; k < 2 && kestavarOutPrefab; ++k) {
                engine::GameObject* out = engine::Object::Instantiate(*kestavarOutPrefab.Get(), movers);
                if (auto* move = out->GetComponent<Kestavar_JumpOutMove>()) {
                    move->SetData(kestavarJumpOutDuration, kestavarJumpOutDelay);
                    kestavarJumpOutPool.push_back(move);
                }
                out->SetActive(false);
            }
        }
    }
}

// Besides hiding the overlays this restores normalLayer, which the Multiply clip and landed
// figures replace with multiplyLayer. HideAllSymbol leaves the layer as it is.
void KestavarRound2LockWildView::ResetAllSymbol() {
    for (const auto& column : symbolViews)
        for (const auto& symbol : column)
            if (symbol) {
                symbol->SetLayer(normalLayer);
                symbol->StopAnimation();
                symbol->gameObject()->SetActive(false);
            }
}

void KestavarRound2LockWildView::HideAllSymbol() {
    for (const auto& column : symbolViews)
        for (const auto& symbol : column)
            if (symbol) {
                symbol->StopAnimation();
                symbol->gameObject()->SetActive(false);
            }
}

void KestavarRound2LockWildView::SetMaskVisible(bool visible) {
    if (lockMask) lockMask->SetActive(visible);
}

void KestavarRound2LockWildView::SetDoorVisible(bool visible) {
    if (dummyDoor) dummyDoor->SetActive(visible);
}

void KestavarRound2LockWildView::Show() { gameObject()->SetActive(true); }

void KestavarRound2LockWildView::Hide() { gameObject()->SetActive(false); }

// The layer depends on the caller: a figure that doesn't split stays on normalLayer during
// Multiply, while landed figures and full-board wilds go to multiplyLayer.
void KestavarRound2LockWildView::StandAsWild(SymbolView* symbol, const std::string& layer) {
    symbol->Setid(SymbolID::Wild);
    symbol->SetLayer(layer);
    if (wildForeground) symbol->SetForeground(wildForeground);
    symbol->gameObject()->SetActive(true);
}

// Reads a cell as 0 for no figure, 1 for a figure and 2 for a winning figure that becomes two.
// Multiply plays the clip on the 2s and stands the 1s as still wilds, JumpOut launches one or two
// movers per cell, and JumpIn only gathers cells here. animationCounter isn't reset at the start;
// the count relies on the previous phase having left it at zero.
void KestavarRound2LockWildView::PlayFeatureAnimation(const FigureGrid& grid, Round2State state, bool isFullKestavar) {
    kestavarJumpInSymbolPosition.clear();
    kestavarOutPoolCounter = 0;
    for (size_t reel = 0; reel < grid.size(); ++reel)
        for (size_t row = 0; row < grid[reel].size(); ++row) {
            const int32_t value = grid[reel][row];
            SymbolView* symbol = Overlay(static_cast<int32_t>(reel), static_cast<int32_t>(row));
            if (value == 0 || !symbol) continue;
            if (state == Round2State::Multiply) {
                if (value == 2) {
                    symbol->gameObject()->SetActive(true);
                    symbol->SetLayer(multiplyLayer);
                    ++animationCounter;
                    // The callback holds a Ref, and OnAnimationComplete accepts a null symbol but
                    // still counts down, so a missing symbol doesn't stall the phase.
                    engine::Ref<SymbolView> kept = symbol;
                    PlayThen(symbol, FeatureRound2Clip::MULTIPLY,
                             engine::WeakBind(this, [kept](KestavarRound2LockWildView& view) {
                                 view.OnAnimationComplete(kept.Get(), Round2State::Multiply);
                             }));
                } else if (value == 1) {
                    StandAsWild(symbol, normalLayer);
                }
            } else if (state == Round2State::JumpOut) {
                const engine::Vector3 at = symbol->transform()->position();
                const engine::Vector3 base{at.x + symbolCenterOffset.x, at.y + symbolCenterOffset.y, 0};
                // Staggers the rows: with the default of 0.1 s, row 0 gets no extra delay and row
                // 2 gets 0.2 s. This is separate from kestavarJumpOutDelay, which the mover
                // received through SetData.
                const float delay = static_cast<float>(row) * kestavarJumpOutRowDelay;
                const auto launch = [&](float shift, float flightX, int32_t side) {
                    if (kestavarJumpOutPool.empty()) return;
                    Kestavar_JumpOutMove* move = kestavarJumpOutPool[static_cast<size_t>(kestavarOutPoolCounter)].Get();
                    // The index wraps at the pool size, so it can't run past the end. With two
                    // movers pooled per cell, one phase doesn't need the same mover twice.
                    kestavarOutPoolCounter =
                        (kestavarOutPoolCounter + 1) % static_cast<int32_t>(kestavarJumpOutPool.size());
                    // Counted before the null test, because OnAnimationComplete takes one off
                    // again even when there is no mover to fly.
                    ++animationCounter;
                    if (!move) return OnAnimationComplete(symbol, Round2State::JumpOut);
                    const engine::Vector3 from{base.x + shift, base.y, 0};
                    move->transform()->SetPosition(from);
                    engine::Ref<SymbolView> kept = symbol;
                    engine::Ref<Kestavar_JumpOutMove> keptMove = move;
                    const auto landed = engine::WeakBind(this, [kept](KestavarRound2LockWildView& view) {
                        view.OnAnimationComplete(kept.Get(), Round2State::JumpOut);
                    });
                    move->StartMove(
                        {from.x + flightX, from.y + kestavarJumpOutOffSet.y, 0},
                        [landed, keptMove] {
                            // This call can end the phase and start the jump-in at once. That
                            // phase draws from the other pool, so hiding this mover afterwards
                            // doesn't touch a new figure.
                            landed();
                            if (keptMove) keptMove->SetVisible(false);
                        },
                        side, delay);
                };
                // A marked cell sends two figures, one to each side.
                launch(value == 2 ? -twoKestavarOffSetX : 0, kestavarJumpOutOffSet.x, 0);
                // With the default offsets, a winning cell whose base x is 1 launches its first
                // figure from 0.7 and this second one from 1.3, both rising 6 units, with the
                // sideways flight mirrored. A cell of value 1 skips this and sends its single
                // figure from x 1.
                if (value != 1) launch(twoKestavarOffSetX, -kestavarJumpOutOffSet.x, 1);
            } else {
                kestavarJumpInSymbolPosition.push_back({static_cast<float>(reel), static_cast<float>(row)});
                // PlayRandomJumpInAnimation restarts animationCounter and counts again, so only
                // animationExtraCounter carries this tally forward, to find the last landing.
                ++animationCounter;
                ++animationExtraCounter;
            }
        }
    // The launcher ends the phase itself when the list is empty, so falling through to the check
    // below would report the end twice.
    if (state == Round2State::JumpIn) return PlayRandomJumpInAnimation(kestavarJumpInSymbolPosition, isFullKestavar);
    // A grid with no figure to move still ends its phase.
    if (animationCounter == 0) PhaseEnded(state);
}

// Draws the cells in random order, each one once, since a picked cell is erased from the by-value
// list. Three cells with the default 0.2 s step start after 0, 0.2 and 0.4 s; on a full board they
// all get a delay of 0.
void KestavarRound2LockWildView::PlayRandomJumpInAnimation(std::vector<engine::Vector2> cells, bool isFullKestavar) {
    kestavarInPoolCounter = 0;
    animationCounter = 0;
    if (cells.empty()) return PhaseEnded(Round2State::JumpIn);
    for (int32_t k = 0; !cells.empty(); ++k) {
        const auto pick = static_cast<size_t>(engine::Random::Global().Next(static_cast<int32_t>(cells.size())));
        const engine::Vector2 cell = cells[pick];
        cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(pick));
        ++animationCounter;
        const float delay = isFullKestavar ? 0 : static_cast<float>(k) * randomKestavarJumpInDelay;
        engine::Tweens::DelayedCall(
            delay, engine::WeakBind(
                       this, [cell, isFullKestavar](KestavarRound2LockWildView& v) { v.JumpIn(cell, isFullKestavar); }))
            .SetTarget(this);
    }
}

// Flies the next pooled mover from the column's spawn point to the cell's overlay. Two callbacks
// go with it: landed counts towards the mediator's landing effect, done towards the end of the
// phase.
void KestavarRound2LockWildView::JumpIn(engine::Vector2 cell, bool isFullKestavar) {
    const auto x = static_cast<int32_t>(cell.x);
    const auto y = static_cast<int32_t>(cell.y);
    SymbolView* symbol = Overlay(x, y);
    // On a full board, index 0 marks the first jump, which carries the full-board landing sound so
    // that it isn't stacked once per figure. The choice has to be made before the index advances
    // below.
    const std::string sound = !isFullKestavar              ? FeatureSound::KESTAVAR_JUMP_IN_LANDING
                              : kestavarInPoolCounter == 0 ? FeatureSound::KESTAVAR_FULL_JUMP_IN_LANDING
                                                           : "";
    Kestavar_JumpInMove* move =
        kestavarJumpInPool.empty() ? nullptr : kestavarJumpInPool[static_cast<size_t>(kestavarInPoolCounter)].Get();
    if (!kestavarJumpInPool.empty())
        kestavarInPoolCounter = (kestavarInPoolCounter + 1) % static_cast<int32_t>(kestavarJumpInPool.size());
    const auto landed = engine::WeakBind(this, [](KestavarRound2LockWildView& view) {
        // The post-decrement yields the count before this landing, so 1 means the last figure has
        // come down and the effect fires then, not once per figure.
        const int32_t before = view.animationExtraCounter--;
        if (before == 1 && view.mediator) view.mediator->OnJumpInEffect();
    });
    engine::Ref<SymbolView> kept = symbol;
    const auto done = engine::WeakBind(
        this, [kept](KestavarRound2LockWildView& view) { view.OnAnimationComplete(kept.Get(), Round2State::JumpIn); });
    // With nothing to fly or nowhere to land, both callbacks run directly. Without them the two
    // counters would stay above zero and the phase would never end.
    if (!move || !symbol) {
        landed();
        return done();
    }
    move->transform()->SetPosition(DefineSpawnPoint(x, y));
    move->StartMove(symbol->transform()->position(), done, DefineSide(x), 0, sound, landed);
}

// Columns 0 and 1 use points 0 and 1, column 2 uses point 2 or 3 depending on the row, and columns
// 3 and 4 use points 4 and 5. Cell (2, 1) therefore starts at point 2 and cell (2, 2) at point 3.
// Any other column, or a point that isn't set, gives the origin.
engine::Vector3 KestavarRound2LockWildView::DefineSpawnPoint(int32_t x, int32_t y) const {
    const int32_t point = x == 0 ? 0 : x == 1 ? 1 : x == 2 ? (y <= 1 ? 2 : 3) : x == 3 ? 4 : x == 4 ? 5 : -1;
    if (point < 0 || static_cast<size_t>(point) >= spawnPoints.size() || !spawnPoints[static_cast<size_t>(point)])
        return {0, 0, 0};
    return spawnPoints[static_cast<size_t>(point)]->position();
}

// Runs once per counted animation, so a cell that sent two figures comes through twice, and hiding
// its overlay again changes nothing. The overlay is settled before the count is tested, because
// PhaseEnded may start the next phase on the same overlays.
void KestavarRound2LockWildView::OnAnimationComplete(SymbolView* symbol, Round2State state) {
    --animationCounter;
    if (symbol) {
        symbol->StopAnimation();
        symbol->gameObject()->SetActive(false);
        symbol->SetLayer(normalLayer);
        // A landed figure stands as a static wild above its cell.
        if (state == Round2State::JumpIn) StandAsWild(symbol, multiplyLayer);
    }
    if (animationCounter == 0) PhaseEnded(state);
}

void KestavarRound2LockWildView::PhaseEnded(Round2State state) {
    // Has to be zeroed before the mediator is called: its handler starts the next phase
    // synchronously, and that phase counts up from here. Zeroing afterwards would wipe out the new
    // count.
    animationCounter = 0;
    if (!mediator) return;
    if (state == Round2State::Multiply) {
        mediator->OnMultiplyKestavarComplete();
        // Comes after the mediator call, so the overlays are cleared once the jump-out movers have
        // taken their start positions from them.
        ResetAllSymbol();
    } else if (state == Round2State::JumpOut) {
        mediator->OnJumpOutComplete();
    } else {
        mediator->OnJumpInComplete();
    }
}

// Turns a reel's overlays wild one at a time from the last row to the first, each clip's callback
// starting the next. With 3 rows and a counter of 1 it visits rows 2, 1 and 0, then stops at
// counter 4. A missing overlay ends the chain early.
void KestavarRound2LockWildView::ReelEffectCallBack(int32_t reelIndex, int32_t counter) {
    if (reelIndex < 0 || static_cast<size_t>(reelIndex) >= symbolViews.size()) return;
    const auto n = static_cast<int32_t>(symbolViews[static_cast<size_t>(reelIndex)].size());
    if (counter >= n + 1) return;
    SymbolView* symbol = Overlay(reelIndex, n - counter);
    if (!symbol) return;
    engine::Ref<SymbolView> kept = symbol;
    PlayThen(symbol, FeatureRound2Clip::FULL_KESTAVAR,
             engine::WeakBind(this, [kept, reelIndex, counter](KestavarRound2LockWildView& view) {
                 if (kept) {
                     kept->StopAnimation();
                     view.StandAsWild(kept.Get(), view.multiplyLayer);
                 }
                 view.ReelEffectCallBack(reelIndex, counter + 1);
             }));
}

// Plays only the cells marked 2. The first pass shows and counts them and the second starts the
// clips, so animationCounter holds the full total before a callback can take one off. With nothing
// to play, completion is reported directly so that the caller's flow goes on. The overlays stay
// visible afterwards, because this path bypasses OnAnimationComplete.
void KestavarRound2LockWildView::PlayWinWildAnimation(const FigureGrid& grid) {
    int32_t started = 0;
    for (size_t reel = 0; reel < grid.size(); ++reel)
        for (size_t row = 0; row < grid[reel].size(); ++row)
            if (grid[reel][row] == 2)
                if (SymbolView* symbol = Overlay(static_cast<int32_t>(reel), static_cast<int32_t>(row))) {
                    symbol->gameObject()->SetActive(true);
                    ++started;
                }
    if (started == 0) {
        if (mediator) mediator->OnWinWildComplete();
        return;
    }
    if (mediator) mediator->PlayFX(FeatureSound::KESTAVAR_WILD_SYMBOL);
    animationCounter = started;
    for (size_t reel = 0; reel < grid.size(); ++reel)
        for (size_t row = 0; row < grid[reel].size(); ++row)
            if (grid[reel][row] == 2)
                if (SymbolView* symbol = Overlay(static_cast<int32_t>(reel), static_cast<int32_t>(row)))
                    PlayThen(symbol, FeatureRound2Clip::WILD_CLIP,
                             engine::WeakBind(this, [](KestavarRound2LockWildView& view) {
                                 if (view.animationCounter-- == 1 && view.mediator) view.mediator->OnWinWildComplete();
                             }));
}

// Prints reels and rows counted from 1. A grid with 1 at [0][1] and 2 at [3][2] gives "round 2: 2
// locked wild figures on reel 1 row 2, reel 4 row 3; 1 winning, to stand as two next spin".
// Without a mediator or proxy it reports no figure.
void KestavarRound2LockWildView::AppendConsoleLines(std::vector<std::string>& lines) const {
    // Until round 2's first spin the record in view is round 1's last: its figures stand in round 1,
    // and none has jumped onto round 2's reels yet.
    const FeatureProxy* proxy = mediator ? mediator->featureProxy.get() : nullptr;
    const FigureGrid* grid = proxy && !proxy->firstRoundOfRound2 ? &proxy->GetCurrentKestavarPosition() : nullptr;
    std::string cells;
    int32_t count = 0, marked = 0;
    for (size_t reel = 0; grid && reel < grid->size(); ++reel)
        for (size_t row = 0; row < (*grid)[reel].size(); ++row)
            if ((*grid)[reel][row] != 0) {
                cells += (count++ == 0 ? "" : ", ") + std::string("reel ") + std::to_string(reel + 1) + " row " +
                         std::to_string(row + 1);
                marked += (*grid)[reel][row] == 2;
            }
    std::string line = count == 0 ? "round 2: no locked wild figure"
                                  : "round 2: " + std::to_string(count) + " locked wild " +
                                        (count == 1 ? "figure" : "figures") + " on " + cells;
    if (marked > 0) line += "; " + std::to_string(marked) + " winning, to stand as two next spin";
    lines.push_back(std::move(line));
}

}  // namespace Korvane::Slot::Kestavar

// Registers the configurable fields and the injected mediator by name. The overlays, pools and
// counters are left out because InitSymbolView and the phases fill them at run time.
ENGINE_TYPE(Korvane::Slot::Kestavar::KestavarRound2LockWildView, "Korvane.Slot.Kestavar.KestavarRound2LockWildView") {
    using Korvane::Slot::Kestavar::KestavarRound2LockWildView;
    using V = KestavarRound2LockWildView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("symbolCenterOffset", &V::symbolCenterOffset)
        .Field("twoKestavarOffSetX", &V::twoKestavarOffSetX)
        .Field("kestavarJumpOutOffSet", &V::kestavarJumpOutOffSet)
        .Field("symbolPrefab", &V::symbolPrefab)
        .Field("symbolRoot", &V::symbolRoot)
        .Field("kestavarRoot", &V::kestavarRoot)
        .Field("animatorController", &V::animatorController)
        .Field("wildForeground", &V::wildForeground)
        .Field("lockMask", &V::lockMask)
        .Field("spawnPoints", &V::spawnPoints)
        .Field("kestavarInPrefab", &V::kestavarInPrefab)
        .Field("kestavarOutPrefab", &V::kestavarOutPrefab)
        .Field("kestavarJumpOutDelay", &V::kestavarJumpOutDelay)
        .Field("kestavarJumpOutDuration", &V::kestavarJumpOutDuration)
        .Field("randomKestavarJumpInDelay", &V::randomKestavarJumpInDelay)
        .Field("kestavarJumpOutRowDelay", &V::kestavarJumpOutRowDelay)
        .Field("kestavarJumpInDuration", &V::kestavarJumpInDuration)
        .Field("mediator", &V::mediator, {{"inject"}})
        .Field("multiplyLayer", &V::multiplyLayer)
        .Field("normalLayer", &V::normalLayer)
        .Field("dummyDoor", &V::dummyDoor);
}
