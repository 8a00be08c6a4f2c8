/*
 * Builds a grid of hidden faces over the reel cells and animates them when a round changes its
 * symbols. For each mask on the win, a face fans in, the mediator swaps the reel symbol and calls
 * back, the face fans out, and a delayed report closes the cell. The huge face, when asked for,
 * plays two sequences before handing the same masks back to the mediator. Steps are chained by
 * callbacks, so a missing face must still pass control on, or the round would wait without end.
 */
#include "slot/games/Joskavel/FreeGameView_Joskavel.h"

#include "core/Injector.h"
#include "engine/object/GameObject.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "slot/games/Joskavel/FreeGameMediator_Joskavel.h"

namespace Korvane::Slot::Joskavel {

namespace {
// A missing reel or a row past the end counts as not hit, so the mask grid may be larger than the
// hit grid.
bool Marked(const FreeGameView_Joskavel::Hits& hits, size_t reel, size_t row) {
    return reel < hits.size() && hits[reel] && row < hits[reel]->size() && (*hits[reel])[row];
}
}  // namespace

// Copies the settings and references but leaves out the pending delays and the turning counters,
// so a copy starts with no change under way. A new setting has to be added to this list as well.
FreeGameView_Joskavel::FreeGameView_Joskavel(const FreeGameView_Joskavel& other)
    : Behaviour(other),
      symbolViewPrefab(other.symbolViewPrefab),
      faceSymbols(other.faceSymbols),
      faceSymbolsHuge(other.faceSymbolsHuge),
      symbolSettingCollection(other.symbolSettingCollection),
      mediator(other.mediator),
      symbolRoot(other.symbolRoot),
      showingLayer(other.showingLayer),
      changeFaceDelayTime(other.changeFaceDelayTime),
      setMultiple(other.setMultiple),
      sound_maskChange(other.sound_maskChange),
      sound_trasitBackground(other.sound_trasitBackground),
      sound_trasitChange(other.sound_trasitChange),
      sound_freeTrasitIn(other.sound_freeTrasitIn),
      sound_freeTrasitOut(other.sound_freeTrasitOut) {}

void FreeGameView_Joskavel::Awake() {
    // Injection fills in the mediator, so it has to come before the registration below.
    Injector::Inject(this);
    if (mediator) mediator->Register(this);
}

void FreeGameView_Joskavel::OnDestroy() {
    // Pending end reports are killed before the view leaves its mediator, so none fires for a view
    // that is going away.
    for (engine::Tween& delay : delays_)
        if (delay) delay.Kill();
    delays_.clear();
    if (mediator) mediator->Deregister(this);
}

// Gives null for a negative or out-of-range cell and for a cell whose face was not built; callers
// treat null as a face with nothing to play.
SymbolView* FreeGameView_Joskavel::Face(int32_t reel, int32_t row) const {
    if (reel < 0 || row < 0 || static_cast<size_t>(reel) >= faceSymbols.size() ||
        static_cast<size_t>(row) >= faceSymbols[static_cast<size_t>(reel)].size())
        return nullptr;
    return faceSymbols[static_cast<size_t>(reel)][static_cast<size_t>(row)].Get();
}

// True from the start of the huge animation until its end switches the object off again.
bool FreeGameView_Joskavel::HugeShown() const { return faceSymbolsHuge && faceSymbolsHuge->gameObject()->activeSelf(); }

void FreeGameView_Joskavel::InitChangeFace(const std::vector<std::vector<SymbolViewInfo>>& symbolView) {
    // The grid only grows. A repeated setup reuses the faces already built and just places, orders
    // and hides them again.
    if (faceSymbols.size() < symbolView.size()) faceSymbols.resize(symbolView.size());
    const std::string layer = "Game" + std::to_string(showingLayer);
    engine::Transform* parent = symbolRoot ? symbolRoot.Get() : transform();
    for (size_t i = 0; i < symbolView.size(); ++i) {
        if (faceSymbols[i].size() < symbolView[i].size()) faceSymbols[i].resize(symbolView[i].size());
        for (size_t j = 0; j < symbolView[i].size(); ++j) {
            engine::Ref<SymbolView>& face = faceSymbols[i][j];
            if (!face && symbolViewPrefab) {
                face = engine::Object::Instantiate(*symbolViewPrefab.Get(), parent);
                if (face)
                    face->gameObject()->SetName(symbolViewPrefab->gameObject()->name() + "_" + std::to_string(i) + "_" +
                                                std::to_string(j));
            }
            // Without a prefab the cell stays empty; its mask still changes the reel symbol, only
            // without an animation.
            if (!face) continue;
            face->SetSortingOrder(symbolView[i][j].sortingOrder);
            face->transform()->SetPosition(
                engine::Vector3(symbolView[i][j].position.x, symbolView[i][j].position.y, 0));
            if (symbolSettingCollection)
                face->SetRuntimeAnimatorController(symbolSettingCollection->animatorController);
            face->Hide();
            face->SetLayer(layer);
        }
    }
    if (faceSymbolsHuge) {
        faceSymbolsHuge->Hide();
        faceSymbolsHuge->gameObject()->SetActive(false);
        // One layer above the cell faces: with showingLayer 6 they lie on "Game6" and the huge
        // face on "Game7".
        faceSymbolsHuge->SetLayer("Game" + std::to_string(showingLayer + 1));
    }
}

void FreeGameView_Joskavel::FaceFadeInAnim_Huge(const Grid& symbolShow, int32_t faceSpriteNum,
                                                const Hits& screenHitData) {
    // Grid and hits are captured by value because the animations may end after the caller's
    // locals, which the references point to, are gone.
    const auto turnOn = [symbolShow, screenHitData](FreeGameView_Joskavel& view) {
        if (view.faceSymbolsHuge) {
            view.faceSymbolsHuge->Hide();
            // Switched off before the mediator is told, so HugeShown is already false when the
            // masks begin to turn.
            view.faceSymbolsHuge->gameObject()->SetActive(false);
        }
        if (view.mediator) view.mediator->OnFaceFadeOutAnimComplete_Huge(symbolShow, screenHitData);
    };
    // With no huge face the flow moves on at once, which also lets the mediator bring the music
    // back.
    if (!faceSymbolsHuge) {
        turnOn(*this);
        return;
    }
    faceSymbolsHuge->gameObject()->SetActive(true);
    faceSymbolsHuge->Show();
    // Two sequences play in a row: "0" first, then the one named by the face number, such as "6".
    // The mediator hears of the first one's end in between, and turnOn runs after the second.
    PlayThen(faceSymbolsHuge.Get(), "0", engine::WeakBind(this, [faceSpriteNum, turnOn](FreeGameView_Joskavel& view) {
                 if (view.mediator) view.mediator->OnFaceFadeInAnimComplete_Huge();
                 if (!view.faceSymbolsHuge) return turnOn(view);
                 PlayThen(view.faceSymbolsHuge.Get(), std::to_string(faceSpriteNum),
                          engine::WeakBind(&view, [turnOn](FreeGameView_Joskavel& self) { turnOn(self); }));
             }));
}

// A mask turns only when its value is above 0 and its cell is hit. A reel of {-1, 5, 6} with hits
// {true, true, false} turns row 1 alone, into symbol 5.
bool FreeGameView_Joskavel::FaceFadeInAnim_Min(const Grid& symbolShow, const Hits& screenHitData) {
    struct Cell {
        int32_t reel, row, face;
    };
    std::vector<Cell> cells;
    for (size_t i = 0; i < symbolShow.size(); ++i) {
        if (!symbolShow[i]) continue;
        for (size_t j = 0; j < symbolShow[i]->size(); ++j)
            if ((*symbolShow[i])[j] > 0 && Marked(screenHitData, i, j))
                cells.push_back({static_cast<int32_t>(i), static_cast<int32_t>(j), (*symbolShow[i])[j]});
    }
    // Both values are set before any cell starts, because a cell without a face calls the mediator
    // from inside the loop below.
    turning_ = static_cast<int32_t>(cells.size());
    turningInto_ = cells.empty() ? -1 : cells.front().face;
    for (const Cell& cell : cells) {
        SymbolView* face = Face(cell.reel, cell.row);
        const auto done = engine::WeakBind(this, [cell](FreeGameView_Joskavel& view) {
            if (view.mediator)
                view.mediator->OnFaceFadeInAnimComplete_Min(static_cast<float>(cell.reel), static_cast<float>(cell.row),
                                                            cell.face);
        });
        // Skips the fan but not the callback, so the reel symbol changes and the cell's end is
        // still reported.
        if (!face) {
            done();
            continue;
        }
        face->Show();
        PlayThen(face, kFan, done);
    }
    return !cells.empty();
}

// Takes the cell back as floats, x the reel and y the row. It runs once per turned cell, after the
// reel symbol has been swapped.
void FreeGameView_Joskavel::SymbolChangeFace(float x, float y) {
    SymbolView* face = Face(static_cast<int32_t>(x), static_cast<int32_t>(y));
    const auto report = engine::WeakBind(this, [](FreeGameView_Joskavel& view) {
        // Counted down before the mediator is called, so the console lines already leave this cell
        // out when listeners react.
        if (view.turning_ > 0) --view.turning_;
        if (view.mediator) view.mediator->OnFeaturComplete();
    });
    const auto hideThenReport = engine::WeakBind(this, [face, report](FreeGameView_Joskavel& view) {
        if (face) face->Hide();
        // The delay is kept in the list so that OnDestroy can kill it.
        view.delays_.push_back(engine::Tweens::DelayedCall(view.changeFaceDelayTime, report, false));
    });
    // A cell without a face still waits out the delay before it reports.
    if (!face) return hideThenReport();
    PlayThen(face, kFanOut, hideThenReport);
}

void FreeGameView_Joskavel::OnFaceTrasitOut_Huge() {
    if (mediator) mediator->OnFaceFadeOutAnim_Huge();
}

void FreeGameView_Joskavel::AppendConsoleLines(std::vector<std::string>& lines) const {
    if (HugeShown()) lines.push_back("face change: the huge face");
    // With three masks left this reads "3 masks turning into symbol 5"; the symbol is the first
    // cell's.
    if (turning_ > 0)
        lines.push_back("face change: " + std::to_string(turning_) + " mask" + (turning_ == 1 ? "" : "s") +
                        " turning into symbol " + std::to_string(turningInto_));
}

}  // namespace Korvane::Slot::Joskavel

ENGINE_TYPE(Korvane::Slot::Joskavel::FreeGameView_Joskavel, "Korvane.Slot.Joskavel.FreeGameView_Joskavel") {
    using Korvane::Slot::Joskavel::FreeGameView_Joskavel;
    type.Base<engine::Behaviour>()
        .Field("symbolViewPrefab", &FreeGameView_Joskavel::symbolViewPrefab)
        .Field("faceSymbolsHuge", &FreeGameView_Joskavel::faceSymbolsHuge)
        .Field("symbolSettingCollection", &FreeGameView_Joskavel::symbolSettingCollection)
        .Field("mediator", &FreeGameView_Joskavel::mediator, {{"inject"}})
        .Field("symbolRoot", &FreeGameView_Joskavel::symbolRoot)
        .Field("showingLayer", &FreeGameView_Joskavel::showingLayer)
        .Field("changeFaceDelayTime", &FreeGameView_Joskavel::changeFaceDelayTime)
        .Field("setMultiple", &FreeGameView_Joskavel::setMultiple)
        .Method("OnFaceTrasitOut_Huge", &FreeGameView_Joskavel::OnFaceTrasitOut_Huge);
}
