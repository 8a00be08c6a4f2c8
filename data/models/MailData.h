#pragma once

#include "engine/loop/Coroutine.h"
#include "net/json/Json.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Molvek::Timer::Core {
class ITimer;
}

// One reward mail: its key on the server, the activity-reward row that gives its title and
// rewards, and its time in Unix seconds.
class MailItemData {
public:
    MailItemData(int32_t key, int32_t id, std::string date) : KEY(key), ID(id), _timeDate(std::move(date)) {}

    int32_t KEY;
    int32_t ID;
    const std::string& Date() const { return _timeDate; }
    // The row's name, empty without the row.
    std::string Title() const;
    // [the row's rewards]; a null value when the row has none.
    Json RewardLists() const;

private:
    std::string _timeDate;
};

// The player's mail box: the server's list and new-mail flag, refetched on the server's interval.
class MailData {
public:
    MailData() = default;
    ~MailData();
    MailData(const MailData&) = delete;
    MailData& operator=(const MailData&) = delete;

    // Takes a mail-list reply: the list, the flag (announced with NewMailEvent) and the interval
    // to the next fetch.
    void SetData(std::vector<std::vector<int32_t>> mailList, int32_t reFreshTimeStamp, bool newMailFlag);
    // Arms the refetch `time` plus 1 or 2 seconds from now, replacing any armed one.
    void SetUpdateTimer(int32_t time);
    void ClearUpdateTimer();
    void OnCountDownComplete(float t);
    // Removes the collected mail by its key (every mail for none): two mails of one reward row
    // are two mails.
    void ClearMailLists(const MailItemData* info);
    // Stops the refetch; the mails stay.
    void Clear();

    bool NewFlag() const { return _newFlag; }
    const std::vector<MailItemData>& MailList() const { return _mailList; }
    int32_t UpdateTime() const { return _updateTime; }
    bool HasUpdateTimer() const { return _updateTimer != nullptr; }

    // The shell's mail-list fetch, started by the refetch; unset: the refetch only rearms.
    static std::function<engine::Coroutine()>& FetchHook();
    // Whether the lobby server can be reached now; unset: it can.
    static std::function<bool()>& ConnectedHook();

private:
    std::shared_ptr<Molvek::Timer::Core::ITimer> _updateTimer;
    int32_t _updateTime = 0;
    bool _newFlag = false;
    std::vector<MailItemData> _mailList;
};
