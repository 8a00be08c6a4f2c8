#pragma once

#include <memory>
#include <vector>

// The mail store of the mail panel (its feature fills and refreshes it).
class MailData {
public:
    MailData() = default;
    // Stops the refresh timer; the mails stay.
    void Clear();

    std::vector<std::shared_ptr<void>> MailList;
    // The owner of the refresh timer, for TimerEx hooks.
    const void* RefreshHook() const { return this; }
};
