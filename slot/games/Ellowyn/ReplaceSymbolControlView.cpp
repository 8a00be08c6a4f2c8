/*
 * Animates an overlay of cells above the reels: winning symbols shake, shatter and fade, the new
 * ones fall in, and the shattered cells keep a dark background until it is cleared.
 * CheckReplaceSymbol must build the cells first; StartStep and ResetBackground then just set up
 * state, and Update moves the step and the clearing along on separate clocks. hitPos holds the
 * cells of the running step and clearingCells_ those fading back. Each of the two ends by
 * reporting to the mediator, even when the view is disabled halfway.
 */
#include "slot/games/Ellowyn/ReplaceSymbolControlView.h"

#include "core/Injector.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/games/Ellowyn/ReplaceSymbolControlMediator.h"

#include <algorithm>

namespace Korvane::Slot::Ellowyn {

namespace {

using Layer = ReplaceViewSprite;

// Share of a duration that has passed, kept within 0 and 1: 0.5 of 2 seconds gives 0.25, and 3 of
// 2 gives 1. A duration of zero or less counts as finished, which also avoids dividing by zero.
float Progress(float elapsed, float duration) {
    return duration <= 0 ? 1.0f : std::clamp(elapsed / duration, 0.0f, 1.0f);
}

}  // namespace

void ReplaceSymbolControlView::Awake() {
    Injector::Inject(this);
    // Room for a full grid, so filling either list during play needs no new allocation at that
    // size.
    hitPos.reserve(static_cast<size_t>(kReels * kRows));
    clearingCells_.reserve(static_cast<size_t>(kReels * kRows));
}

void ReplaceSymbolControlView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void ReplaceSymbolControlView::OnDisable() {
    // A step or a clearing cut short still ends, so the state waiting for it goes on.
    if (stepRunning_) EndStep();
    if (clearing_) EndClearing();
    if (mediator) mediator->Deregister(this);
}

// Returns null for a negative index, an index past the built grid, or an empty slot. Callers can
// therefore loop over kReels and kRows before any cell has been built.
ReplaceSymbolView* ReplaceSymbolControlView::Cell(int32_t reel, int32_t row) const {
    if (reel < 0 || row < 0 || static_cast<size_t>(reel) >= replaceSymbol.size()) return nullptr;
    const auto& cells = replaceSymbol[static_cast<size_t>(reel)];
    return static_cast<size_t>(row) < cells.size() ? cells[static_cast<size_t>(row)].Get() : nullptr;
}

const std::shared_ptr<engine::Sprite>& ReplaceSymbolControlView::SymbolPicture(int32_t id) const {
    // Static because the function returns a reference: an id outside the list, such as the -1 used
    // for a missing cell, gets this lasting null pointer.
    static const std::shared_ptr<engine::Sprite> kNone;
    return id >= 0 && static_cast<size_t>(id) < symbol.size() ? symbol[static_cast<size_t>(id)] : kNone;
}

void ReplaceSymbolControlView::CheckReplaceSymbol(const std::vector<std::vector<SymbolViewInfo>>& cells,
                                                  GameScene gameScene) {
    // The cells are built once. A later call changes neither them nor curGameScene, so the scene
    // of the first successful call decides the backgrounds and shatter animations.
    if (InsteadSymbolInitialized() || !symbolview) return;
    curGameScene = gameScene;
    const bool base = gameScene == GameScene::Base;
    for (size_t reel = 0; reel < cells.size(); ++reel) {
        auto& column = replaceSymbol.emplace_back();
        for (size_t row = 0; row < cells[reel].size(); ++row) {
            ReplaceSymbolView* cell = engine::Object::Instantiate(*symbolview.Get(), transform());
            cell->gameObject()->SetName("_" + std::to_string(reel) + "x" + std::to_string(row));
            cell->gameObject()->SetActive(true);
            // The number is the drawing order within a sorting layer, and 3 or more selects
            // "Game3": shatter, 5, goes there, while background, 1, goes to "Game2". background
            // lies above background_dark, which lets the clearing fade the bright picture in over
            // the dark one.
            const std::pair<Layer, int32_t> orders[] = {{Layer::originalSymbol, 3},
                                                        {Layer::repalceSymbol, 4},
                                                        {Layer::shatter, 5},
                                                        {Layer::background, 1},
                                                        {Layer::background_dark, 0}};
            for (const auto& [layer, order] : orders) {
                cell->SetSymbolSortingLayer(layer, order >= 3 ? "Game3" : "Game2");
                cell->SetSymbolSortingOrder(layer, order);
            }
            // The new symbol's parent may carry a sprite renderer of its own; it gets the same
            // layer and order as originalSymbol.
            if (cell->replaceSymbol)
                if (engine::Transform* parent = cell->replaceSymbol->transform()->parent())
                    if (auto* renderer = parent->gameObject()->GetComponent<engine::SpriteRenderer>()) {
                        renderer->SetSortingLayerName("Game3");
                        renderer->SetSortingOrder(3);
                    }
            // At rest the three symbol layers are off, so the overlay shows no symbols of its own
            // over the reels.
            cell->SetSymbolActive(Layer::originalSymbol, false);
            cell->SetSymbolActive(Layer::repalceSymbol, false);
            cell->SetSymbolActive(Layer::shatter, false);
            cell->SetSymbolPicture(Layer::background, base ? baseSymbolBG1 : freeSymbolBG1);
            cell->SetSymbolPicture(Layer::background_dark, base ? baseSymbolBG2 : freeSymbolBG2);
            const engine::Vector2 at = cells[reel][row].position;
            // x and y come from the reel cell, while z stays as the instantiated cell has it. The
            // move comes before KeepRestPositions, so the rest positions are taken with the cell
            // in place.
            cell->transform()->SetPosition({at.x, at.y, cell->transform()->position().z});
            cell->KeepRestPositions();
            column.emplace_back(cell);
        }
    }
}

void ReplaceSymbolControlView::StartStep(const std::vector<std::vector<bool>>& hits,
                                         const std::vector<std::vector<int32_t>>& now,
                                         const std::vector<std::vector<int32_t>>& next) {
    // A step still running is ended first, while hitPos still lists its cells, so its report names
    // the right ones.
    if (stepRunning_) EndStep();
    hitPos.clear();
    for (size_t reel = 0; reel < hits.size(); ++reel)
        for (size_t row = 0; row < hits[reel].size(); ++row)
            if (hits[reel][row] && Cell(static_cast<int32_t>(reel), static_cast<int32_t>(row)))
                hitPos.push_back({static_cast<float>(reel), static_cast<float>(row)});
    for (size_t reel = 0; reel < replaceSymbol.size(); ++reel)
        for (size_t row = 0; row < replaceSymbol[reel].size(); ++row) {
            ReplaceSymbolView* cell = replaceSymbol[reel][row].Get();
            if (!cell) continue;
            // A cell outside either grid gets -1, which SymbolPicture turns into no picture.
            const int32_t old = reel < now.size() && row < now[reel].size() ? now[reel][row] : -1;
            const int32_t fresh = reel < next.size() && row < next[reel].size() ? next[reel][row] : -1;
            // Pictures are set on all cells, but just the hit cells have their symbol layers
            // switched on during the step.
            cell->SetSymbolPicture(Layer::originalSymbol, SymbolPicture(old));
            cell->SetSymbolPicture(Layer::repalceSymbol, SymbolPicture(fresh));
        }
    if (soundService) soundService->PlayFX(SOUND_SHATTER);
    for (const engine::Vector2& at : hitPos) {
        ReplaceSymbolView* cell = Cell(static_cast<int32_t>(at.x), static_cast<int32_t>(at.y));
        cell->SetSymbolActive(Layer::originalSymbol, true);
        // A cell already darkened by an earlier clearing keeps its dark background; the others
        // start from the bright one.
        if (!cell->GetDarkActive()) cell->SetSymbolActive(Layer::background, true);
    }
    stepRunning_ = true;
    // Clearing both flags lets Shatter and the start of the fall each run once in the new step.
    shattered_ = falling_ = false;
    stepTime_ = 0;
    // A step without cells to shatter ends on the next frame all the same.
}

void ReplaceSymbolControlView::Update() {
    // Unscaled time, so a changed time scale does not slow down or speed up the effects.
    const float delta = engine::Time::unscaledDeltaTime();
    if (stepRunning_) {
        stepTime_ += delta;
        UpdateStep(stepTime_);
    }
    // Tested after the step, so a clearing requested by the step's final report already advances
    // in this frame.
    if (clearing_) {
        clearTime_ += delta;
        UpdateClearing(clearTime_);
    }
}

// Runs the step from its total elapsed time. With, say, shakeDuration 0.5,
// delayCallShatterDuration 0.1, delayFallDuration 0.3, fallDuration 0.4 and delayFallCompleted
// 0.2, the cells shatter at 0.6, start to fall at 0.9, land at 1.3, and the step ends at 1.5. A
// long frame may pass several of these points in one call; the order of the code still performs
// each phase in turn.
void ReplaceSymbolControlView::UpdateStep(float elapsed) {
    for (const engine::Vector2& at : hitPos)
        Cell(static_cast<int32_t>(at.x), static_cast<int32_t>(at.y))
            ->DoShakeObject(elapsed, shakeDuration, shakeStrength, shakeVibrato, shakeRandomness);
    const float shatterAt = shakeDuration + delayCallShatterDuration;
    if (elapsed < shatterAt) return;
    // The flag, not the exact time, makes this happen once, since frames rarely land on the
    // threshold itself.
    if (!shattered_) Shatter();
    const float since = elapsed - shatterAt;
    // The shatter layer fades in while the old symbol fades out, both driven by the same progress
    // but shaped by their own curves.
    const float fade = Progress(since, alphaDuration);
    for (const engine::Vector2& at : hitPos) {
        ReplaceSymbolView* cell = Cell(static_cast<int32_t>(at.x), static_cast<int32_t>(at.y));
        cell->DoSymbolAlpha(Layer::shatter, 0, 1, fade, shatterAlphaCurve);
        cell->DoSymbolAlpha(Layer::originalSymbol, 1, 0, fade, symbolAlphaCurve);
    }
    // The fall is timed from the shatter and not from the end of the fade, so the two overlap when
    // alphaDuration is longer than delayFallDuration.
    if (since < delayFallDuration) return;
    if (!falling_) {
        falling_ = true;
        for (const engine::Vector2& at : hitPos)
            Cell(static_cast<int32_t>(at.x), static_cast<int32_t>(at.y))->SetSymbolActive(Layer::repalceSymbol, true);
    }
    const float fall = Progress(since - delayFallDuration, fallDuration);
    for (const engine::Vector2& at : hitPos)
        Cell(static_cast<int32_t>(at.x), static_cast<int32_t>(at.y))
            ->FallReplaceSymbol(fixYToFallSymbol, fall, symbolFallCurve);
    // Kept as the last statement: EndStep reports to the mediator, whose listeners may start a new
    // step and refill hitPos.
    if (since >= delayFallDuration + fallDuration + delayFallCompleted) EndStep();
}

void ReplaceSymbolControlView::Shatter() {
    shattered_ = true;
    const bool base = curGameScene == GameScene::Base;
    for (const engine::Vector2& at : hitPos) {
        ReplaceSymbolView* cell = Cell(static_cast<int32_t>(at.x), static_cast<int32_t>(at.y));
        cell->SetSymbolActive(Layer::shatter, true);
        // Starts transparent, so the layer does not flash at full strength before the fade sets
        // its alpha.
        cell->SetSymbolAlpha(Layer::shatter, 0);
        // A cell that is already dark plays the DARK animation and keeps its background. Otherwise
        // the bright background is swapped for the dark one, which stays after the step.
        if (cell->GetDarkActive()) {
            cell->PlayAnimation(base ? DARK_BASE_SHATTER_ANIMATION : DARK_FREE_SHATTER_ANIMATION);
        } else {
            cell->SetSymbolActive(Layer::background, false);
            cell->SetSymbolActive(Layer::background_dark, true);
            cell->PlayAnimation(base ? BASE_SHATTER_ANIMATION : FREE_SHATTER_ANIMATION);
        }
    }
    // Tells a later ResetBackground that there may be dark cells to fade back.
    needClearSymbolBackground = true;
}

void ReplaceSymbolControlView::EndStep() {
    // Cleared before the report, so a StartStep made in answer to it does not end this step a
    // second time.
    stepRunning_ = false;
    // All cells are made ready for the next turn, not just the hit ones, since StartStep put
    // pictures on the whole grid.
    for (int32_t reel = 0; reel < kReels; ++reel)
        for (int32_t row = 0; row < kRows; ++row)
            if (ReplaceSymbolView* cell = Cell(reel, row)) cell->SetNewReplaceTurn();
    if (mediator) mediator->OnReelSymbolEffectEnd(hitPos);
}

// Starts the fade back to bright backgrounds; the work itself is done by UpdateClearing. A request
// during a running clearing is ignored, as that clearing will report anyway, and when nothing was
// darkened the report goes out at once.
void ReplaceSymbolControlView::ResetBackground() {
    if (clearing_) return;
    if (!needClearSymbolBackground) {
        if (mediator) mediator->OnClearSymbolBackgroundEnd();
        return;
    }
    clearing_ = true;
    clearTime_ = 0;
    clearingCells_.clear();
}

void ReplaceSymbolControlView::UpdateClearing(float elapsed) {
    if (elapsed < recoverDelayDueation) return;
    // An empty list means the cells have not been collected yet. Collecting after the delay, and
    // not in ResetBackground, includes cells that turned dark in the meantime.
    if (clearingCells_.empty()) {
        for (int32_t reel = 0; reel < kReels; ++reel)
            for (int32_t row = 0; row < kRows; ++row) {
                ReplaceSymbolView* cell = Cell(reel, row);
                if (!cell || !cell->GetDarkActive()) continue;
                // Alpha goes to 0 before the layer is switched on, so the bright background does
                // not appear at full strength ahead of its fade.
                cell->SetSymbolAlpha(Layer::background, 0);
                cell->SetSymbolActive(Layer::background, true);
                clearingCells_.push_back({static_cast<float>(reel), static_cast<float>(row)});
            }
        if (clearingCells_.empty()) {
            // Nothing dark: done at once, and the backgrounds are still to be cleared.
            clearing_ = false;
            if (mediator) mediator->OnClearSymbolBackgroundEnd();
            return;
        }
    }
    // With a delay of 0.2 and a fade of 0.5, an elapsed time of 0.45 gives a progress of 0.5. The
    // dark picture stays on underneath until EndClearing removes it.
    const float fade = Progress(elapsed - recoverDelayDueation, recoverAlphaDuration);
    for (const engine::Vector2& at : clearingCells_)
        Cell(static_cast<int32_t>(at.x), static_cast<int32_t>(at.y))
            ->DoSymbolAlpha(Layer::background, 0, 1, fade, symbolRecoverAlphaCurve);
    if (elapsed >= recoverDelayDueation + recoverAlphaDuration) EndClearing();
}

void ReplaceSymbolControlView::EndClearing() {
    clearing_ = false;
    for (const engine::Vector2& at : clearingCells_)
        if (ReplaceSymbolView* cell = Cell(static_cast<int32_t>(at.x), static_cast<int32_t>(at.y)))
            cell->SetSymbolActive(Layer::background_dark, false);
    clearingCells_.clear();
    // Both flags are down before the report, so a ResetBackground made in answer to it reports at
    // once and starts no new fade.
    needClearSymbolBackground = false;
    if (mediator) mediator->OnClearSymbolBackgroundEnd();
}

// Restores dark cells directly, without shake, shatter or sound. The cells must already be built:
// before CheckReplaceSymbol has run, Cell returns null and nothing is darkened.
void ReplaceSymbolControlView::Darken(const std::vector<std::vector<bool>>& cells) {
    for (size_t reel = 0; reel < cells.size(); ++reel)
        for (size_t row = 0; row < cells[reel].size(); ++row) {
            ReplaceSymbolView* cell = Cell(static_cast<int32_t>(reel), static_cast<int32_t>(row));
            if (!cell || !cells[reel][row]) continue;
            cell->SetSymbolActive(Layer::background, false);
            cell->SetSymbolActive(Layer::background_dark, true);
            // Set so that the next ResetBackground fades these restored cells like ones shattered
            // in play.
            needClearSymbolBackground = true;
        }
}

// Puts the whole grid back to bright backgrounds at once, with no fade and no report to the
// mediator.
void ReplaceSymbolControlView::QuikeResetBackground() {
    for (int32_t reel = 0; reel < kReels; ++reel)
        for (int32_t row = 0; row < kRows; ++row) {
            ReplaceSymbolView* cell = Cell(reel, row);
            if (!cell) continue;
            // An interrupted fade can leave the background partly transparent, so the alpha is
            // restored as well as the layer.
            cell->SetSymbolAlpha(Layer::background, 1);
            cell->SetSymbolActive(Layer::background, true);
            cell->SetSymbolActive(Layer::background_dark, false);
        }
}

void ReplaceSymbolControlView::AppendConsoleLines(std::vector<std::string>& lines) const {
    int32_t dark = 0;
    for (const auto& column : replaceSymbol)
        for (const auto& cell : column) dark += cell && cell->GetDarkActive();
    // Three cells in a running step and five dark ones give "cells: 3 shattering and refilling; 5
    // shattered this round".
    std::string line = "cells: ";
    line += stepRunning_ ? std::to_string(hitPos.size()) + " shattering and refilling" : "at rest";
    if (dark > 0) line += "; " + std::to_string(dark) + " shattered this round";
    lines.push_back(std::move(line));
    // The chain's own line is added just when DescribeState returns some text, so no blank line
    // reaches the console.
    if (mediator && mediator->featureProxy && mediator->gameStateProxy)
        if (std::string chain = mediator->featureProxy->DescribeState(mediator->gameStateProxy->curScene);
            !chain.empty())
            lines.push_back(std::move(chain));
}

std::vector<WinInfo> ReplaceSymbolControlView::ConsoleEarlierWins(GameScene scene) const {
    // Without a mediator or its featureProxy there are no earlier steps to report, so the list is
    // empty.
    if (!mediator || !mediator->featureProxy) return {};
    return mediator->featureProxy->EarlierStepWins(scene);
}

}  // namespace Korvane::Slot::Ellowyn

ENGINE_TYPE(Korvane::Slot::Ellowyn::ReplaceSymbolControlView, "Korvane.Slot.Ellowyn.ReplaceSymbolControlView") {
    using Korvane::Slot::Ellowyn::ReplaceSymbolControlView;
    // mediator and soundService carry the inject tag and are filled in Awake; the pictures and
    // timings are registered without it, so they have to be set by other means before a step uses
    // them.
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("mediator", &ReplaceSymbolControlView::mediator, {{"inject"}})
        .Field("soundService", &ReplaceSymbolControlView::soundService, {{"inject"}})
        .Field("symbolview", &ReplaceSymbolControlView::symbolview)
        .Field("symbol", &ReplaceSymbolControlView::symbol)
        .Field("baseSymbolBG1", &ReplaceSymbolControlView::baseSymbolBG1)
        .Field("baseSymbolBG2", &ReplaceSymbolControlView::baseSymbolBG2)
        .Field("freeSymbolBG1", &ReplaceSymbolControlView::freeSymbolBG1)
        .Field("freeSymbolBG2", &ReplaceSymbolControlView::freeSymbolBG2)
        .Field("shakeDuration", &ReplaceSymbolControlView::shakeDuration)
        .Field("shakeStrength", &ReplaceSymbolControlView::shakeStrength)
        .Field("shakeVibrato", &ReplaceSymbolControlView::shakeVibrato)
        .Field("shakeRandomness", &ReplaceSymbolControlView::shakeRandomness)
        .Field("delayCallShatterDuration", &ReplaceSymbolControlView::delayCallShatterDuration)
        .Field("alphaDuration", &ReplaceSymbolControlView::alphaDuration)
        .Field("delayFallDuration", &ReplaceSymbolControlView::delayFallDuration)
        .Field("fallDuration", &ReplaceSymbolControlView::fallDuration)
        .Field("delayFallCompleted", &ReplaceSymbolControlView::delayFallCompleted)
        .Field("fixYToFallSymbol", &ReplaceSymbolControlView::fixYToFallSymbol)
        .Field("recoverDelayDueation", &ReplaceSymbolControlView::recoverDelayDueation)
        .Field("recoverAlphaDuration", &ReplaceSymbolControlView::recoverAlphaDuration);
}
