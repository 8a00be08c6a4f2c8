#pragma once

#include "engine/loop/Coroutine.h"
#include "lobby/social/QuestsBase.h"
#include "net/json/Json.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace Molvek::Timer::Core {
class ITimer;
}

// The player's daily quests and achievements: today's list and statuses from the lobby server
// (requests 91 to 97 of the request-id transport), the collection of a finished quest, the daily
// reset and the quests badge.
class QuestsManager {
public:
    static QuestsManager& Instance();

    bool IsShowNotification() const { return _isShowNotification; }
    // Stores the flag and raises UpdateQuestsNotification, every time.
    void SetIsShowNotification(bool value);

    engine::Coroutine Init();
    engine::Coroutine GetQuestsStatus();
    engine::Coroutine GetQuestsList();
    engine::Coroutine UpdateQuestsStatus();
    // The server pays `data`; `CallBack` plays the row's effect before the reward is credited.
    engine::Coroutine GetQuestsRewards(QuestsBase* data, std::function<void()> CallBack);
    void AddNextAchieve(int32_t questsIndex);
    // Throws for a quest kind without a class: the list is then not replaced.
    std::vector<std::shared_ptr<QuestsBase>> CreateQuestsList(const Json& questsList) const;
    std::shared_ptr<QuestsBase> CreateSingleQuests(int32_t index, int32_t questsIndex, int32_t questsId, Json rewards,
                                                   ::QuestsType queststype) const;
    std::shared_ptr<QuestsBase> GetQuestsInstance(QuestsUnlockType UnlockTyp) const;
    Json CreateSendQuestsList() const;
    void ClearIsChange();
    void SetQuestsTemp();
    void CheckNotification();
    void OnCountDown(int32_t timestamp);
    void GetQuestsDataFromServer(float t);
    void StopTimer();

    // The quest list of the quests data, as quests.
    static std::vector<std::shared_ptr<QuestsBase>> List();
    // Back to the state of a fresh run (tests).
    void Reset();

private:
    // Takes a quest id out of collecting_ when its collection ends, however it ends.
    struct CollectHold {
        std::set<int32_t>& collecting;
        int32_t questsId;
        ~CollectHold() { collecting.erase(questsId); }
    };

    std::shared_ptr<Molvek::Timer::Core::ITimer> _timer;
    bool _isShowNotification = false;
    std::set<int32_t> collecting_;  // quest ids whose collection is under way
    bool listUnanswered_ = false;   // the last list request got no answer
};

// The quests a running game can advance: game kinds for its title or for any game.
class QuestsGameController {
public:
    explicit QuestsGameController(int32_t gameType);
    void SetValue(QuestsUnlockType type, int32_t AddValue);

    int32_t _gameType;
    std::vector<std::shared_ptr<QuestsBase>> QuestsGameList;
};
