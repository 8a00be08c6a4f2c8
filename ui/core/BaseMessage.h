#pragma once

#include "ui/core/MessageData.h"
#include "ui/core/UIPanel.h"

#include <memory>

// The base of every system dialog: its record, and the two answers that run the record's
// callback while the dialog is still on screen and then close it.
class BaseMessage : public UIPanel {
public:
    BaseMessage() = default;
    BaseMessage(const BaseMessage& other) : UIPanel(other) {}

    void Initial(const engine::ObjectArray& initData) override;
    engine::Coroutine Hide(engine::ObjectArray hideData) override;
    virtual void OnEnter();
    virtual void OnCancel();

    const std::shared_ptr<MessageData>& Data() const { return _data; }

protected:
    std::shared_ptr<MessageData> _data;

private:
    void Clear();
};
