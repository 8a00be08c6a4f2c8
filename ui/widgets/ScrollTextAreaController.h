#pragma once

#include "engine/input/EventHandlers.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ScrollTextAreaPreviewController.h"

#include <string>

class ScrollTextAreaPreviewController;

// A growing text in a vertical scroll view: lines are appended, the oldest dropped past a
// character limit; a reader at the bottom follows new text, others see it in a preview box.
class ScrollTextAreaController : public engine::Behaviour {
public:
    struct InstanceLink {
        engine::Ref<engine::ScrollRect> ScrollPanel;
        engine::Ref<engine::RectTransform> TextAreaPanel;
        engine::Ref<engine::Text> TextArea;
        engine::Ref<engine::Text> TextPreview;
        engine::Ref<ScrollTextAreaPreviewController> TextPreviewController;
        engine::Ref<engine::CanvasGroup> TextPreviewPanel;
        void VisitRefs(const std::function<void(engine::RefBase&)>& visit);
    };

    InstanceLink Link;
    // Characters (UTF-16 units) kept; 0 or less keeps everything.
    int32_t MaxTextCount = 3000;
    bool AutoScrollToBottom = true;
    bool ShowPreview = true;

    ScrollTextAreaController() = default;
    ScrollTextAreaController(const ScrollTextAreaController& other);

    void SetText(const std::string& text);
    void ClearText();
    void AddText(const std::string& text);
    void AddLineText(const std::string& text);
    void AddTextAndCheckTextCount(const std::string& text);
    const std::string& text() const { return _stringBuilder; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Coroutine FollowOrPreview(std::string preview);
    void ShowText();

    std::string _stringBuilder;
    float _previewHeight = 0;
};
