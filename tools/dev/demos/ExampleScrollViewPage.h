#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ScrollViewPage_SomeItem.h"

#include <cstdint>

// The control page of a paged scroll view: labels each page panel with its page, tunes the view's
// two settings with plus and minus buttons, and logs page changes and presses.
class ExampleScrollViewPage : public engine::Behaviour {
public:
    engine::Ref<ScrollViewPage_SomeItem> script;
    engine::Ref<engine::Text> _timeFrequency;
    engine::Ref<engine::Text> _deltaSide;
    int32_t CurrentPage = 0;

    void UpDeltaTimeFrequency();
    void DownDeltaTimeFrequency();
    void UpDeltaSide();
    void DownDeltaSide();
    void OnClickBtn0();
    void OnClickBtn1();
    void OnClickBtn2();
    void OnScrollEvent(const ScrollViewPageEvent& evt);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowSettings();
};
