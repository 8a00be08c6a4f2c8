#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "slot/framework/models/BalanceProxy.h"
#include "slot/framework/models/InitProxy.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane::Slot {

class HelpProxy;

// One symbol's pays on a help page at the current bet, one line per paying count from the
// highest down; recomputed each time the page shows, so they follow the bet.
class HelpPayTableHandler : public engine::Behaviour {
public:
    // Stored in scenes: do not renumber.
    enum class GameType { BaseGame = 0, FreeGame = 1, Custom = 2, Mix = 3, Count = 4 };

    // One paying count: the count and what it pays at the bet.
    struct PayLine {
        int32_t count = 0;
        int64_t pay = 0;
    };

    int32_t symbolID = 0;
    GameType type = GameType::BaseGame;
    bool needShowCount = true;
    std::vector<int32_t> customPayTableSymbolCount;
    std::vector<int32_t> customPayTable;
    std::shared_ptr<InitProxy> initProxy;        // injected
    std::shared_ptr<BalanceProxy> balanceProxy;  // injected
    std::shared_ptr<HelpProxy> helpProxy;        // injected
    engine::Ref<engine::Text> _text;

    HelpPayTableHandler() = default;
    HelpPayTableHandler(const HelpPayTableHandler&) = default;

    virtual void UpdatepayTable();
    // Entry i is the multiple for i + 1 symbols; empty for a table this game does not have.
    std::vector<int32_t> GetPayTable() const;
    int64_t GetBet() const;
    std::vector<int32_t> ParseCustomPayTable() const;
    // A count group's multiples from the init reply's count pay table (symbolID is the group).
    std::vector<int32_t> GetCountPayTable() const;
    // A mixed group's multiples from the init reply's mix groups (symbolID is the group).
    std::vector<int32_t> GetMixPayTable() const;
    // The paying counts from the highest down, each multiple times the bet in 64 bits: a big
    // multiple at a big bet pays beyond what 32 bits hold.
    std::vector<PayLine> PayLines() const;

protected:
    void OnEnable() override;
};

// The same pays on two labels: the counts on one, the pays on the other, without markup.
class HelpPayTableHandlerForText : public HelpPayTableHandler {
public:
    engine::Ref<engine::Text> _textCountLabel;
    engine::Ref<engine::Text> _textLabel;

    HelpPayTableHandlerForText() = default;
    HelpPayTableHandlerForText(const HelpPayTableHandlerForText&) = default;

    void UpdatepayTable() override;
};

}  // namespace Korvane::Slot
