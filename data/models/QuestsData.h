#pragma once

#include "data/models/IGameDatas.h"
#include "net/json/Json.h"

#include <cstdint>
#include <memory>
#include <vector>

// A quest's progress as the server reports it.
struct QuestsStatusSingleData {
    QuestsStatusSingleData(int32_t questsId, bool isCollect, int32_t questsValue)
        : QuestsId(questsId), IsCollect(isCollect), QuestsValue(questsValue) {}
    int32_t QuestsId;
    bool IsCollect;
    int32_t QuestsValue;
    bool IsChange = false;
};

namespace Common::Data {

class QuestsData : public IGameDatas {
public:
    // From {"<id>": [collected 0/1, progress], ...}. Ids are 16-bit (the server's quest keys); a
    // repeated id logs "duplicate quest id" and stops, keeping what was read. A key that is not a 16-bit
    // number throws std::invalid_argument (std::out_of_range beyond 16 bits).
    void SetQuestsStatus(const Json& questsdata);
    void AddQuests(int32_t questsId) { QuestsStatusList.emplace_back(questsId, false, 0); }
    void Clear() override {}

    std::vector<QuestsStatusSingleData> QuestsStatusList;
    std::vector<std::shared_ptr<void>> QuestsList;  // quest definitions, owned by the quest manager
    int32_t DailyTimeStamp = 0;
};

}  // namespace Common::Data
