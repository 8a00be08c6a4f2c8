/*
 * Turns the server's quest object into the list of quest states. Each call replaces the old list,
 * and entries are appended in the order they are read.
 */
#include "data/models/QuestsData.h"

#include "engine/runtime/Log.h"
#include "net/json/JsonMapper.h"

#include <algorithm>
#include <stdexcept>

namespace Common::Data {

namespace {

// The range is checked before the cast because narrowing would wrap silently: "40000" would become
// -25536.
int16_t QuestKey(const std::string& key) {
    const std::optional<int64_t> number = JsonMapper::ParseInteger(key);
    if (!number) throw std::invalid_argument("Input string was not in a correct format: " + key);
    if (*number < INT16_MIN || *number > INT16_MAX)
        throw std::out_of_range("Value was either too large or too small for an Int16: " + key);
    return static_cast<int16_t>(*number);
}

}  // namespace

void QuestsData::SetQuestsStatus(const Json& questsdata) {
    // Cleared before the input is looked at, so data that is no object leaves an empty list, not
    // the old one.
    QuestsStatusList.clear();
    if (!questsdata.IsObject()) return;
    for (const JsonEntry& entry : questsdata) {
        // A key that throws here leaves the entries before it in the list.
        const int32_t id = QuestKey(entry.key);
        const bool known = std::any_of(QuestsStatusList.begin(), QuestsStatusList.end(),
                                       [id](const QuestsStatusSingleData& quest) { return quest.QuestsId == id; });
        if (known) {
            engine::Log::Error("QuestsData", "成就id重複");
            return;
        }
        // For example "12": [1, 30] becomes quest 12, collected, with value 30; IsChange starts
        // false.
        QuestsStatusList.emplace_back(id, entry.value[0].IntValue() != 0, entry.value[1].IntValue());
    }
}

}  // namespace Common::Data
