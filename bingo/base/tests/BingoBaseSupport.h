#pragma once

#include "bingo/base/INotification.h"
#include "bingo/base/PBNotificationCenter.h"

#include <initializer_list>
#include <vector>

namespace basetest {

// Attached to the given codes for its lifetime; records what it receives.
class Observer : public INotification {
public:
    Observer(std::initializer_list<int32_t> codes) {
        for (int32_t code : codes) PBNotificationCenter::Instance().Attach(this, code);
    }
    void OnNotify(const Notification& notify) override { received.push_back(notify); }
    std::vector<int32_t> Codes() const {
        std::vector<int32_t> codes;
        for (const auto& n : received) codes.push_back(n.m_iMsgCode);
        return codes;
    }
    std::vector<Notification> received;
};

}  // namespace basetest
