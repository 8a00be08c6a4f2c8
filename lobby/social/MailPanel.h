#pragma once

#include "engine/loop/Coroutine.h"

// What the mail panel does for the lobby bars.
class MailPanel {
public:
    // Tells the lobby server the new mail was seen; the result is only logged.
    static engine::Coroutine UpdateMailNewFlag();
};
