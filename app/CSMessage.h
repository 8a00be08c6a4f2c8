#pragma once

#include "engine/reflect/Any.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>

// System messages, queued for the dialog layer to show one at a time.
class CSMessage {
public:
    struct OkMessage {
        std::string msg;
        std::function<void(const engine::ObjectArray&)> callback;
        // Absent: the default wording (system string 1).
        std::optional<std::string> title;
        std::optional<std::string> enterBtnName;
    };

    // Queues a one-button message; an empty title or button name takes the default wording.
    static void createOkUI(std::string msg, std::function<void(const engine::ObjectArray&)> callback = {},
                           const std::string& title = "", const std::string& enterBtnName = "");

    static std::deque<OkMessage>& Pending();
};
