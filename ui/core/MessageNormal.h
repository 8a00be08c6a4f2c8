/*
 * Declares the widget references that Initial fills and Awake listens to.
 */
#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/core/BaseMessage.h"

// The OK and yes/no dialog.
class MessageNormal : public BaseMessage {
public:
    // MessageNormal.cpp registers these fields under the same spelling, so a rename must be made
    // in both places.
    engine::Ref<engine::Text> Content;
    engine::Ref<engine::Text> Title;
    engine::Ref<engine::Button> EnterBtn;
    engine::Ref<engine::Button> CancalBtn;
    engine::Ref<engine::Text> EnterText;
    engine::Ref<engine::Text> CancalText;

    MessageNormal() = default;
    MessageNormal(const MessageNormal& other) = default;

    void Initial(const engine::ObjectArray& initData) override;

protected:
    void Awake() override;
};
