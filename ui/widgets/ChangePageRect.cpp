/*
 * Watches how far a drag has pulled the content and raises OnLast or OnNext, using `_beginDrag` to
 * stop after the first.
 */
#include "ui/widgets/ChangePageRect.h"

#include "core/DebugEx.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

ENGINE_TYPE(ChangePageRect, "ChangePageRect") { type.Base<ScrollRect>().Field("Range", &ChangePageRect::Range); }

void ChangePageRect::OnBeginDrag(PointerEventData& eventData) {
    ScrollRect::OnBeginDrag(eventData);
    _beginDrag = true;
}

void ChangePageRect::OnEndDrag(PointerEventData& eventData) {
    ScrollRect::OnEndDrag(eventData);
    _beginDrag = false;
}

void ChangePageRect::OnDrag(PointerEventData& eventData) {
    ScrollRect::OnDrag(eventData);
    if (!_beginDrag || !horizontal() || !content()) return;
    // Read after the base class has handled the drag. With a Range of 100, 120 raises OnLast and
    // -120 OnNext, while exactly 100 raises neither.
    const float x = content()->anchoredPosition().x;
    if (x > Range) {
        OnLast.Invoke();
        DebugEx::Log("OnDrag OnLast");
        // Disarmed until the next drag begins.
        _beginDrag = false;
    } else if (x < -Range) {
        OnNext.Invoke();
        DebugEx::Log("OnDrag OnNext");
        _beginDrag = false;
    }
}

void ChangePageRect::Test(Vector2 value) { DebugEx::Log(value.x, ", ", value.y); }
