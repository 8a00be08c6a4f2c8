#pragma once

#include <cstdint>
#include <memory>
#include <vector>

// The mail store of the mail panel (its feature fills and refreshes it).
class MailData {
public:
    MailData() = default;
    // Stops the refresh timer; the mails stay.
    void Clear();

    // The mail-list reply: the server's rows, when to refresh them, and whether a mail is new.
    void SetData(std::vector<std::vector<int32_t>> maillist, int32_t reFreshTimeStamp, bool newMailFlag);

    std::vector<std::shared_ptr<void>> MailList;
    std::vector<std::vector<int32_t>> MailRows;
    int32_t ReFreshTimeStamp = 0;
    bool NewMailFlag = false;
    // The owner of the refresh timer, for TimerEx hooks.
    const void* RefreshHook() const { return this; }
};
