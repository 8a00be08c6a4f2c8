/*
 * Gathers log records from any thread into a pending list, moves them into the shown list during
 * Update and draws that list twice: as text rows in LateUpdate and as an immediate-mode window in
 * OnGUI. Create builds the objects, Start hooks the window into the engine's log and OnDestroy
 * unhooks it. The pending list is what the threads share, under the mutex; the shown list, the
 * display flag and the scroll position are used outside the lock and belong to the main thread.
 * Secrets are masked on the way from the first list to the second.
 */
#include "tools/dev/DebugLogWindow.h"

#include "engine/device/BuildFlags.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/present/ConsolePresenter.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GUI.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "lobby/social/QuillexBugReport.h"

#include <algorithm>

namespace {

constexpr const char* kListName = "LogList";

// Debug and Info both become Log. Nothing here yields Assert or Exception.
DebugLogWindow::LogType TypeOf(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Error: return DebugLogWindow::LogType::Error;
        case engine::LogLevel::Warning: return DebugLogWindow::LogType::Warning;
        case engine::LogLevel::Debug:
        case engine::LogLevel::Info: break;
    }
    return DebugLogWindow::LogType::Log;
}

const char* TypeName(DebugLogWindow::LogType type) {
    switch (type) {
        case DebugLogWindow::LogType::Error: return "Error";
        case DebugLogWindow::LogType::Assert: return "Assert";
        case DebugLogWindow::LogType::Warning: return "Warning";
        case DebugLogWindow::LogType::Log: return "Log";
        case DebugLogWindow::LogType::Exception: return "Exception";
    }
    return "Log";
}

}  // namespace

DebugLogWindow* DebugLogWindow::Create() {
    engine::GameObject* root = engine::GameObject::Create("DebugLogWindow");
    root->AddComponent<engine::RectTransform>();
    auto* canvas = root->AddComponent<engine::Canvas>();
    // Above the developer panels, whose order is 30000 plus their column, so the log stays
    // readable over them.
    canvas->SetSortingOrder(30100);
    engine::GameObject* list = engine::GameObject::Create(kListName);
    list->AddComponent<engine::RectTransform>()->SetParent(root->transform(), false);
    auto* view = list->AddComponent<engine::PresentedView>();
    view->title = "DebugLogWindow";
    // LateUpdate matches rows to messages by child index, so the list may hold nothing but these
    // rows, in this order.
    for (size_t i = 0; i < kShownLines; ++i) {
        engine::GameObject* line = engine::GameObject::Create("Line_" + std::to_string(i));
        line->AddComponent<engine::RectTransform>()->SetParent(list->transform(), false);
        auto* text = line->AddComponent<engine::Text>();
        // With rich text off, markup inside a logged message shows as it was written; with the
        // raycast off, the rows take no taps from what lies beneath.
        text->SetSupportRichText(false);
        text->SetRaycastTarget(false);
    }
    list->SetActive(false);
    // Before the first scene loads, so that no single load takes it away.
    engine::Object::DontDestroyOnLoad(root);
    // Added last, when the list that LateUpdate looks up by name is already in place.
    return root->AddComponent<DebugLogWindow>();
}

void DebugLogWindow::Start() {
    // Leaves before the sink is added, so OnDestroy finds sink_ at 0 and removes nothing.
    if (!engine::BuildFlags::isDebugBuild()) {
        engine::Object::Destroy(this);
        return;
    }
    logs.clear();
    // Called under the log's lock, from any thread: takes only this window's own lock.
    sink_ = engine::Log::AddSink([this](const engine::LogRecord& record) {
        // The record is only copied here. Masking waits for the main thread, which keeps the time
        // spent under the log's lock short.
        engine::MutexLock lock(mutex_);
        pending_.push_back(
            {record.source.empty() ? record.message : record.source + ": " + record.message, {}, TypeOf(record.level)});
    });
    engine::Object::DontDestroyOnLoad(gameObject());
}

void DebugLogWindow::OnDestroy() {
    // The log lives on after this window: its hook must not reach a released one.
    if (sink_ != 0) engine::Log::RemoveSink(sink_);
    sink_ = 0;
}

// Swaps the records out under the lock and works on them outside it. Threads that log meanwhile
// hardly wait, their records go to the next frame, and a message logged by the masking itself does
// not meet a lock this thread already holds.
void DebugLogWindow::TakePending() {
    std::vector<LogSet> taken;
    {
        engine::MutexLock lock(mutex_);
        taken.swap(pending_);
    }
    for (LogSet& log : taken) Log(log.message, log.traceStack, log.logType);
}

void DebugLogWindow::Update() { TakePending(); }

void DebugLogWindow::Log(const std::string& message, const std::string& traceStack, LogType logtype) {
    logs.push_back({QuillexBugReport::ScrubSecrets(message), QuillexBugReport::ScrubSecrets(traceStack), logtype});
    if (logs.size() > kMaxLogs)
        logs.erase(logs.begin(), logs.begin() + static_cast<std::ptrdiff_t>(logs.size() - kMaxLogs));
    // The list follows new messages.
    displayPosition.y += 100;
}

std::string DebugLogWindow::LineText(const LogSet& log) {
    return std::string("[") + TypeName(log.logType) + "] " + log.message;
}

void DebugLogWindow::SetDisplay(bool value) { display = value; }

void DebugLogWindow::LateUpdate() {
    engine::Transform* list = transform()->Find(kListName);
    if (!list) return;
    if (list->gameObject()->activeSelf() != display) list->gameObject()->SetActive(display);
    if (!display) return;
    // The newest lines, oldest of them first, as the list reads from the top down.
    const size_t shown = std::min(kShownLines, logs.size());
    // With 10 messages and 8 rows, row 0 shows logs[2] and row 7 shows logs[9]. With 3 messages,
    // rows 0 to 2 are filled and the others get an empty text, which also wipes old lines after a
    // clear.
    for (int32_t i = 0; i < list->childCount(); ++i) {
        auto* text = list->GetChild(i)->gameObject()->GetComponent<engine::Text>();
        if (!text) continue;
        const size_t index = static_cast<size_t>(i);
        text->SetText(index < shown ? LineText(logs[logs.size() - shown + index]) : std::string());
    }
}

// Input counts y from the bottom of the screen: on a screen 720 high, a pointer at y 700 becomes
// 20.
engine::Vector2 DebugLogWindow::Pointer() {
    const engine::Vector3 pointer = engine::Input::mousePosition();
    return {pointer.x, static_cast<float>(engine::Screen::height()) - pointer.y};
}

void DebugLogWindow::OnGUI() {
    // The tool row.
    if (engine::GUI::Button({0, 0, 120, 30}, "Show log", "Button")) display = !display;
    if (engine::GUI::Button({130, 0, 80, 30}, "Clear")) logs.clear();
    engine::GUI::Label({220, 0, 80, 30}, std::to_string(version));
    if (!display) {
        // Ends a drag in progress, so that the window does not jump when the log is opened again.
        dragging_ = false;
        return;
    }
    // The list scrolled to displayPosition, each row's trace the tooltip under the pointer. The
    // position runs on by 100 a line while rows are 20 high: drawn, it stops where the last row
    // reaches the bottom, as a scroll view holds it to its content.
    const engine::Rect box{0, 40, windowRect.x - 10, 300};
    // The list is as wide as the room left of the trace window, less 10: 230 with the window at x
    // 240. Dragging the window sideways resizes it.
    engine::GUI::Box(box, {}, "Box");
    const float content = static_cast<float>(logs.size()) * kRowHeight;
    // 50 messages are 1000 high, so the scroll stops at 700 in a box of 300. 10 messages are only
    // 200 high; the inner max then makes the limit 0, because std::clamp needs an upper bound no
    // lower than its lower one.
    const float scrolled = std::clamp(displayPosition.y, 0.0f, std::max(0.0f, content - box.height));
    const engine::Vector2 pointer = Pointer();
    tooltip_.clear();
    for (size_t i = 0; i < logs.size(); ++i) {
        const float top = box.y + static_cast<float>(i) * kRowHeight - scrolled;
        // Drops rows that lie wholly outside the box; a row cut by its edge is still drawn.
        if (top + kRowHeight <= box.y || top >= box.y + box.height) continue;
        const engine::Rect row{box.x, top, box.width, kRowHeight};
        engine::GUI::Label(row, logs[i].message);
        if (row.Contains(pointer)) tooltip_ = logs[i].traceStack;
    }
    engine::GUI::Box(windowRect, "TraceStake", "Window");
    // Emptied on each pass, so that Dragged only sees a handle which Window has set in this one.
    dragHandle_ = {};
    Window(0);
    windowRect = Dragged(windowRect);
}

void DebugLogWindow::Window(int32_t) {
    engine::GUI::Label({windowRect.x, windowRect.y + 20, windowRect.width, windowRect.height - 20}, tooltip_,
                       "LabelInBox");
    // The width of 10000 stands for the whole title strip: Dragged cuts it to the window's width,
    // 560 at first. The trace text starts 20 lower, below the strip.
    dragHandle_ = {0, 0, 10000, 20};
}

// Moves the window by the pointer's step since the last pass. Gripped at (300, 370) and pulled to
// (310, 365), a window at (240, 360) goes to (250, 355).
engine::Rect DebugLogWindow::Dragged(engine::Rect window) {
    if (!engine::Input::GetMouseButton(0) || dragHandle_.width <= 0 || dragHandle_.height <= 0) {
        dragging_ = false;
        return window;
    }
    const engine::Vector2 pointer = Pointer();
    // The handle is clipped to the window, as everything the window draws.
    const engine::Rect handle{window.x + dragHandle_.x, window.y + dragHandle_.y,
                              std::min(dragHandle_.width, window.width - dragHandle_.x),
                              std::min(dragHandle_.height, window.height - dragHandle_.y)};
    // Only the moment of the press decides whether a drag begins. A pointer that slides onto the
    // handle with the button already held moves nothing.
    if (engine::Input::GetMouseButtonDown(0)) {
        dragging_ = handle.Contains(pointer);
        dragFrom_ = pointer;
        return window;
    }
    if (!dragging_) return window;
    window.x += pointer.x - dragFrom_.x;
    window.y += pointer.y - dragFrom_.y;
    dragFrom_ = pointer;
    return window;
}

ENGINE_TYPE(DebugLogWindow, "DebugLogWindow") {
    type.Base<engine::Behaviour>()
        .Field("version", &DebugLogWindow::version)
        .Field("guiSkin", &DebugLogWindow::guiSkin)
        .Field("display", &DebugLogWindow::display);
}
