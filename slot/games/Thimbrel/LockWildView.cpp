#include "slot/games/Thimbrel/LockWildView.h"

#include "core/Injector.h"
#include "engine/reflect/TypeBuilder.h"
#include "slot/framework/cellreels/TwentyReelGrid.h"
#include "slot/games/Thimbrel/LockWildMediator.h"

#include <algorithm>

namespace Korvane::Slot::Thimbrel {

void LockWildView::Awake() { Injector::Inject(this); }

void LockWildView::OnEnable() {
    if (mediator) mediator->Register(this);
}

void LockWildView::OnDisable() {
    if (mediator) mediator->Deregister(this);
}

SymbolView* LockWildView::Overlay(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || static_cast<size_t>(x) >= usingSymbolViews.size() ||
        static_cast<size_t>(y) >= usingSymbolViews[static_cast<size_t>(x)].size())
        return nullptr;
    return usingSymbolViews[static_cast<size_t>(x)][static_cast<size_t>(y)].Get();
}

void LockWildView::Init(const std::vector<std::vector<SymbolViewInfo>>& allSymbolInfo) {
    if (!usingSymbolViews.empty() || !symbolPrefab) return;
    const SymbolSetting* wild = symbolSettingCollection && wildID >= 0 &&
                                        static_cast<size_t>(wildID) < symbolSettingCollection->symbolSettings.size()
                                    ? &symbolSettingCollection->symbolSettings[static_cast<size_t>(wildID)]
                                    : nullptr;
    for (size_t i = 0; i < allSymbolInfo.size(); ++i) {
        auto& column = usingSymbolViews.emplace_back();
        for (size_t j = 0; j < allSymbolInfo[i].size(); ++j) {
            const SymbolViewInfo& cell = allSymbolInfo[i][j];
            engine::GameObject* made = engine::Object::Instantiate(*symbolPrefab.Get(), transform());
            made->SetName(made->name() + "_" + std::to_string(i) + "x" + std::to_string(j));
            made->transform()->SetPosition({cell.position.x, cell.position.y, 0});
            auto* overlay = made->GetComponent<SymbolView>();
            if (overlay) {
                if (symbolSettingCollection)
                    overlay->SetRuntimeAnimatorController(symbolSettingCollection->animatorController);
                if (wild) overlay->SetForeground(wild->foreground);
                overlay->SetLayer(sortingLayer);
                overlay->SetSortingOrder(sortingOrderOffset + cell.sortingOrder);
            }
            made->SetActive(false);
            column.push_back(overlay);
        }
    }
}

void LockWildView::Show(int32_t x, int32_t y) {
    SymbolView* overlay = Overlay(x, y);
    if (!overlay) return;
    if (countWW < 1) {
        overlay->gameObject()->SetActive(true);
        lockWWs[0] = overlay;
        countWW = 1;
        return;
    }
    const auto held = lockWWs.begin() + countWW;
    if (std::find_if(lockWWs.begin(), held, [overlay](const auto& one) { return one.Get() == overlay; }) != held) {
        for (auto it = lockWWs.begin(); it != held; ++it)
            if (*it) (*it)->gameObject()->SetActive(true);
        return;
    }
    // One slot per cell: a twenty-first lock has no cell of its own.
    if (countWW >= kHeld) return;
    lockWWs[static_cast<size_t>(countWW)] = overlay;
    overlay->gameObject()->SetActive(true);
    ++countWW;
}

void LockWildView::ShowWWBefore() {
    for (int32_t k = 0; k < countWW; ++k)
        if (SymbolView* overlay = lockWWs[static_cast<size_t>(k)].Get()) {
            overlay->gameObject()->SetActive(true);
            overlay->PlayAnimation("WW_Idle", 0);
        }
}

void LockWildView::Hide(int32_t x, int32_t y) {
    if (SymbolView* overlay = Overlay(x, y)) overlay->gameObject()->SetActive(false);
}

void LockWildView::Clear() {
    for (auto& column : usingSymbolViews)
        for (auto& overlay : column)
            if (overlay) overlay->gameObject()->SetActive(false);
    countWW = 0;
    lockWWs.assign(static_cast<size_t>(kHeld), {});
}

bool LockWildView::IsShown(int32_t x, int32_t y) const {
    const SymbolView* overlay = Overlay(x, y);
    return overlay && overlay->gameObject()->activeSelf();
}

void LockWildView::AppendConsoleLines(std::vector<std::string>& lines) const {
    const std::string cells = TwentyReelGrid::CellWords([this](int32_t x, int32_t y) { return IsShown(x, y); });
    if (!cells.empty()) lines.push_back("locked wilds: " + cells);
}

}  // namespace Korvane::Slot::Thimbrel

ENGINE_TYPE(Korvane::Slot::Thimbrel::LockWildView, "Korvane.Slot.Thimbrel.LockWildView") {
    using Korvane::Slot::Thimbrel::LockWildView;
    type.Base<engine::Behaviour>()
        .Implements<Korvane::IView>()
        .Field("symbolPrefab", &LockWildView::symbolPrefab)
        .Field("mediator", &LockWildView::mediator, {{"inject"}})
        .Field("sortingLayer", &LockWildView::sortingLayer)
        .Field("sortingOrderOffset", &LockWildView::sortingOrderOffset)
        .Field("wildID", &LockWildView::wildID)
        .Field("symbolSettingCollection", &LockWildView::symbolSettingCollection);
}
