/*
 * Declares a preview box that closes by timer or by click, with showing and hiding both going
 * through one private fade that owns a single tween handle.
 */
#pragma once

#include "engine/input/EventHandlers.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <string>

// The preview box: shows a text for `PreivewTime` seconds between two quarter-second fades.
class ScrollTextAreaPreviewController : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    engine::Ref<engine::CanvasGroup> CanvasGroup;
    engine::Ref<engine::Text> PreviewText;
    float PreivewTime = 1.5f;

    ScrollTextAreaPreviewController() = default;
    // Leaves out fade_, so a copy does not hold a handle to the fade running on the original.
    ScrollTextAreaPreviewController(const ScrollTextAreaPreviewController& other)
        : Behaviour(other),
          CanvasGroup(other.CanvasGroup),
          PreviewText(other.PreviewText),
          PreivewTime(other.PreivewTime) {}

    // Calling it again while the box is visible replaces the text and restarts the wait.
    void ShowPreview(const std::string& text);
    void HidePreview();
    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void OnDestroy() override;

private:
    void FadeTo(float alpha);
    engine::Coroutine HideLater();

    engine::Tween fade_;
};
