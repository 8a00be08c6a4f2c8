/*
 * Adds lines, frames and masks to what WinView shows, calling the base method first in each
 * override. Awake creates the frame root and the line group; InitWinSymbol has to run before
 * frames can appear, since FrameAt finds nothing until then. ShowAllWin starts a timed sweep over
 * the lines, DoShowWinRecurring presents the win at curWinInfoIndex, and ClearLastWinInfo takes
 * down the one at lastWinInfoIndex. Without a line group the frames still work.
 */
#include "slot/framework/win/WinLineView.h"

#include "core/Waiter.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/reels/IndexRange.h"
#include "slot/framework/win/WinViewMediator.h"

namespace Korvane::Slot {

// Copies settings only; frames, root and line group are made anew for each view in Awake and
// InitWinSymbol.
WinLineView::WinLineView(const WinLineView& other)
    : WinView(other),
      winFramePrefab(other.winFramePrefab),
      winLinePrefab(other.winLinePrefab),
      lineInterval(other.lineInterval),
      delayComplete(other.delayComplete),
      scatterColor(other.scatterColor),
      C1SymbolID(other.C1SymbolID) {}

void WinLineView::Awake() {
    WinView::Awake();
    engine::GameObject* root = engine::GameObject::Create("WinFrameRoot");
    root->transform()->SetParent(transform());
    root->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    winFrameRoot = root->transform();
    if (winLinePrefab) {
        WinLineGroup* group = engine::Object::Instantiate(*winLinePrefab.Get(), transform());
        if (group) {
            group->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
            winLineGroup = group;
        }
    }
}

// Cell positions carry the reel in x and the row in y, so (2, 1) means winFrames[2][1]. Cells
// outside the grid and slots without a frame give null.
WinFrame* WinLineView::FrameAt(engine::Vector2 position) const {
    const int32_t reel = static_cast<int32_t>(position.x), row = static_cast<int32_t>(position.y);
    if (!InRange(winFrames, reel) || !InRange(winFrames[Index(reel)], row)) return nullptr;
    return winFrames[Index(reel)][Index(row)].Get();
}

void WinLineView::InitWinSymbol(const std::vector<std::vector<SymbolViewInfo>>& symbolView) {
    WinView::InitWinSymbol(symbolView);
    if (!winFramePrefab) {
        if (logger) logger->LogError("InitWinSymbol: no win frame template; wins show no frames");
        return;
    }
    if (winFrames.size() < symbolView.size()) winFrames.resize(symbolView.size());
    for (size_t i = 0; i < symbolView.size(); ++i) {
        std::vector<engine::Ref<WinFrame>>& reel = winFrames[i];
        if (reel.size() < symbolView[i].size()) reel.resize(symbolView[i].size());
        for (size_t j = 0; j < symbolView[i].size(); ++j) {
            // Frames are reused when the method runs again and just moved to the new positions; a
            // slot whose copy failed is tried again then.
            if (!reel[j]) {
                WinFrame* copy = engine::Object::Instantiate(*winFramePrefab.Get(), winFrameRoot.Get());
                if (!copy) continue;
                copy->gameObject()->SetName(copy->gameObject()->name() + "_" + std::to_string(i) + "_" +
                                            std::to_string(j));
                reel[j] = copy;
            }
            const engine::Vector2 at = symbolView[i][j].position;
            reel[j]->transform()->SetPosition(engine::Vector3(at.x, at.y, 0));
            reel[j]->Hide();
        }
    }
}

void WinLineView::ShowAllWin(const WinParseData& winParseData, float winMultiple) {
    WinView::ShowAllWin(winParseData, winMultiple);
    std::vector<int32_t> lines;
    // A lineIndex of -1 means there is no line to draw. A line that won twice is listed twice and
    // takes two steps of the sweep.
    for (const WinInfo& win : winParseData.winInfos)
        if (win.lineIndex != -1) lines.push_back(win.lineIndex);
    StartCoroutine(ShowAllLines(std::move(lines)));
}

// Takes the list by value because the coroutine goes on after ShowAllWin has returned. Shown lines
// stay up until the sweep ends: with the default times ten lines take about 0.57 seconds, 10 times
// 0.032 plus 0.25. With no lines the mediator is still told, after delayComplete.
engine::Coroutine WinLineView::ShowAllLines(std::vector<int32_t> lines) {
    for (int32_t line : lines) {
        if (winLineGroup) winLineGroup->ShowLine(line, false);
        co_yield Waiter::WaitForSeconds(lineInterval);
    }
    co_yield Waiter::WaitForSeconds(delayComplete);
    if (winLineGroup)
        for (int32_t line : lines) winLineGroup->HideLine(line);
    if (mediator) mediator->OnShowAllWinComplete();
}

void WinLineView::DoShowWinRecurring() {
    WinView::DoShowWinRecurring();
    if (!winInfos || !InRange(*winInfos, curWinInfoIndex)) return;
    const WinInfo& win = (*winInfos)[Index(curWinInfoIndex)];
    if (win.lineIndex >= 0 && winLineGroup) winLineGroup->ShowLine(win.lineIndex, true);
    for (const WinSymbolInfo& info : win.winSymbolPos) {
        if (WinFrame* frame = FrameAt(info.positions)) {
            // The colour is read back from the drawn line so that frame and line match; wins
            // without a line, or a view without a group, use scatterColor.
            frame->SetColor(win.lineIndex < 0 || !winLineGroup ? scatterColor
                                                               : winLineGroup->GetLineColor(win.lineIndex));
            if (info.id != C1SymbolID) frame->Show();
        }
        // Cells left without a frame still get their mask. When a win has more cells than there
        // are masks, the earliest placed mask is moved on.
        if (WinSymbolView* cell = CellAt(info.positions); cell && winLineGroup)
            winLineGroup->SetLineMask(cell->transform()->position());
    }
}

void WinLineView::ClearLastWinInfo() {
    WinView::ClearLastWinInfo();
    if (winInfos && InRange(*winInfos, lastWinInfoIndex))
        for (const WinSymbolInfo& info : (*winInfos)[Index(lastWinInfoIndex)].winSymbolPos)
            if (WinFrame* frame = FrameAt(info.positions)) frame->Hide();
    if (winLineGroup) winLineGroup->Clear();
}

void WinLineView::Clear() {
    WinView::Clear();
    if (winLineGroup) winLineGroup->Clear();
    // Hides the frames of the whole grid, while ClearLastWinInfo touches only those of the last
    // win.
    for (const auto& reel : winFrames)
        for (const auto& frame : reel)
            if (frame) frame->Hide();
}

}  // namespace Korvane::Slot

ENGINE_TYPE(Korvane::Slot::WinLineView, "Korvane.Slot.WinLineView") {
    using Korvane::Slot::WinLineView;
    type.Base<Korvane::Slot::WinView>()
        .Field("winFramePrefab", &WinLineView::winFramePrefab)
        .Field("winLinePrefab", &WinLineView::winLinePrefab)
        .Field("lineInterval", &WinLineView::lineInterval)
        .Field("delayComplete", &WinLineView::delayComplete)
        .Field("scatterColor", &WinLineView::scatterColor)
        .Field("C1SymbolID", &WinLineView::C1SymbolID);
}
