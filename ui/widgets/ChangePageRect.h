#pragma once

#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIEvent.h"

// A scroll view that raises a last-page or next-page event once per drag when a horizontal drag
// pulls the content more than `Range`.
class ChangePageRect : public engine::ScrollRect {
public:
    float Range = 100;
    engine::Event<> OnLast;
    engine::Event<> OnNext;

    ChangePageRect() = default;
    ChangePageRect(const ChangePageRect& other) : ScrollRect(other), Range(other.Range) {}

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    static void Test(engine::Vector2 value);

private:
    bool _beginDrag = false;
};
