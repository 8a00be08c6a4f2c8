/*
 * Drives one spin as a chain of callbacks between the reel set, its columns and the mediator.
 * DoSpin starts a coroutine that sets the columns rolling, waits for the CanStop state and
 * releases column 0; each settling or stopping report then releases the next column. The shared
 * rolling record carries stops, strips and sounds, and curReelIndex is written to it before a
 * column stage is reported. OnAllReelStop closes the spin and must run before another can start.
 * The rest redraws cells, plays sounds and pools the item drops.
 */
#include "slot/framework/reels/ReelView.h"

#include "core/Injector.h"
#include "core/Waiter.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/bases/LoggerContext.h"
#include "slot/framework/reels/IndexRange.h"
#include "slot/framework/reels/ReelViewMediator.h"
#include "slot/framework/reels/SymbolItem.h"
#include "slot/framework/services/sound/SoundService.h"

#include <algorithm>
#include <string>

namespace Korvane::Slot {

// Copies the settings only. The injected services, reel state, rolling record, waiting flags and
// item pool keep their defaults, so a copy begins idle and without a record. A new setting has to
// be added here as well, or copies lose it.
ReelView::ReelView(const ReelView& other)
    : engine::Behaviour(other),
      symbolSettingCollection(other.symbolSettingCollection),
      singleReelViews(other.singleReelViews),
      reelLayout(other.reelLayout),
      eachReelActiveInterval(other.eachReelActiveInterval),
      enableEmgStop(other.enableEmgStop),
      reelSetting(other.reelSetting),
      rollingSoundName(other.rollingSoundName),
      enableRollingSound(other.enableRollingSound),
      rollingSoundCount(other.rollingSoundCount),
      dampingSoundName(other.dampingSoundName),
      enabledampingSound(other.enabledampingSound),
      defaultSlowMotionSound(other.defaultSlowMotionSound),
      activeAdditionalCount(other.activeAdditionalCount),
      onReelStopSetCanStopIfSlow(other.onReelStopSetCanStopIfSlow),
      additionalCountList(other.additionalCountList),
      onSlowExtraProgram(other.onSlowExtraProgram),
      replaceTargetIDList(other.replaceTargetIDList),
      replaceSymbolID(other.replaceSymbolID),
      replaceCheckCount(other.replaceCheckCount),
      symbolItemPreset(other.symbolItemPreset),
      _freezeWhenItemAppear(other._freezeWhenItemAppear) {}

std::shared_ptr<SymbolSettingCollection> ReelView::runtimeSymbolSettingCollection() const {
    return symbolSettingCollection ? symbolSettingCollection->GetInstance<SymbolSettingCollection>(true) : nullptr;
}

// The layout value is cut to a whole number and then limited: a layout of 5 with three columns
// gives 3, and a negative one gives 0.
int32_t ReelView::ColumnCount() const { return std::clamp(static_cast<int32_t>(reelLayout.x), 0, GetReelCount()); }

// Null for an index out of range as well as for an empty reference, so callers test the pointer
// and need no range check of their own.
SingleReelView* ReelView::Column(int32_t index) const {
    return InRange(singleReelViews, index) ? singleReelViews[Index(index)].Get() : nullptr;
}

std::pair<SingleReelView*, int32_t> ReelView::ColumnAndRow(engine::Vector2 position) const {
    return {Column(static_cast<int32_t>(position.x)), static_cast<int32_t>(position.y)};
}

SymbolView* ReelView::CellAt(engine::Vector2 position) const {
    auto [column, row] = ColumnAndRow(position);
    return column ? column->GetSymbolView(row) : nullptr;
}

bool ReelView::NeedsSlowMotion(int32_t reelIndex) const {
    return rollingInfo && rollingInfo->NeedsSlowMotion(reelIndex);
}

// Grows the arrays and never shrinks them, so entries already filled are kept. It has to run
// before any per-column array is indexed without a check, as ReportDamping and OnAllReelStop do.
void ReelView::FitRecord(ReelRollingInfo& info) const {
    const size_t count = static_cast<size_t>(GetReelCount());
    if (info.rngInfo.size() < count) info.rngInfo.resize(count, 0);
    if (info.needSlowMotion.size() < count) info.needSlowMotion.resize(count, false);
    if (info.hitSounds.size() < count) info.hitSounds.resize(count);
    if (info.dampingSounds.size() < count) info.dampingSounds.resize(count);
    if (info.slowMotionSounds.size() < count) info.slowMotionSounds.resize(count);
}

// Injection comes first because the lines after it work with injected members. The handlers bound
// here are taken off again in OnDestroy, so a handler added to one list belongs in the other too.
void ReelView::Awake() {
    Injector::Inject(this);
    NameLoggerAfter(logger, this);
    const std::shared_ptr<SymbolSettingCollection> settings = runtimeSymbolSettingCollection();
    for (const auto& ref : singleReelViews) {
        SingleReelView* column = ref.Get();
        if (!column) continue;
        column->SetSymbolSetting(settings);
        // Without a shared setting, the column keeps the one it has.
        if (reelSetting) column->SetReelSetting(reelSetting);
        column->onCanStop.Add(SingleReelView::ReelEventHandler::Handler::Bind(this, &ReelView::OnSingleReelCanStop));
        column->onDamping.Add(SingleReelView::ReelEventHandler::Handler::Bind(this, &ReelView::OnSingleReelDamping));
        column->onSpin.Add(SingleReelView::ReelEventHandler::Handler::Bind(this, &ReelView::OnSingleReelSpin));
        column->onStop.Add(SingleReelView::ReelEventHandler::Handler::Bind(this, &ReelView::OnSingleReelStop));
        column->onSymbolAppear.Add(engine::Delegate<void(int32_t, int32_t)>::Bind(this, &ReelView::OnSymbolAppear));
    }
    InitSymbolItem();
}

void ReelView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void ReelView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

void ReelView::OnDestroy() {
    for (const auto& ref : singleReelViews) {
        SingleReelView* column = ref.Get();
        if (!column) continue;
        column->onCanStop.RemoveAllOf(this);
        column->onDamping.RemoveAllOf(this);
        column->onSpin.RemoveAllOf(this);
        column->onStop.RemoveAllOf(this);
        column->onSymbolAppear.RemoveAllOf(this);
    }
}

// The record passed in is sized and given the default sounds, and the waiting lists are cleared,
// even when an earlier record is kept and the result is false. Calling this in the middle of a
// spin would therefore lose the reports that are being held back.
bool ReelView::AdoptRecord(std::shared_ptr<ReelRollingInfo> info) {
    if (!info) return false;
    FitRecord(*info);
    const size_t count = static_cast<size_t>(GetReelCount());
    waitStopList.assign(count, false);
    waitDampingList.assign(count, false);
    for (size_t j = 0; j < count; ++j) {
        info->dampingSounds[j] = dampingSoundName;
        info->slowMotionSounds[j] = defaultSlowMotionSound;
    }
    if (rollingInfo) return false;
    rollingInfo = std::move(info);
    return true;
}

void ReelView::InitSingleReels(std::shared_ptr<ReelRollingInfo> info) {
    // A second registration keeps the first record and what the columns show.
    if (!AdoptRecord(std::move(info))) return;
    for (int32_t j = 0; j < GetReelCount(); ++j) {
        SingleReelView* column = Column(j);
        if (!column) continue;
        // The strip has to be in place before the redraw, which takes its symbols from it.
        column->strip = StripOf(j);
        // The top visible row shows the strip's last symbol.
        column->RefreshSymbolByRng(-2);
    }
}

// The result is indexed by column, then row. A cell that does not exist is a null entry and is not
// left out, so the inner lists are all equally long.
std::vector<std::vector<SymbolView*>> ReelView::GetAllSymbols() {
    const int32_t rows = std::max(static_cast<int32_t>(reelLayout.y), 0);
    std::vector<std::vector<SymbolView*>> all;
    for (int32_t x = 0; x < ColumnCount(); ++x) {
        std::vector<SymbolView*> column;
        for (int32_t y = 0; y < rows; ++y)
            column.push_back(CellAt(engine::Vector2(static_cast<float>(x), static_cast<float>(y))));
        all.push_back(std::move(column));
    }
    return all;
}

void ReelView::DoSpin() {
    waitSlowReelStopWhenEmgStop = false;
    // A request while the set is not idle starts no second routine, though the steps around this
    // line still run.
    if (reelState == ReelState::Idle) spinRoutine_ = StartCoroutine(SpinRoutine());
    StopAllSymbolAnimation();
    StopRollingSound();
}

// The state is checked again here, so a routine that begins when the set is no longer idle ends
// without touching a column.
engine::Coroutine ReelView::SpinRoutine() {
    if (reelState != ReelState::Idle) co_return;
    ChangeReelState(ReelState::Rolling);
    for (int32_t j = 0; j < GetReelCount(); ++j) {
        // The wait also comes before column 0: with an interval of 0.1 seconds, five columns start
        // at about 0.1, 0.2, 0.3, 0.4 and 0.5 seconds.
        if (WaitsBeforeEachColumn()) co_yield Waiter::WaitForSeconds(eachReelActiveInterval);
        SingleReelView* column = Column(j);
        if (!column) continue;
        column->Spin();
        // A stop pressed while the columns were still being released reached only those already
        // rolling; a later one joins it, or it would roll on for ever.
        if (reelState == ReelState::EmgStop) column->DoEmgStop();
    }
    // The mediator moves the state to CanStop once the result is handed over; an emergency stop or
    // a forced stop before that ends the wait, so it never runs into the next spin.
    while (reelState != ReelState::CanStop) {
        if (reelState != ReelState::Rolling) co_return;
        co_yield nullptr;
    }
    // This has to come before the first release. With activeAdditionalCount on, the stops are set
    // in ApplyExtraCounts, and OnSingleReelCanStop does not set them again.
    if (activeAdditionalCount) ApplyExtraCounts();
    OnReadyToStop();
}

// Only column 0 is released here. The others follow from OnSingleReelDamping or, for a slowed
// column that has to wait, from OnSingleReelStop.
void ReelView::OnReadyToStop() {
    if (SingleReelView* first = Column(0)) first->SetCanStop();
}

void ReelView::ApplyExtraCounts() {
    for (int32_t j = 0; j < GetReelCount(); ++j) {
        SingleReelView* column = Column(j);
        if (!column) continue;
        int32_t add = 0;
        if (column->isSpeedUp) {
            // Later columns get more extra symbols, which keeps their stops staggered. With a
            // symbolCount of 4, column 2 gets 3 * 6 = 18, and 5 more, 23 in all, if it is to run
            // in slow motion.
            add = (j + 1) * (column->symbolCount + 2);
            if (NeedsSlowMotion(j)) add += column->symbolCount + 1;
        } else if (InRange(additionalCountList, j)) {
            // The configured list counts only for a column that is not sped up; a column past the
            // end of the list adds 0.
            add = additionalCountList[Index(j)];
        }
        if (InRange(rollingInfo->rngInfo, j)) column->SetRNG(rollingInfo->rngInfo[Index(j)]);
        for (int32_t id : replaceTargetIDList) column->ReplaceStrip(id, replaceSymbolID, replaceCheckCount, add);
        column->MoveToExtraCountPos(add);
    }
}

void ReelView::DoEmgStop() {
    // waitOneFrameEmgStop keeps a second press from starting another routine while the first is
    // still waiting for its frame.
    if (!enableEmgStop || reelState != ReelState::CanStop || waitOneFrameEmgStop) return;
    StartCoroutine(EmgStopRoutine());
}

engine::Coroutine ReelView::EmgStopRoutine() {
    waitOneFrameEmgStop = true;
    co_yield nullptr;
    // The state can change during the frame waited, for instance when ForceAllReelStop sets it to
    // Idle, so ProcessEmgStop tests it again before it acts.
    ProcessEmgStop();
    waitOneFrameEmgStop = false;
}

void ReelView::ProcessEmgStop() {
    if (reelState != ReelState::CanStop) return;
    ChangeReelState(ReelState::EmgStop);
    StopRollingSound();
    // The sounds are settled before any column is told to stop, because ReportDamping reads them
    // from the record as soon as a column settles.
    OnEmgStopSetSound();
    for (int32_t j = 0; j < ReleaseCount(); ++j) {
        SingleReelView* column = Column(j);
        if (!column || !column->isRolling) continue;
        column->DoEmgStop();
        if (column->isSlowing && ReleasesByColumn()) {
            // The columns after a slowing one stop at the next settling report.
            waitSlowReelStopWhenEmgStop = true;
            break;
        }
    }
}

// Reduces the damping sounds of a joint stop, so that the columns do not all sound at once. A
// rolling column with a sound of its own takes precedence; without one, the last entry keeps its
// sound. Clearing needSlowMotion also keeps columns released later from slowing down.
void ReelView::OnEmgStopSetSound() {
    if (!rollingInfo) return;
    ReelRollingInfo& info = *rollingInfo;
    std::fill(info.needSlowMotion.begin(), info.needSlowMotion.end(), false);
    const int32_t n = static_cast<int32_t>(info.dampingSounds.size());
    int32_t special = -1;
    // Searched from the right, so the last rolling column with a sound other than the default is
    // chosen. The limit covers a record whose array is longer than the set has columns.
    for (int32_t k = std::min(n, GetReelCount()) - 1; k >= 0; --k) {
        SingleReelView* column = Column(k);
        if (column && column->isRolling && info.dampingSounds[Index(k)] != dampingSoundName) {
            special = k;
            break;
        }
    }
    if (special >= 0) {
        // If the chosen column is already slowing, every sound stays as it is.
        if (Column(special)->isSlowing) return;
        for (int32_t j = 0; j < n; ++j)
            if (j != special) info.dampingSounds[Index(j)].clear();
        return;
    }
    // With five entries, 3 down to 0 are cleared and entry 4 keeps its sound. An entry whose
    // column is slowing keeps its own too, since that column settles apart from the rest.
    for (int32_t j = n - 2; j >= 0; --j) {
        SingleReelView* column = Column(j);
        if (!column || !column->isSlowing) info.dampingSounds[Index(j)].clear();
    }
}

// Null when there is no record yet or it has no strip at that index. The index goes through
// StripIndexOf, so a subclass can let several entries share a strip.
ReelStrip ReelView::StripOf(int32_t entry) const {
    const int32_t index = StripIndexOf(entry);
    return rollingInfo && InRange(rollingInfo->strips, index) ? rollingInfo->strips[Index(index)] : nullptr;
}

// Hands the record's current strips to the released entries. Nothing is redrawn here, so the cells
// keep their symbols until a later update or roll.
void ReelView::RefreshStrip() {
    for (int32_t j = 0; j < ReleaseCount(); ++j)
        if (SingleReelView* column = Column(j)) column->strip = StripOf(j);
}

void ReelView::OnChangeSymbol(const ChangeSymbolInfo& info) {
    if (auto [column, row] = ColumnAndRow(info.position); column) column->UpdateSymbol(row, info.symbolID);
}

void ReelView::OnToggleSymbol(const ChangeSymbolInfo& info) {
    auto [column, row] = ColumnAndRow(info.position);
    if (!column) return;
    info.visible ? column->ShowSymbol(row) : column->HideSymbol(row);
}

void ReelView::OnForcePlaySymbol(const ChangeSymbolInfo& info) {
    if (SymbolView* cell = CellAt(info.position)) cell->PlayAnimation(info.animationClip, 0);
}

void ReelView::OnHideSymbol(engine::Vector2 changePos) {
    if (SymbolView* cell = CellAt(changePos)) cell->Hide();
}

void ReelView::OnShowSymbol(engine::Vector2 changePos) {
    if (SymbolView* cell = CellAt(changePos)) cell->Show();
}

void ReelView::ShowAllSymbol() {
    for (int32_t x = 0; x < GetReelCount(); ++x)
        if (SingleReelView* column = Column(x))
            for (int32_t row = 0; row < column->symbolCount; ++row) column->ShowSymbol(row);
}

void ReelView::UpdateSymbol(const std::vector<int32_t>& stripPos) {
    const int32_t count = std::min(static_cast<int32_t>(stripPos.size()), GetReelCount());
    // The argument is the position just above the top visible row: a stop of 0 passes -1. By the
    // same count, the -2 in InitSingleReels puts position -1, the strip's last symbol, in the top
    // row.
    for (int32_t j = 0; j < count; ++j)
        if (SingleReelView* column = Column(j)) column->RefreshSymbolByRng(stripPos[Index(j)] - 1);
}

// The table is indexed by column, then row, the other way round from the damping table below.
// Columns or rows missing from it keep their symbols.
void ReelView::UpdateSymbol(const std::vector<std::vector<int32_t>>& screenSymbol) {
    const int32_t count = std::min(static_cast<int32_t>(screenSymbol.size()), GetReelCount());
    for (int32_t j = 0; j < count; ++j) {
        SingleReelView* column = Column(j);
        if (!column) continue;
        for (size_t r = 0; r < screenSymbol[Index(j)].size(); ++r)
            column->UpdateSymbol(static_cast<int32_t>(r), screenSymbol[Index(j)][r]);
    }
}

void ReelView::UpdateSymbol_DampingSymbol(const std::vector<std::vector<int32_t>>& dampingSymbol) {
    for (size_t i = 0; i < dampingSymbol.size(); ++i) {
        const int32_t count = std::min(static_cast<int32_t>(dampingSymbol[i].size()), GetReelCount());
        for (int32_t j = 0; j < count; ++j) {
            SingleReelView* column = Column(j);
            if (!column) continue;
            // The first list goes to the column's first cell and any later list to its last. With
            // six cells, list 0 writes cell 0 and list 1 writes cell 5.
            const int32_t cell = i == 0 ? 0 : static_cast<int32_t>(column->symbols.size()) - 1;
            column->UpdateDampingSymbol(cell, dampingSymbol[i][Index(j)]);
        }
    }
}

// Moves only the position counter, wrapped into the strip; the symbols on screen are not redrawn.
void ReelView::UpdateCurrentStripPos(const std::vector<int32_t>& stripPos) {
    const int32_t count = std::min(static_cast<int32_t>(stripPos.size()), GetReelCount());
    for (int32_t j = 0; j < count; ++j) {
        SingleReelView* column = Column(j);
        if (!column) continue;
        column->curStripPos = column->Wrap(stripPos[Index(j)]);
    }
}

void ReelView::ForceAllReelStop() {
    // The routine is stopped first, or it could go on starting or releasing columns after they
    // have been put to rest.
    if (spinRoutine_) StopCoroutine(spinRoutine_);
    spinRoutine_ = {};
    for (int32_t j = 0; j < GetReelCount(); ++j) {
        SingleReelView* column = Column(j);
        if (!column) continue;
        column->KillDamping();
        column->ResetSymbolPos();
        column->DoReset();
        // A drop riding on a column that was put to rest still flies and reports.
        column->PlaySymbolItem();
    }
    // Called directly, so the set returns to Idle without waiting for the columns to report one by
    // one.
    OnAllReelStop();
}

// Needs a record and a valid index, both checked by OnSingleReelDamping. The mediator is called
// before the sound names are read, so a name changed in the record during that call is the one
// used.
void ReelView::ReportDamping(int32_t reelIndex) {
    FitRecord(*rollingInfo);
    lastDampingIndex = reelIndex;
    rollingInfo->curReelIndex = reelIndex;
    if (mediator) mediator->OnSingleReelDamping();
    const std::string& slowSound = rollingInfo->slowMotionSounds[Index(reelIndex)];
    if (!slowSound.empty()) StopFX(slowSound, false);
    PlayDampingSound(rollingInfo->dampingSounds[Index(reelIndex)]);
}

void ReelView::OnSingleReelDamping(int32_t reelIndex) {
    if (!rollingInfo || !InRange(waitDampingList, reelIndex)) return;
    // Reports are passed on in column order. If column 2 settles while lastDampingIndex is 0, it
    // is only marked; once column 1 has been handled, the end of this method takes up column 2.
    if (reelIndex != lastDampingIndex + 1) {
        waitDampingList[Index(reelIndex)] = true;
        return;
    }
    ReportDamping(reelIndex);
    // An emergency stop halted at a slowing column. Now that a column has settled, the remaining
    // ones are stopped together, so the normal release below is skipped.
    if (waitSlowReelStopWhenEmgStop) {
        waitSlowReelStopWhenEmgStop = false;
        for (int32_t j = reelIndex + 1; j < GetReelCount(); ++j)
            if (SingleReelView* column = Column(j)) column->DoEmgStop();
        return;
    }
    if (reelIndex >= ReleaseCount() - 1) return;
    const int32_t next = reelIndex + 1;
    if (!ReleasesByColumn()) {
        if (SingleReelView* column = Column(next)) column->SetCanStop();
    } else if (!(onReelStopSetCanStopIfSlow && NeedsSlowMotion(next))) {
        if (SingleReelView* column = Column(next)) column->SetCanStop();
        SetSlowAdditionalCount(reelIndex);
    }
    if (InRange(waitDampingList, next) && waitDampingList[Index(next)]) {
        // The mark is cleared before the call, so the held report is handled once.
        waitDampingList[Index(next)] = false;
        OnSingleReelDamping(next);
    }
}

void ReelView::OnSingleReelCanStop(int32_t reelIndex) {
    SingleReelView* column = Column(reelIndex);
    if (!rollingInfo || !column) return;
    FitRecord(*rollingInfo);
    ReelRollingInfo& info = *rollingInfo;
    info.curReelIndex = reelIndex;
    // Taken before the stop is set below, so that it still describes the symbols now on screen.
    // ReelStripCutCmd looks for its guarded symbols from this position.
    info.cutStripPos = column->curStripPos;
    if (NeedsSlowMotion(reelIndex)) {
        // ReportDamping stops this sound by the name in the record, so the entry should stay
        // unchanged until the column settles.
        PlayFX(info.slowMotionSounds[Index(reelIndex)], false);
        column->SetSlow();
    }
    if (!activeAdditionalCount) {
        if (InRange(info.rngInfo, reelIndex)) column->SetRNG(info.rngInfo[Index(reelIndex)]);
    }
    // Read after the stop has been set, so that it belongs to this spin's result.
    info.startPos = column->GetCanStopStartPos();
    info.passCount = column->runtimeReelSetting() ? column->runtimeReelSetting()->passCount : 0;
    // The mediator comes last, because the strip editing that follows from this stage needs
    // startPos and passCount filled in.
    if (mediator) mediator->OnSingleReelCanStop();
}

void ReelView::OnSingleReelSpin(int32_t reelIndex) {
    if (!rollingInfo) return;
    rollingInfo->curReelIndex = reelIndex;
    if (mediator) mediator->OnSingleReelSpin();
}

void ReelView::OnSingleReelStop(int32_t reelIndex) {
    if (!rollingInfo || !InRange(waitStopList, reelIndex)) return;
    // Kept in order like the settling reports, but with its own index and list, because a column
    // settles and stops at different times.
    if (reelIndex != lastStopIndex + 1) {
        waitStopList[Index(reelIndex)] = true;
        return;
    }
    lastStopIndex = reelIndex;
    rollingInfo->curReelIndex = reelIndex;
    if (mediator) mediator->OnSingleReelStop();
    // The last released entry ends the spin. OnAllReelStop resets the indices and the marks, so
    // nothing may follow it here.
    if (reelIndex >= ReleaseCount() - 1) {
        OnAllReelStop();
        return;
    }
    const int32_t next = reelIndex + 1;
    if (InRange(waitStopList, next) && waitStopList[Index(next)]) {
        waitStopList[Index(next)] = false;
        OnSingleReelStop(next);
        return;
    }
    // The counterpart of the case left out in OnSingleReelDamping: the slowed column is released
    // only now that its predecessor stands still.
    if (ReleasesByColumn() && onReelStopSetCanStopIfSlow && NeedsSlowMotion(next)) {
        if (SingleReelView* column = Column(next)) column->SetCanStop();
        SetSlowAdditionalCount(reelIndex);
    }
}

void ReelView::InitSymbolItem() {
    for (int32_t k = 0; k < static_cast<int32_t>(symbolItemPreset.size()); ++k)
        if (SymbolItem* item = NewItemDrop(k)) itemDropPool[k].emplace_back(item);
}

// Makes an inactive item under this object's transform. It is not put into the pool; that is left
// to the caller.
SymbolItem* ReelView::NewItemDrop(int32_t index) {
    if (!InRange(symbolItemPreset, index) || !symbolItemPreset[Index(index)]) return nullptr;
    SymbolItem* item = engine::Object::Instantiate(*symbolItemPreset[Index(index)].Get(), transform());
    if (!item) return nullptr;
    item->Init(this, index);
    item->gameObject()->SetActive(false);
    return item;
}

// Takes the oldest idle item and discards empty references on the way; when none is left, a new
// one is made. The item is out of the pool until ReleaseItemDrop returns it.
SymbolItem* ReelView::GetItemDrop(int32_t index) {
    std::deque<engine::Ref<SymbolItem>>& idle = itemDropPool[index];
    while (!idle.empty()) {
        engine::Ref<SymbolItem> item = idle.front();
        idle.pop_front();
        if (item) return item.Get();
    }
    return NewItemDrop(index);
}

void ReelView::ReleaseItemDrop(SymbolItem* itemDrop) {
    if (!itemDrop) return;
    std::deque<engine::Ref<SymbolItem>>& idle = itemDropPool[itemDrop->index()];
    // An item released twice must not be queued twice, or two drops could be given the same
    // object.
    for (const auto& ref : idle)
        if (ref.Get() == itemDrop) return;
    idle.emplace_back(itemDrop);
}

void ReelView::SetfreezeWhenItemAppear(bool value) {
    _freezeWhenItemAppear = value;
    if (!value && usingItem) usingItem->Resume();
}

void ReelView::RefuseItemDrop(const std::string& why, const std::function<void()>& onItemPlayComplete) {
    if (logger) logger->LogError("SetUpSymbolItem: " + why + "; the drop is not shown");
    if (onItemPlayComplete) onItemPlayComplete();
}

SymbolItem* ReelView::TakeItemDrop(int32_t itemIndex) {
    // Checked before GetItemDrop, whose map lookup would otherwise create an empty queue for an
    // unknown kind.
    if (!InRange(symbolItemPreset, itemIndex) || !symbolItemPreset[Index(itemIndex)]) return nullptr;
    return GetItemDrop(itemIndex);
}

void ReelView::SetUpSymbolItem(int32_t itemIndex, engine::Vector2 appearPos, std::function<void()> onItemPlayComplete) {
    const int32_t x = static_cast<int32_t>(appearPos.x);
    const int32_t y = static_cast<int32_t>(appearPos.y);
    // The layout limits the columns on the right, and Column gives null for a negative x.
    SingleReelView* column = x < ColumnCount() ? Column(x) : nullptr;
    if (!column || y < 0 || y >= column->symbolCount)
        return RefuseItemDrop("no cell (" + std::to_string(x) + ", " + std::to_string(y) + ")", onItemPlayComplete);
    SymbolItem* item = TakeItemDrop(itemIndex);
    if (!item) return RefuseItemDrop("no item template of kind " + std::to_string(itemIndex), onItemPlayComplete);
    usingItem = item;
    // The hold is set before the item is handed to the column, so it already applies when the item
    // is placed. Remembering the item in usingItem lets SetfreezeWhenItemAppear(false) resume it
    // later.
    item->delayPlay = _freezeWhenItemAppear;
    column->SetSymbolItemPos(y, item, std::move(onItemPlayComplete));
}

// Keeps the record's copy of the state equal to the view's, so state changes should go through
// here and not be assigned directly.
void ReelView::ChangeReelState(ReelState next) {
    reelState = next;
    if (rollingInfo) rollingInfo->reelState = next;
}

void ReelView::StopAllSymbolAnimation() {
    for (const auto& ref : singleReelViews)
        if (SingleReelView* column = ref.Get())
            for (const auto& cell : column->symbols)
                if (cell) cell->StopAnimation();
}

// An empty name plays nothing, which is how OnEmgStopSetSound silences a column by clearing its
// entry.
void ReelView::PlayFX(const std::string& name, bool onBgm) {
    if (soundService && !name.empty()) soundService->PlayFX(name, onBgm ? Sound::Channel::BGM : Sound::Channel::Effets);
}

void ReelView::StopFX(const std::string& name, bool onBgm) {
    if (soundService && !name.empty()) soundService->StopFX(name, onBgm ? Sound::Channel::BGM : Sound::Channel::Effets);
}

// Numbered clips are played in turn: with a rollingSoundCount of 3 the suffixes run 1, 2, 3, 1. A
// count of 0 or less repeats suffix 1. The full name is kept because StopRollingSound needs it.
void ReelView::PlayRollingSound() {
    if (!enableRollingSound) return;
    curRollingSoundName = rollingSoundName + std::to_string(curRollingCount + 1);
    PlayFX(curRollingSoundName, true);
    curRollingCount = rollingSoundCount > 0 ? (curRollingCount + 1) % rollingSoundCount : 0;
}

void ReelView::StopRollingSound() { StopFX(curRollingSoundName, true); }

void ReelView::PlayDampingSound(const std::string& clipName) {
    if (enabledampingSound) PlayFX(clipName, false);
}

void ReelView::StopSlowMotionSound(const std::vector<std::string>& sounds) {
    for (const std::string& sound : sounds) StopFX(sound, false);
}

// Does nothing unless extra counts are on and a hook is set. The hook is then called for each
// layout column, not only for the one just released.
void ReelView::SetSlowAdditionalCount(int32_t stopReelIndex) {
    if (!activeAdditionalCount || !onSlowExtraProgram || !rollingInfo) return;
    for (int32_t j = 0; j < ColumnCount(); ++j)
        onSlowExtraProgram->ExtraProgram(*rollingInfo, stopReelIndex, Column(j));
}

// ApplyExtraCounts reads this flag once the result is in, so a later change does not alter the
// extra counts of that spin.
void ReelView::SetSpeedUpMode(bool isSpeedUp) {
    for (const auto& ref : singleReelViews)
        if (SingleReelView* column = ref.Get()) column->isSpeedUp = isSpeedUp;
}

void ReelView::ChangeSymbolLayer(int32_t reel, int32_t symbol, const std::string& layerName) {
    if (SymbolView* cell = CellAt(engine::Vector2(static_cast<float>(reel), static_cast<float>(symbol))))
        cell->SetLayer(layerName);
}

void ReelView::OnTouch() {
    if (mediator) mediator->OnReelTouch();
}

void ReelView::OnSymbolAppear(int32_t reelIndex, int32_t symbolID) {
    if (mediator) mediator->OnSymbolAppear(reelIndex, symbolID);
}

// Puts everything back for the next spin. With both indices at -1, column 0 is again the first
// report accepted, and the per-column sounds and slow-motion flags do not carry over.
void ReelView::OnAllReelStop() {
    lastStopIndex = -1;
    lastDampingIndex = -1;
    ChangeReelState(ReelState::Idle);
    if (rollingInfo) {
        ReelRollingInfo& info = *rollingInfo;
        FitRecord(info);
        for (size_t j = 0; j < static_cast<size_t>(GetReelCount()); ++j) {
            info.needSlowMotion[j] = false;
            info.dampingSounds[j] = dampingSoundName;
            info.slowMotionSounds[j] = defaultSlowMotionSound;
            info.hitSounds[j].clear();
        }
    }
    std::fill(waitStopList.begin(), waitStopList.end(), false);
    std::fill(waitDampingList.begin(), waitDampingList.end(), false);
    // Called last, so a listener finds the set idle and may start a spin or fill the record
    // without having it reset afterwards.
    if (mediator) mediator->OnAllReelStop();
}

}  // namespace Korvane::Slot

// The settings registered here are the ones the copy constructor copies, so the two lists should
// be kept in step. Apart from reelState, no spin progress is registered.
ENGINE_TYPE(Korvane::Slot::ReelView, "Korvane.Slot.ReelView") {
    using Korvane::Slot::ReelView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("mediator", &ReelView::mediator, {{"inject"}})
        .Field("logger", &ReelView::logger, {{"inject-as-value"}})
        .Field("soundService", &ReelView::soundService, {{"inject"}})
        .Field("reelState", &ReelView::reelState)
        .Field("symbolSettingCollection", &ReelView::symbolSettingCollection)
        .Field("singleReelViews", &ReelView::singleReelViews)
        .Field("reelLayout", &ReelView::reelLayout)
        .Field("eachReelActiveInterval", &ReelView::eachReelActiveInterval)
        .Field("enableEmgStop", &ReelView::enableEmgStop)
        .Field("reelSetting", &ReelView::reelSetting)
        .Field("rollingSoundName", &ReelView::rollingSoundName)
        .Field("enableRollingSound", &ReelView::enableRollingSound)
        .Field("rollingSoundCount", &ReelView::rollingSoundCount)
        .Field("dampingSoundName", &ReelView::dampingSoundName)
        .Field("enabledampingSound", &ReelView::enabledampingSound)
        .Field("defaultSlowMotionSound", &ReelView::defaultSlowMotionSound)
        .Field("activeAdditionalCount", &ReelView::activeAdditionalCount)
        .Field("onSlowExtraProgram", &ReelView::onSlowExtraProgram)
        .Field("onReelStopSetCanStopIfSlow", &ReelView::onReelStopSetCanStopIfSlow)
        .Field("additionalCountList", &ReelView::additionalCountList)
        .Field("replaceTargetIDList", &ReelView::replaceTargetIDList)
        .Field("replaceSymbolID", &ReelView::replaceSymbolID)
        .Field("replaceCheckCount", &ReelView::replaceCheckCount)
        .Field("symbolItemPreset", &ReelView::symbolItemPreset)
        .Property("freezeWhenItemAppear", &ReelView::freezeWhenItemAppear, &ReelView::SetfreezeWhenItemAppear)
        .Method("OnTouch", &ReelView::OnTouch);
}
