#pragma once

#include "engine/input/PointerEventData.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

#include <cstdint>
#include <string>

namespace Korvane::Slot {

// One option row of the auto-play panel: a toggle that switches the option on and a number the
// player steps with add and reduce buttons, a press on the number or typed input.
class BaseOptionModifyGroup : public engine::Behaviour {
public:
    engine::Ref<engine::Text> valueLabel;
    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::Button> addButton;
    engine::Ref<engine::Button> reduceButton;
    engine::Ref<engine::GameObject> numberField;
    engine::Ref<engine::InputField> inputField;
    bool canLoopValue = false;  // stepping past an end wraps round

    virtual void Setamount(int64_t value);
    virtual int64_t amount() const;
    bool isActivated() const { return toggle && toggle->isOn(); }
    void SetisActivated(bool value);

    virtual void OnReduceDown(engine::BaseEventData& data);
    virtual void OnReduceUp(engine::BaseEventData& data);
    virtual void OnAddDown(engine::BaseEventData& data);
    virtual void OnAddUp(engine::BaseEventData& data);
    virtual void OnInputFieldDown(engine::BaseEventData& data);
    virtual void OnInputFieldSubmit(const std::string& text);

protected:
    BaseOptionModifyGroup() = default;
    BaseOptionModifyGroup(const BaseOptionModifyGroup&) = default;

    // Hooks the buttons' and the number's presses to the handlers above.
    void Awake() override;
};

}  // namespace Korvane::Slot
