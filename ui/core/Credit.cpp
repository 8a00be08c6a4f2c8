/*
 * Keeps a credit amount and passes changes on by message name. ChangeCredit stores the value and
 * messages its own object, where OnCreditUpdate picks it up and forwards it to the parent, so the
 * names registered below must match the strings sent.
 */
#include "ui/core/Credit.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"

ENGINE_TYPE(Credit, "Credit") {
    type.Base<engine::Behaviour>()
        .Field("creditForTimeout", &Credit::creditForTimeout)
        .Field("reconnected", &Credit::reconnected)
        .Method("ChangeCredit", &Credit::ChangeCredit)
        .Method("OnCreditUpdate", &Credit::OnCreditUpdate)
        .Method("TimeoutOperation", &Credit::TimeoutOperation)
        .Method("Reset", &Credit::Reset);
}

// A copy has its own lock and empty maps, as a new component would.
Credit::Credit(const Credit& other)
    : Behaviour(other),
      creditForTimeout(other.creditForTimeout),
      reconnected(other.reconnected),
      _credit(other._credit) {}

// Adds up the bet map afresh: bets of 100 and 250 give 350, an empty map gives 0.
void Credit::SetTotalBet(uint64_t /*ignored*/) {
    uint64_t sum = 0;
    for (const auto& [player, amount] : bet) sum += amount;
    _totalBet = sum;
}

void Credit::ChangeCredit(uint64_t value) {
    _credit = value;
    SendMessage("OnCreditUpdate", engine::Any(value), engine::SendMessageOptions::DontRequireReceiver);
}

void Credit::OnCreditUpdate(const uint64_t& value) {
    engine::Log::Error("Credit", "OnCreditUpdate is " + std::to_string(value));
    // An object at the root has no parent, and the update then ends with the log line.
    if (engine::Transform* parent = transform()->parent())
        parent->gameObject()->SendMessage("SynchronizeCredit", engine::Any(value),
                                          engine::SendMessageOptions::DontRequireReceiver);
}

// Replaces the credit without sending OnCreditUpdate, so the parent is not told.
void Credit::TimeoutOperation() {
    _credit = creditForTimeout;
    engine::Log::Info("Credit", "TimeoutOperation " + std::to_string(_credit));
}

void Credit::Reset() {
    if (auto* view = GetComponent<engine::NetworkView>()) {
        view->observed = nullptr;
        view->stateSynchronization = engine::NetworkStateSynchronization::Off;
    }
}
