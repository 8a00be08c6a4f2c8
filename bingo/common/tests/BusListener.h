#pragma once

#include "bingo/base/INotification.h"
#include "bingo/base/PBNotificationCenter.h"

#include <cstdint>
#include <initializer_list>

namespace bingotest {

// A test's ear on the bingo bus: attached to its codes for as long as it lives.
class BusListener : public INotification {
public:
    explicit BusListener(std::initializer_list<int32_t> codes) {
        for (int32_t code : codes) PBNotificationCenter::Instance().Attach(this, code);
    }
    ~BusListener() override { PBNotificationCenter::Instance().DetachAll(this); }
    BusListener(const BusListener&) = delete;
    BusListener& operator=(const BusListener&) = delete;
};

}  // namespace bingotest
