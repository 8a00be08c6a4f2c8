/*
 * Runs the life of UI panels as coroutines, raising a mask callback before loading, showing or
 * hiding and lowering it afterwards. Create makes a fresh copy of a template on each call and does
 * not register it. The registered calls keep one entry per type, reuse its panel, and park it
 * under a hidden container between uses. A panel can be destroyed while a coroutine waits, so code
 * that touches it after a yield goes through a Ref. App pause and resume are forwarded to
 * registered panels only.
 */
#include "ui/core/UIManager.h"

#include "core/DebugEx.h"
#include "core/extensions/TransformExtension.h"
#include "core/utility/ApplicationEx.h"
#include "engine/object/Transform.h"
#include "ui/core/ResourcePrefabs.h"
#include "ui/widgets/GameObjectExtension.h"

#include <algorithm>

using namespace engine;

namespace {

struct State {
    UIManager::MaskCallback defaultLoadUIMask;
    UIManager::MaskCallback defaultShowOrHideUIMask;
    Ref<Transform> hiddenUIContainer;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

// Registry order is the order pause and resume are forwarded in.
static std::vector<std::pair<std::type_index, Ref<UIPanel>>>& Registry() {
    static std::vector<std::pair<std::type_index, Ref<UIPanel>>> uis;
    return uis;
}

void UIManager::Initialize(MaskCallback defaultLoadUIMask, MaskCallback defaultShowOrHideUIMask) {
    S().defaultLoadUIMask = std::move(defaultLoadUIMask);
    S().defaultShowOrHideUIMask = std::move(defaultShowOrHideUIMask);
    // Drops the references only; panels still in the scene are not destroyed here.
    Registry().clear();
    // Unsubscribing first keeps a repeated Initialize from forwarding each pause and resume twice.
    ApplicationEx::OnAppPause -= ApplicationEx::AppEvent::Handler(&UIManager::OnAppPasue);
    ApplicationEx::OnAppRestore -= ApplicationEx::AppEvent::Handler(&UIManager::OnAppRestore);
    ApplicationEx::OnAppPause += ApplicationEx::AppEvent::Handler(&UIManager::OnAppPasue);
    ApplicationEx::OnAppRestore += ApplicationEx::AppEvent::Handler(&UIManager::OnAppRestore);
}

void UIManager::OnLoadUIMask(bool value) {
    if (S().defaultLoadUIMask) S().defaultLoadUIMask(value);
}

void UIManager::OnShowOrHideUIMask(bool value) {
    if (S().defaultShowOrHideUIMask) S().defaultShowOrHideUIMask(value);
}

Transform* UIManager::HiddenUIContainer() {
    // Made on first use, and again if the container has been destroyed since.
    if (!S().hiddenUIContainer) S().hiddenUIContainer = GameObject::Create("HiddenUIContainer")->transform();
    return S().hiddenUIContainer.Get();
}

Coroutine UIManager::Create(GameObject* parent, std::string path, Completion onComplete) {
    return Create(parent, std::move(path), {}, {}, std::move(onComplete));
}

Coroutine UIManager::Create(GameObject* parent, std::string path, ObjectArray initData, Completion onComplete) {
    return Create(parent, std::move(path), std::move(initData), {}, std::move(onComplete));
}

Coroutine UIManager::Create(GameObject* parent, std::string path, ObjectArray initData, ObjectArray showData,
                            Completion onComplete) {
    OnLoadUIMask(true);
    std::shared_ptr<GameObject> prefab = ResourcePrefabs::Load(path);
    if (!prefab) {
        DebugEx::LogError("UI路徑:", path, "不存在");
        // This exit must lower the mask itself, as the call after the copy is made is not reached.
        OnLoadUIMask(false);
        co_return;
    }
    Ref<UIPanel> panel;
    // The captured references stay valid because they name variables of this coroutine's frame,
    // which is kept while it is suspended at the yield below. Initial runs here, before the panel
    // is shown.
    GameObjectExtension::Callback made = [&panel, &initData, name = prefab->name()](GameObject* copy) {
        copy->SetName(name);
        panel = copy->GetComponent<UIPanel>();
        if (UIPanel* live = panel.Get()) live->Initial(initData);
    };
    co_yield GameObjectExtension::ExAddChildAsync(parent, prefab.get(), made);
    OnLoadUIMask(false);
    if (!panel) {
        DebugEx::LogError("UIPanel不存在");
        co_return;
    }
    co_yield Show(panel.Get(), std::move(showData));
    // Runs once the show coroutine has finished, not when the panel is made. The reference is read
    // again, since the panel may have gone in the meantime.
    if (onComplete) onComplete(panel.Get());
}

Coroutine UIManager::Show(UIPanel* ui, ObjectArray showData) {
    if (!ui) co_return;
    Ref<UIPanel> panel(ui);
    OnShowOrHideUIMask(true);
    co_yield ui->Show(std::move(showData));
    OnShowOrHideUIMask(false);
}

Coroutine UIManager::Hide(UIPanel* ui, ObjectArray hideData) {
    if (!ui) co_return;
    OnShowOrHideUIMask(true);
    co_yield ui->Hide(std::move(hideData));
    OnShowOrHideUIMask(false);
}

// Null both for a type that was not registered and for one whose panel was destroyed while its
// entry remained; ShowRegistered makes a new panel in either case.
UIPanel* UIManager::Find(std::type_index type) {
    for (auto& [key, panel] : Registry())
        if (key == type) return panel.Get();
    return nullptr;
}

Coroutine UIManager::ShowRegistered(std::type_index type, std::string name, GameObject* parent, ObjectArray initData,
                                    ObjectArray showData) {
    Ref<GameObject> parentRef(parent);
    // A live panel is reused as it is, so `initData` counts only when the panel is made.
    if (!Find(type)) {
        OnLoadUIMask(true);
        if (std::shared_ptr<GameObject> prefab = ResourcePrefabs::Load(name)) {
            GameObject* copy = Object::Instantiate(*prefab, parentRef ? parentRef->transform() : nullptr, false);
            copy->SetName(prefab->name());
            // Switched on before Initial, whose base version switches the object off again until
            // Show.
            copy->SetActive(true);
            if (UIPanel* panel = copy->GetComponent<UIPanel>()) {
                panel->Initial(initData);
                // Removes an entry left by a destroyed panel. Find stops at the first match, so a
                // dead entry ahead of the new one would hide it.
                std::erase_if(Registry(), [type](const auto& entry) { return entry.first == type; });
                Registry().emplace_back(type, Ref<UIPanel>(panel));
            }
        } else {
            DebugEx::LogError("UI路徑:", name, "不存在");
        }
        OnLoadUIMask(false);
    }
    // Still null when the template was not found or carries no UIPanel; the show mask is then not
    // raised.
    UIPanel* panel = Find(type);
    if (!panel) co_return;
    OnShowOrHideUIMask(true);
    // Brings a panel parked by HideRegistered back under the requested parent.
    panel->transform()->SetParent(parentRef ? parentRef->transform() : nullptr, false);
    TransformExtension::ExSetHighestOrder(panel->transform());
    co_yield panel->Show(std::move(showData));
    OnShowOrHideUIMask(false);
}

Coroutine UIManager::HideRegistered(std::type_index type, ObjectArray hideData) {
    UIPanel* panel = Find(type);
    if (!panel) co_return;
    Ref<UIPanel> kept(panel);
    OnShowOrHideUIMask(true);
    co_yield panel->Hide(std::move(hideData));
    // Parked only after the hide coroutine ends, so its animation plays in place. The registry
    // entry stays, and the next show finds this panel.
    if (UIPanel* live = kept.Get()) live->transform()->SetParent(HiddenUIContainer(), false);
    OnShowOrHideUIMask(false);
}

Coroutine UIManager::RemoveRegistered(std::type_index type, ObjectArray uiData) {
    UIPanel* panel = Find(type);
    if (!panel) co_return;
    Ref<UIPanel> kept(panel);
    OnShowOrHideUIMask(true);
    // Unregistered before the hide starts: a show of the same type during the hide then makes a
    // new panel instead of picking up the one about to be destroyed, and that new entry is not
    // erased afterwards.
    std::erase_if(Registry(), [type](const auto& entry) { return entry.first == type; });
    co_yield panel->Hide(std::move(uiData));
    if (UIPanel* live = kept.Get()) {
        live->Remove();
        Object::Destroy(live->gameObject());
    }
    OnShowOrHideUIMask(false);
}

Coroutine UIManager::Waiting(GameObject* parent, std::string path, ObjectArray initData, ObjectArray showData,
                             ObjectArray hideData, Completion onComplete) {
    Ref<UIPanel> made;
    // Create calls this after the show. If no panel could be made it is not called, `made` stays
    // empty and the wait below is skipped.
    Completion remember = [&made, onComplete](UIPanel* panel) {
        if (onComplete) onComplete(panel);
        made = panel;
    };
    co_yield Create(parent, std::move(path), std::move(initData), std::move(showData), remember);
    if (!made) co_return;
    co_yield made->Waiting();
    co_yield Hide(made.Get(), std::move(hideData));
}

Coroutine UIManager::Waiting(UIPanel* ui, ObjectArray showData, ObjectArray hideData) {
    if (!ui) co_return;
    Ref<UIPanel> panel(ui);
    co_yield Show(ui, std::move(showData));
    // The panel may have been destroyed during its own show, so it is checked before the wait.
    if (!panel) co_return;
    co_yield panel->Waiting();
    co_yield Hide(panel.Get(), std::move(hideData));
}

// The loop walks the registry itself, so a panel's hook must not add or erase entries while it
// runs.
void UIManager::OnAppPasue() {
    for (auto& [type, panel] : Registry())
        if (UIPanel* live = panel.Get()) live->OnAppPasue();
}

void UIManager::OnAppRestore() {
    for (auto& [type, panel] : Registry())
        if (UIPanel* live = panel.Get()) live->OnAppRestore();
}
