#pragma once

#include "core/BaseEvent.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "ui/core/PanelTypes.h"

#include <cstdint>
#include <functional>
#include <string>

// The component on a downloaded advert's content: its buttons report their index, its close
// button closes the panel, and an optional label counts down to the advert's end.
class AdvPanelContent : public engine::Behaviour {
public:
    AdvPanelContent() = default;
    AdvPanelContent(const AdvPanelContent& other)
        : Behaviour(other),
          PopHideGrp(other.PopHideGrp),
          PopHideToggle(other.PopHideToggle),
          PopHideText(other.PopHideText),
          ExpiryInText(other.ExpiryInText) {}

    engine::Ref<engine::GameObject> PopHideGrp;
    engine::Ref<engine::GameObject> PopHideToggle;
    engine::Ref<engine::Text> PopHideText;
    engine::Ref<engine::Text> ExpiryInText;
    std::function<void(int32_t)> ClickAction;
    std::function<void()> CloseAction;
    int32_t panelIdx = 0;

    void Init(int32_t panelIdx, std::function<void(int32_t)> clickAction, std::function<void()> closeAction,
              PopType popType);
    void OnClickButton(int32_t idx);
    // The layouts' buttons pass their index as text.
    void OnClickButtonText(const std::string& idx);
    void OnClose();
    void OnClickHideToggle();
    void OnAdvCountDown(const Common::Event::EventParam& param);
    // Row 91 with hours, minutes, seconds under a day; row 90 with days, hours, minutes, seconds.
    static std::string FormatTime(int32_t time);

protected:
    void OnDestroy() override;

private:
    void SetPopHideToggleStatus(PopType popType);
};
