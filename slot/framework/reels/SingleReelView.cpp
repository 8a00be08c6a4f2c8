/*
 * Rolls one column by sliding rollingRoot down and, after each cell height, moving the bottom
 * symbol to the top with the next strip symbol. Update drives this frame by frame and calls Pass
 * for each cell height. Passes roll freely until SetCanStop, which puts curStripPos passCount
 * steps before the target; the counted passes then end in Damping, whose tween reports the stop.
 * SetRNG must therefore come before SetCanStop. The settings in reelSetting stay as loaded, while
 * runtimeReelSetting_ takes the changes made during a spin.
 */
#include "slot/framework/reels/SingleReelView.h"

#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "engine/tween/TransformTweens.h"
#include "slot/framework/reels/SymbolItem.h"

#include <algorithm>
#include <string>

namespace Korvane::Slot {

namespace {
constexpr const char* kSource = "Korvane.Slot.SingleReelView";
}

// A copy takes the configuration only. Positions, pass counts, flags, callbacks, the tween and the
// runtime settings start at their defaults, so the copy needs its own SetReelSetting before it can
// roll.
SingleReelView::SingleReelView(const SingleReelView& other)
    : engine::Behaviour(other),
      index(other.index),
      strip(other.strip),
      symbols(other.symbols),
      symbolCount(other.symbolCount),
      reelSetting(other.reelSetting),
      symbolSettingCollection(other.symbolSettingCollection),
      rollingRoot(other.rollingRoot),
      symbolItemAppearPos(other.symbolItemAppearPos),
      emgStopWithoutPassCountCheck(other.emgStopWithoutPassCountCheck) {}

int32_t SingleReelView::Wrap(int32_t pos) const { return WrapStripIndex(pos, StripLength()); }

int32_t SingleReelView::StripAt(int32_t pos) const {
    // An empty strip gives -1, which UpdateSymbol draws as a blank cell without an error.
    if (StripLength() == 0) return -1;
    return (*strip)[static_cast<size_t>(Wrap(pos))];
}

SymbolView* SingleReelView::Cell(int32_t cell) const {
    if (cell < 0 || cell >= CellCount()) return nullptr;
    return symbols[static_cast<size_t>(cell)].Get();
}

void SingleReelView::SetSymbolSetting(std::shared_ptr<SymbolSettingCollection> settings) {
    symbolSettingCollection = std::move(settings);
}

void SingleReelView::RefreshSymbolByRng(int32_t stripPos) {
    if (StripLength() == 0)
        engine::Log::Error(kSource, "column " + std::to_string(index) + " has no strip to draw from");
    // curStripPos is the strip position of cell 0, which lies above the window. With stripPos 5,
    // cell 0 shows entry 5 and the first visible row shows entry 6.
    curStripPos = Wrap(stripPos);
    for (int32_t k = 0; k < CellCount(); ++k)
        if (SymbolView* cell = Cell(k)) UpdateSymbol(cell, StripAt(stripPos + k));
}

void SingleReelView::DoReset() {
    if (!reelSetting || !runtimeReelSetting_) return;
    ReelSetting& run = *runtimeReelSetting_;
    // The first column has a pass count of its own. Speed-up caps the count at the number of
    // cells, so 12 passes become 5 in a column of 5 cells, still enough to replace each symbol
    // once.
    run.passCount = index == 0 ? reelSetting->firstPassCount : reelSetting->passCount;
    if (isSpeedUp) run.passCount = std::min(run.passCount, CellCount());
    // With acceleration on, the column starts from rest and Update raises the speed during the
    // first pass.
    run.normalSpeed = run.enableAccelerate ? 0.0f : reelSetting->normalSpeed;
    curPassCount = 0;
    totalPassCount = 0;
    // SetSlow overwrites the damping values, so they are taken from the loaded settings again for
    // each spin.
    run.dampingDuration = reelSetting->dampingDuration;
    run.dampingCurve = reelSetting->dampingCurve;
    isCanStop = false;
    isRolling = false;
    isEmgStopping = false;
    isSlowing = false;
}

void SingleReelView::SwapByTransform() {
    const int32_t n = CellCount();
    if (n == 0) return;
    // Places keep their positions and sorting orders; the objects move one place down and the
    // bottom one goes to the top.
    SymbolView* first = Cell(0);
    const engine::Vector3 firstPosition = first ? first->transform()->localPosition() : engine::Vector3();
    const int32_t firstOrder = first && first->foreground ? first->foreground->sortingOrder() : 0;
    // Going downwards, each cell reads the place below before that one has moved. The top place is
    // overwritten on the way, so its position and order were saved for the last cell.
    for (int32_t k = 0; k + 1 < n; ++k) {
        SymbolView* cell = Cell(k);
        SymbolView* below = Cell(k + 1);
        if (!cell || !below) continue;
        cell->transform()->SetLocalPosition(below->transform()->localPosition());
        cell->SetSortingOrder(below->foreground ? below->foreground->sortingOrder() : 0);
    }
    if (SymbolView* last = Cell(n - 1)) {
        last->transform()->SetLocalPosition(firstPosition);
        last->SetSortingOrder(firstOrder);
    }
    // The list must follow the objects: A B C D E becomes E A B C D, and cell 0 is again the top
    // one.
    std::rotate(symbols.begin(), symbols.end() - 1, symbols.end());
    curStripPos = Wrap(isReverse ? curStripPos + 1 : curStripPos - 1);
    DrawEnteringSymbol(Cell(0), StripAt(curStripPos));
}

void SingleReelView::DrawEnteringSymbol(SymbolView* top, int32_t symbolID) {
    // The report goes out even when the top cell is missing.
    if (top) UpdateSymbol(top, symbolID);
    onSymbolAppear(index, symbolID);
}

void SingleReelView::UpdateSymbol(SymbolView* refreshSymbol, int32_t symbolID) {
    if (!refreshSymbol) return;
    refreshSymbol->SetSymbolID(symbolID);
    const SymbolSetting* setting = symbolSettingCollection ? symbolSettingCollection->Find(symbolID) : nullptr;
    if (!setting) {
        // A negative id means an empty cell and is not logged; an unknown id from 0 up is logged.
        // Both clear the picture and leave the layer as it was.
        if (symbolID >= 0)
            engine::Log::Error(
                kSource, "column " + std::to_string(index) + ": no symbol setting for id " + std::to_string(symbolID));
        refreshSymbol->SetForeground(nullptr);
        return;
    }
    refreshSymbol->SetForeground(setting->foreground);
    refreshSymbol->SetLayer(setting->layerName);
}

void SingleReelView::DoEmgStop() {
    if (!isRolling || isEmgStopping || !reelSetting || !runtimeReelSetting_) return;
    ReelSetting& run = *runtimeReelSetting_;
    isEmgStopping = true;
    run.normalSpeed = reelSetting->normalSpeed * reelSetting->emgStopSpeedMultiple;
    const int32_t n = CellCount();
    // Cuts the way to the target to one full set of cells when more is left. With 5 cells, 12
    // passes and 4 done, 8 are left, so the count becomes 5. A column already heading for its
    // target is moved to 5 steps before it and counts anew; otherwise SetCanStop works out the
    // start from the new count.
    if (emgStopWithoutPassCountCheck || run.passCount - curPassCount > n) {
        run.passCount = n;
        if (isCanStop) {
            curStripPos = StartPosBefore(n);
            curPassCount = 0;
            totalPassCount = 0;
            return;
        }
    }
    SetCanStop();
}

void SingleReelView::Spin() {
    _isRespin = false;
    DoReset();
    // Set after DoReset, which clears the flag.
    isRolling = true;
    onSpin(index);
}

void SingleReelView::Respin() {
    _isRespin = true;
    DoReset();
    isRolling = true;
    onSpin(index);
}

void SingleReelView::SetReelSetting(std::shared_ptr<ReelSetting> setting) {
    reelSetting = std::move(setting);
    // The runtime settings are made anew just before CalculationSpeed, which needs the full
    // normalSpeed in them; DoReset later sets it to 0 when acceleration is on.
    runtimeReelSetting_ = reelSetting ? reelSetting->GetInstance<ReelSetting>(false) : nullptr;
    CalculationSpeed();
}

void SingleReelView::CalculationSpeed() {
    if (!runtimeReelSetting_ || !runtimeReelSetting_->enableAccelerate) return;
    const ReelSetting& run = *runtimeReelSetting_;
    const float v = run.normalSpeed;
    startSpeed = v * run.reelStartSpeed;
    endSpeed = v * run.reelEndSpeed;
    // Speed gained with each pass. For a normal speed of 20, a start factor of 0.25 and 3 passes,
    // startSpeed is 5 and the gain is 5, so SpeedProfile gives 10, 15 and 20. The lower bound of 1
    // avoids a division by zero.
    acceleration = (v - startSpeed) / static_cast<float>(std::max(run.reelStartAcceleratePass, 1));
    deceleration = (v - endSpeed) / static_cast<float>(std::max(run.reelEndDeceleratePass, 1));
    firstSymbolAcceleration = engine::Time::deltaTime() * startSpeed * startSpeed;
}

void SingleReelView::SetRNG(int32_t rng) {
    if (StripLength() == 0) engine::Log::Error(kSource, "column " + std::to_string(index) + " has no strip to stop on");
    // The target is the place of cell 0 above the window, one before the stop value, so that the
    // value itself lands on row 0: for 10 the target is 9.
    targetStripPos = Wrap(rng - 1);
}

int32_t SingleReelView::GetCanStopStartPos() const {
    return StartPosBefore(runtimeReelSetting_ ? runtimeReelSetting_->passCount : 0);
}

int32_t SingleReelView::StartPosBefore(int32_t passes) const {
    // A forward reel counts down to the target: target 9 and 6 passes start at 15 and draw 14 to
    // 9. A reverse reel counts up and must end with the target in its bottom cell, so with 5 cells
    // its top cell ends 4 further on.
    return isReverse ? Wrap(targetStripPos - passes + CellCount() - 1) : Wrap(targetStripPos + passes);
}

void SingleReelView::SetCanStop() {
    if (isCanStop) return;
    isCanStop = true;
    // The report goes out before the start is worked out, so a target or a slow setting made by
    // its listener still counts. The flag is set earlier, so a second call from there returns at
    // once.
    onCanStop(index);
    curStripPos = GetCanStopStartPos();
    if (reelSetting && runtimeReelSetting_)
        deltaSlowSpeed = (runtimeReelSetting_->normalSpeed - reelSetting->finalSlowSpeed) /
                         static_cast<float>(std::max(reelSetting->decreaseSlowCount, 1));
}

void SingleReelView::SetSlow() {
    if (isEmgStopping || !reelSetting || !runtimeReelSetting_) return;
    ReelSetting& run = *runtimeReelSetting_;
    isSlowing = true;
    // This changes the number of passes but not curStripPos. After SetCanStop the position has to
    // be moved to match, or the column stops beside its target.
    run.passCount = reelSetting->slowPassCount;
    run.normalSpeed = reelSetting->slowSpeed;
    run.dampingDuration = reelSetting->slowDampingDuration;
    run.dampingCurve = reelSetting->slowDampingCurve;
}

void SingleReelView::DecreaseSlowSpeed() {
    if (isEmgStopping || !reelSetting || !runtimeReelSetting_) return;
    ReelSetting& run = *runtimeReelSetting_;
    // With slow speed 12, final speed 4 and a count of 4, each step takes 2 off. Steps happen with
    // 4, 3, 2 and 1 passes left, giving 10, 8, 6 and 4.
    if (run.passCount - curPassCount <= reelSetting->decreaseSlowCount) run.normalSpeed -= deltaSlowSpeed;
}

void SingleReelView::MoveToExtraCountPos(int32_t addCount) {
    if (addCount != 0) curStripPos = Wrap(isReverse ? targetStripPos - addCount : targetStripPos + addCount);
}

void SingleReelView::AddRollingCount(int32_t addCount) {
    // Strip positions run against a forward reel's travel, so adding to curStripPos puts more
    // symbols before the target. passCount is not changed here; the caller has to raise it by the
    // same number.
    if (addCount != 0) curStripPos = Wrap(isReverse ? curStripPos - addCount : curStripPos + addCount);
}

void SingleReelView::ReplaceStrip(int32_t targetSymbolID, int32_t replaceSymbolID, int32_t checkCount,
                                  int32_t addCount) {
    const int32_t length = StripLength();
    if (length == 0) return;
    // Needs targetStripPos to be set. The upcoming symbols are searched for targetSymbolID first;
    // if it is found, the walk back from this position replaces one matching entry at most, in the
    // strip itself.
    const int32_t first = Wrap(addCount + targetStripPos - 1);
    const std::vector<int32_t> protectedPositions = GetCantReplaceList(targetStripPos);
    int32_t found = -1;
    for (int32_t i = 0; i < checkCount; ++i) {
        if (StripAt(isReverse ? curStripPos - i : curStripPos + i) == targetSymbolID) {
            found = i;
            break;
        }
    }
    if (found < 0) return;
    for (int32_t j = 0; j <= checkCount - found - 1; ++j) {
        const int32_t p = Wrap(first - j);
        if ((*strip)[static_cast<size_t>(p)] == targetSymbolID && !IsContentNumber(protectedPositions, p)) {
            (*strip)[static_cast<size_t>(p)] = replaceSymbolID;
            return;
        }
    }
}

std::vector<int32_t> SingleReelView::GetCantReplaceList(int32_t target) const {
    std::vector<int32_t> list;
    // The rows visible after the stop: for target 9 and 3 rows these are 10, 11 and 12. Changing
    // them would alter the result shown.
    for (int32_t i = 1; i <= symbolCount; ++i) list.push_back(Wrap(target + i));
    return list;
}

bool SingleReelView::IsContentNumber(const std::vector<int32_t>& list, int32_t number) {
    return std::find(list.begin(), list.end(), number) != list.end();
}

void SingleReelView::ResetSymbolPos() {
    if (rollingRoot) rollingRoot->SetLocalPosition(engine::Vector3(0, 0, 0));
}

// Rows count from the window's top and cell 0 lies above it, hence the 1 added.
// UpdateDampingSymbol takes the cell number itself and so reaches the cells outside the window
// too.
void SingleReelView::UpdateSymbol(int32_t row, int32_t symbolID) { UpdateSymbol(Cell(row + 1), symbolID); }

void SingleReelView::UpdateDampingSymbol(int32_t cell, int32_t symbolID) { UpdateSymbol(Cell(cell), symbolID); }

int32_t SingleReelView::ShownCell(int32_t row) const {
    // A reverse reel stops with its strip order upside down, so with 3 rows, row 0 is cell 3 and
    // row 2 is cell 1. A row outside the window falls through to row + 1, and Cell checks the
    // range.
    return isReverse && row >= 0 && row < symbolCount ? symbolCount - row : row + 1;
}

void SingleReelView::ShowSymbol(int32_t row) {
    if (SymbolView* cell = Cell(ShownCell(row))) cell->Show();
}

void SingleReelView::HideSymbol(int32_t row) {
    if (SymbolView* cell = Cell(ShownCell(row))) cell->Hide();
}

void SingleReelView::PlaySymbolAnimation(int32_t symbolIndex, std::string_view playID, float frame) {
    if (SymbolView* cell = Cell(symbolIndex + 1)) cell->PlayAnimation(playID, frame);
}

float SingleReelView::GetSymbolCurrentPlayFrame(int32_t symbolIndex) {
    SymbolView* cell = Cell(symbolIndex + 1);
    return cell ? cell->GetCurrentPlayFrame() : 0.0f;
}

SymbolView* SingleReelView::GetSymbolView(int32_t symbolIndex) const { return Cell(symbolIndex + 1); }

void SingleReelView::KillDamping() {
    if (dampingTween) dampingTween.Kill();
}

void SingleReelView::Update() {
    if (!isRolling || !runtimeReelSetting_ || !rollingRoot) return;
    ReelSetting& run = *runtimeReelSetting_;
    if (!isEmgStopping && !isSlowing && !_isRespin && totalPassCount == 0 && run.normalSpeed < startSpeed)
        run.normalSpeed = std::min(run.normalSpeed + firstSymbolAcceleration, startSpeed);
    const float cell = run.symbolSize.y;
    // Never more than one cell a frame: a slow frame slows the reel instead of skipping symbols.
    const float step = std::min(engine::Time::deltaTime() * run.normalSpeed * cell, cell);
    engine::Vector3 position = rollingRoot->localPosition();
    position.y -= step;
    const bool passed = position.y <= -cell;
    // The overshoot is kept, so the movement stays even: with a cell height of 100, -122 becomes
    // -22.
    if (passed) position.y += cell;
    // Written before Pass, since the last pass enters Damping, which sets its own start position;
    // writing afterwards would undo it.
    rollingRoot->SetLocalPosition(position);
    if (passed) Pass();
    // A respin has fixed speeds for its first three passes and then keeps the last one;
    // SpeedProfile leaves respins alone.
    if (_isRespin) {
        if (totalPassCount == 0)
            run.normalSpeed = 1.1f;
        else if (totalPassCount == 1)
            run.normalSpeed = 9;
        else if (totalPassCount == 2)
            run.normalSpeed = 19.2f;
    }
}

void SingleReelView::Pass() {
    SwapByTransform();
    ++totalPassCount;
    // Runs before curPassCount is raised, which is why SpeedProfile subtracts 1 for the pass just
    // made.
    SpeedProfile();
    if (!isCanStop || !runtimeReelSetting_) return;
    ++curPassCount;
    if (curPassCount >= runtimeReelSetting_->passCount) {
        Damping();
        return;
    }
    if (isSlowing) DecreaseSlowSpeed();
    if (symbolItem) CheckSymbolItem();
}

void SingleReelView::CheckSymbolItem() {
    if (!runtimeReelSetting_) return;
    const int32_t left = runtimeReelSetting_->passCount - curPassCount;
    // A symbol entering at the top moves down one cell with each pass left, and row y is cell y +
    // 1. For row 1 the item therefore boards the top cell when 2 passes are left.
    if (left < CellCount() && left == symbolItemAppearPos + 1) AttachSymbolItem(Cell(0));
}

void SingleReelView::AttachSymbolItem(SymbolView* carrier) {
    SymbolItem* item = symbolItem.Get();
    if (!item || !carrier) return;
    item->transform()->SetParent(carrier->transform(), false);
    item->gameObject()->SetActive(true);
}

void SingleReelView::SetSymbolItemPos(int32_t y, SymbolItem* item, std::function<void()> onItemPlayComplete) {
    symbolItemAppearPos = y;
    symbolItem = item;
    if (item) item->SetCompleteCallback(std::move(onItemPlayComplete));
}

void SingleReelView::PlaySymbolItem() {
    SymbolItem* item = symbolItem.Get();
    // Cleared before playing, so the item belongs to this stop only and a later spin does not
    // start it again.
    symbolItem = nullptr;
    if (!item) return;
    // A stop that came before the item boarded (a forced stop) still starts it from its cell.
    if (!item->gameObject()->activeSelf()) AttachSymbolItem(GetSymbolView(symbolItemAppearPos));
    // With no cell to carry it the item is still switched on, so that it plays.
    if (!item->gameObject()->activeSelf()) item->gameObject()->SetActive(true);
    item->Play(index);
}

void SingleReelView::SpeedProfile() {
    if (!runtimeReelSetting_ || !reelSetting) return;
    ReelSetting& run = *runtimeReelSetting_;
    if (!run.enableAccelerate || isSlowing || isEmgStopping || _isRespin) return;
    if (totalPassCount <= run.reelStartAcceleratePass) {
        run.normalSpeed = startSpeed + static_cast<float>(totalPassCount) * acceleration;
        return;
    }
    // Passes left after this one: with 8 passes and curPassCount still at 5, this is 2. The speed
    // falls by deceleration with each pass and reaches endSpeed at 0.
    const int32_t remaining = run.passCount - curPassCount - 1;
    run.normalSpeed = remaining <= run.reelEndDeceleratePass ? endSpeed + static_cast<float>(remaining) * deceleration
                                                             : reelSetting->normalSpeed;
}

void SingleReelView::Damping() {
    isSlowing = false;
    // Rolling ends before the report and the tween, so Update no longer moves the root while the
    // tween does.
    isRolling = false;
    onDamping(index);
    if (!rollingRoot || !runtimeReelSetting_) return;
    dampingStartPos = engine::Vector2(0, -0.01f);
    rollingRoot->SetLocalPosition(engine::Vector3(dampingStartPos.x, dampingStartPos.y, 0));
    if (dampingTween && dampingTween.IsComplete()) dampingTween.Kill();
    const ReelSetting& run = *runtimeReelSetting_;
    dampingTween = engine::TweenLocalMoveAxis(rollingRoot.Get(), engine::Axis::Y, 0, run.dampingDuration);
    if (run.dampingCurve) dampingTween.SetEase(*run.dampingCurve);
    // Each step checks the column again: the stop report may destroy it.
    dampingTween.OnComplete([stop = engine::WeakBind(this, [](SingleReelView& column) { column.onStop(column.index); }),
                             play = engine::WeakBind(this, &SingleReelView::PlaySymbolItem)] {
        stop();
        play();
    });
}

// The tween moves rollingRoot, so it must not outlive the column.
void SingleReelView::OnDestroy() { KillDamping(); }

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::SingleReelView, "Korvane.Slot.SingleReelView") {
    using Korvane::Slot::SingleReelView;
    // These fields are reachable by name. The strip and the symbol settings are not among them and
    // have to be set from code.
    type.Base<engine::Behaviour>()
        .Field("index", &SingleReelView::index)
        .Field("symbols", &SingleReelView::symbols)
        .Field("symbolCount", &SingleReelView::symbolCount)
        .Field("reelSetting", &SingleReelView::reelSetting)
        .Field("rollingRoot", &SingleReelView::rollingRoot)
        .Field("symbolItemAppearPos", &SingleReelView::symbolItemAppearPos)
        .Field("emgStopWithoutPassCountCheck", &SingleReelView::emgStopWithoutPassCountCheck);
}
