/*
 * Attaches to the notification center for a list of codes and keeps what arrives, in order, as
 * pairs of code and number for tests to query.
 */
#pragma once

#include "bingo/base/INotification.h"
#include "bingo/base/Notification.h"
#include "bingo/base/PBNotificationCenter.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

namespace bingotest {

// Records every notification of the codes it watches, with its int or bool data.
class Recorder : public INotification {
public:
    explicit Recorder(std::initializer_list<int32_t> codes) {
        for (int32_t code : codes) PBNotificationCenter::Instance().Attach(this, code);
    }
    void OnNotify(const Notification& n) override {
        // A bool is kept as 0 or 1 and data of another type, or none, as 0, so a recorded 0 does
        // not tell these apart.
        const int32_t* value = n.m_data.TryAs<int32_t>();
        const bool* flag = n.m_data.TryAs<bool>();
        seen.emplace_back(n.m_iMsgCode, value ? *value : (flag ? static_cast<int32_t>(*flag) : 0));
    }
    // Without data, one notification of the code is enough; Saw(code, 0) also matches one that
    // carried no number.
    bool Saw(int32_t code, std::optional<int32_t> data = std::nullopt) const {
        return std::any_of(seen.begin(), seen.end(),
                           [&](const auto& s) { return s.first == code && (!data || s.second == *data); });
    }
    int32_t Count(int32_t code) const {
        return static_cast<int32_t>(
            std::count_if(seen.begin(), seen.end(), [&](const auto& s) { return s.first == code; }));
    }
    std::vector<std::pair<int32_t, int32_t>> seen;
};

}  // namespace bingotest
