/*
 * Builds the debug panel on the current lobby canvas and gives the app two hooks through which it
 * starts the tools. BindHooks has to run first; the start hook then creates the log window, and
 * the panel hook opens the panel. Both the hook and the panel's log button reach that window
 * through one shared reference.
 */
#include "tools/dev/DevTools.h"

#include "app/DevToolsHooks.h"
#include "app/MainControl.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/object/WeakBind.h"
#include "tools/dev/DeBugPanel.h"
#include "tools/dev/DebugLogWindow.h"
#include "tools/dev/DevPanelLayout.h"
#include "tools/dev/DevScenes.h"

namespace {

// Created on the first call and kept for the whole run, so every caller sees the same reference.
engine::Ref<DebugLogWindow>& logWindow() {
    static engine::Ref<DebugLogWindow> window;
    return window;
}

// A panel button that calls `method` on the panel while it lives.
engine::Delegate<void()> On(DeBugPanel* panel, void (DeBugPanel::*method)()) { return engine::WeakBind(panel, method); }

}  // namespace

DebugLogWindow* DevTools::LogWindow() { return logWindow().Get(); }

DeBugPanel* DevTools::OpenDebugPanel() {
    engine::GameObject* canvas = MainControl::NowCanvas();
    if (!canvas) return nullptr;
    // An open panel is reused, so repeated calls don't stack panels; a child of that name without
    // the component doesn't count, and a new panel is built.
    if (engine::Transform* open = canvas->transform()->Find("DeBugPanel"))
        if (auto* panel = open->gameObject()->GetComponent<DeBugPanel>()) return panel;
    engine::GameObject* object = DevPanelLayout::Panel("DeBugPanel", "DeBugPanel", canvas->transform(), 0);
    // Added before the buttons because their callbacks bind to this component.
    auto* panel = object->AddComponent<DeBugPanel>();
    // Looks the window up at each click, so the button does nothing while there is none.
    DevPanelLayout::Button(*object, "LogWindow", "Log window", [] {
        if (DebugLogWindow* window = LogWindow()) window->SetDisplay(!window->display);
    });
    DevPanelLayout::Button(*object, "QrScanner", "QR scanner", On(panel, &DeBugPanel::OnOpenQrScanner));
    DevPanelLayout::Button(*object, "Scenes", "Test scenes and demos", [] { DevScenes::OpenList(); });
    DevPanelLayout::Button(*object, "Ping", "Ping", On(panel, &DeBugPanel::CheckPingBtn));
    DevPanelLayout::Button(*object, "LevelMax", "Level max", On(panel, &DeBugPanel::LevelMax));
    DevPanelLayout::Button(*object, "ForceLogout", "Force logout", On(panel, &DeBugPanel::ForceLogout));
    DevPanelLayout::Button(*object, "AllPackages", "All packages", On(panel, &DeBugPanel::OnShowAllPackage));
    DevPanelLayout::Button(*object, "RewardVideo", "Rewarded advert", On(panel, &DeBugPanel::OnRewardVideoTest));
    DevPanelLayout::Button(*object, "MediationTest", "Mediation test", On(panel, &DeBugPanel::OnMediationTest));
    DevPanelLayout::Button(*object, "Close", "Close", [object = engine::Ref<engine::GameObject>(object)] {
        if (object) engine::Object::Destroy(object.Get());
    });
    return panel;
}

void DevTools::BindHooks() {
    DevToolsHooks& hooks = DevToolsHooks::Instance();
    // Starting again while a window is held keeps that window.
    hooks.start = [] {
        if (!logWindow()) logWindow() = engine::Ref<DebugLogWindow>(DebugLogWindow::Create());
    };
    hooks.openDebugPanel = [] { return OpenDebugPanel() != nullptr; };
}
