/*
 * Shows a scatter trigger along its paylines and takes it down again. TriggerScatter stores the
 * lines, presents the first one's win, starts the sounds and draws all lines with their frames.
 * TriggerScatterComplete hides those same lines, empties the list and tells the mediator. The
 * console text reads the same list, so it appears only while a trigger is stored.
 */
#include "slot/games/Crullen/Crullen_WinLineView.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/NetFormat.h"
#include "slot/framework/services/sound/SoundService.h"
#include "slot/framework/win/WinViewMediator.h"

namespace Korvane::Slot::Crullen {

// The list must not be empty, since its first entry is read at once; Crullen_WinViewMediator
// checks this before calling.
void Crullen_WinLineView::TriggerScatter(const std::vector<WinInfo>& lines) {
    // Kept as a copy because TriggerScatterComplete needs the same lines to hide them.
    scatterWinInfos = lines;
    if (scatterMask) scatterMask->SetActive(true);
    const WinInfo& first = scatterWinInfos.front();
    ShowWinInfo(first, true);
    if (logger) logger->LogWarning("Trigger Scatter....");
    // Stays null when the first line has no symbol positions; the coroutine is started either way.
    WinSymbolView* cell = nullptr;
    if (!first.winSymbolPos.empty()) {
        curPlaySymbolSetting = &SettingOf(first.winSymbolPos.front().id);
        cell = CellAt(first.winSymbolPos.front().positions);
    }
    StartCoroutine(DelayGetAnimationDuration(cell));
    if (soundService) {
        for (const std::string& name : scatterAlarmSound) soundService->PlayFX(name);
        if (curPlaySymbolSetting)
            for (const std::string& name : curPlaySymbolSetting->audioClipName) soundService->PlayFX(name);
    }
    ShowLine(scatterWinInfos, false);
}

void Crullen_WinLineView::ShowLine(const std::vector<WinInfo>& lines, bool showLineNumber) {
    for (const WinInfo& line : lines) {
        if (winLineGroup) winLineGroup->ShowLine(line.lineIndex, showLineNumber);
        for (const WinSymbolInfo& info : line.winSymbolPos) {
            if (WinFrame* frame = FrameAt(info.positions)) {
                // A negative index means no payline, so the frame takes the scatter colour, as it
                // does without a line group.
                frame->SetColor(line.lineIndex < 0 || !winLineGroup ? scatterColor
                                                                    : winLineGroup->GetLineColor(line.lineIndex));
                frame->Show();
            }
            if (WinSymbolView* cell = CellAt(info.positions); cell && winLineGroup)
                winLineGroup->SetLineMask(cell->transform()->position());
        }
    }
}

void Crullen_WinLineView::HideLine(const std::vector<WinInfo>& lines) {
    for (const WinInfo& line : lines) {
        if (winLineGroup) winLineGroup->HideLine(line.lineIndex);
        for (const WinSymbolInfo& info : line.winSymbolPos)
            if (WinFrame* frame = FrameAt(info.positions)) frame->Hide();
    }
}

void Crullen_WinLineView::TriggerScatterComplete() {
    // Hiding reads the list, so it has to come before the clear.
    HideLine(scatterWinInfos);
    scatterWinInfos.clear();
    if (scatterMask) scatterMask->SetActive(false);
    if (soundService)
        for (const std::string& name : scatterAlarmSound) soundService->StopFX(name);
    // Told last, when the lines, mask and alarm are already gone and the list is free for another
    // trigger.
    if (mediator) mediator->OnTriggerScatterComplete();
}

void Crullen_WinLineView::AppendConsoleLines(std::vector<std::string>& lines) const {
    if (scatterWinInfos.empty()) return;
    std::string line = "scatter lines:";
    for (size_t i = 0; i < scatterWinInfos.size(); ++i)
        line += std::string(i ? "," : "") + " line " + std::to_string(scatterWinInfos[i].lineIndex + 1);
    // The scatter count and the pay come from the first line alone; they are not summed over the
    // lines.
    const WinInfo& first = scatterWinInfos.front();
    line += " through the " + std::to_string(first.winSymbolPos.size()) + " scatters, paying " +
            engine::NetFormat::ToString(first.winCredit, "N0");
    lines.push_back(std::move(line));
}

}  // namespace Korvane::Slot::Crullen

ENGINE_TYPE(Korvane::Slot::Crullen::Crullen_WinLineView, "Korvane.Slot.Crullen.Crullen_WinLineView") {
    type.Base<Korvane::Slot::WinLineView>();
}
