#pragma once

#include "engine/network/NetworkView.h"
#include "engine/object/Behaviour.h"
#include "engine/reflect/Any.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

// The credit holder of a networked multi-player cabinet. The app has no such cabinet; the
// component can sit in a scene and answers its messages.
class Credit : public engine::Behaviour {
public:
    std::shared_ptr<std::mutex> locker = std::make_shared<std::mutex>();
    uint64_t creditForTimeout = 0;
    std::map<engine::NetworkPlayer, uint64_t> bet;
    std::map<uint8_t, engine::Any> message;
    bool reconnected = false;

    Credit() = default;
    Credit(const Credit& other);

    uint64_t credit() const { return _credit; }
    void SetCredit(uint64_t value) { _credit = value; }
    uint64_t totalBet() const { return _totalBet; }
    // Ignores the value: the total is the sum of the bets, wrapping at 2^64.
    void SetTotalBet(uint64_t ignored);

    // Stores the credit and sends "OnCreditUpdate" to the components of this object.
    void ChangeCredit(uint64_t value);
    // Logs the credit and sends "SynchronizeCredit" to the components of the parent object.
    void OnCreditUpdate(const uint64_t& value);
    void TimeoutOperation();
    // Stops the object's network view from observing anything.
    void Reset();

private:
    uint64_t _credit = 0;
    uint64_t _totalBet = 0;
};
