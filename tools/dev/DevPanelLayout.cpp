/*
 * Builds a panel as a column of full height with its own canvas, then fills it row by row from the
 * top. A row's place comes from the number of children the panel has when it is added, so the
 * order of calls is the order on screen. Any other child put into the panel uses up a place as
 * well.
 */
#include "tools/dev/DevPanelLayout.h"

#include "engine/object/Transform.h"
#include "engine/present/ConsolePresenter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

constexpr float kWidth = 220;
constexpr float kTop = 20;

engine::RectTransform* Rect(engine::GameObject& object, engine::Transform* parent) {
    auto* rect = object.AddComponent<engine::RectTransform>();
    if (parent) rect->SetParent(parent, false);
    return rect;
}

// The next row of a panel, from its top down.
engine::RectTransform* Row(engine::GameObject& panel, const std::string& name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    engine::RectTransform* rect = Rect(*object, panel.transform());
    // The row is already parented here, hence the minus one. A step is 36 plus 4, so the first
    // three rows sit at y -20, -60 and -100.
    const int32_t index = panel.transform()->childCount() - 1;
    rect->SetAnchorMin({0.5f, 1});
    rect->SetAnchorMax({0.5f, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({kWidth - 20, DevPanelLayout::kButtonHeight});
    rect->SetAnchoredPosition({0, -kTop - static_cast<float>(index) * (DevPanelLayout::kButtonHeight + 4)});
    return rect;
}

}  // namespace

engine::GameObject* DevPanelLayout::Panel(const std::string& name, const std::string& title, engine::Transform* parent,
                                          int column) {
    engine::GameObject* panel = engine::GameObject::Create(name);
    engine::RectTransform* rect = Rect(*panel, parent);
    // Anchored to the parent's left edge from bottom to top; the height of 0 is added to that
    // stretch, so the panel is as tall as its parent. Column 2 starts at x 440.
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 1});
    rect->SetPivot({0, 0.5f});
    rect->SetSizeDelta({kWidth, 0});
    rect->SetAnchoredPosition({static_cast<float>(column) * kWidth, 0});
    // Over the lobby's panels and dialogs, which would otherwise take the taps meant for it.
    auto* canvas = panel->AddComponent<engine::Canvas>();
    // A nested canvas needs the override for its own order to count. A higher column lies over a
    // lower one.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(30000 + column);
    panel->AddComponent<engine::Image>();
    auto* view = panel->AddComponent<engine::PresentedView>();
    view->kind = "panel";
    view->title = title;
    return panel;
}

engine::GameObject* DevPanelLayout::Button(engine::GameObject& panel, const std::string& name,
                                           const std::string& caption, engine::Delegate<void()> onClick) {
    engine::GameObject* object = Row(panel, name)->gameObject();
    object->AddComponent<engine::Image>();
    object->AddComponent<engine::Button>()->onClick().AddListener(std::move(onClick));
    engine::GameObject* label = engine::GameObject::Create("Text");
    Rect(*label, object->transform())->SetSizeDelta({kWidth - 20, kButtonHeight});
    auto* text = label->AddComponent<engine::Text>();
    text->SetText(caption);
    // The caption covers the whole button; with its raycast off, taps reach the button behind it.
    text->SetRaycastTarget(false);
    return object;
}

engine::GameObject* DevPanelLayout::Label(engine::GameObject& panel, const std::string& name, const std::string& text) {
    engine::GameObject* object = Row(panel, name)->gameObject();
    auto* label = object->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetRaycastTarget(false);
    return object;
}
