#pragma once

#include "engine/loop/Coroutine.h"
#include "ui/core/PlainPanel.h"

// The player's mail, and what the mail panel does for the lobby bars.
class MailPanel : public PlainPanel<PanelType::MailPanel> {
public:
    // Tells the lobby server the new mail was seen; the result is only logged.
    static engine::Coroutine UpdateMailNewFlag();
};
