#pragma once

#include "engine/runtime/BuildPaths.h"
#include "slot/framework/protocol/ProtocolJson.h"
#include "slot/framework/protocol/ResponseRecords.h"
#include "tools/devserver/slotmath/SlotGame.h"
#include "tools/devserver/slotmath/SlotWire.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace slottest {

// Replies of the devserver's sample title, played by its own math from seeded draws, as the slot
// server sends them.
namespace sample {

inline nlohmann::json MathFile() {
    std::ifstream in((engine::BuildPaths::Content() / "devserver/slots/sample25.json"));
    return nlohmann::json::parse(in);
}

inline const slotmath::SlotGame& Game() {
    static const slotmath::SlotGame game(slotmath::SlotMath::Parse(MathFile()));
    return game;
}

struct Spin {
    slotmath::SpinOutcome outcome;
    std::string gameSeq;
    int64_t beforeCredit = 0;
    int64_t credit = 0;
    std::string text;  // the "h5.spinResponse" entity
};

// A whole spin as a title without a pick plays it: the base round and, when it triggers, the
// free game of `choice` with its retriggers in the same reply.
inline Spin Play(const slotmath::SlotGame& game, slotmath::SpinRandom& random, const slotmath::Stake& stake,
                 int32_t choice, int64_t beforeCredit, const std::string& gameSeq) {
    Spin spin;
    game.Spin(random, stake, spin.outcome);
    if (spin.outcome.triggered) {
        game.PlayFree(random, stake, choice, spin.outcome.free);
        spin.outcome.waitingForPick = false;
    }
    const int64_t total = spin.outcome.TotalWin();
    spin.gameSeq = gameSeq;
    spin.beforeCredit = beforeCredit;
    spin.credit = beforeCredit - spin.outcome.totalBet + total;
    auto free = slotmath::wire::FeatureGameResult(game, spin.outcome);
    auto result = slotmath::wire::SpinResult(total, slotmath::wire::BaseGameResult(game, spin.outcome), std::move(free),
                                             slotmath::wire::BonusGameResult(game, spin.outcome));
    spin.text = slotmath::wire::SpinResponseEntity(std::move(result), gameSeq, spin.credit, beforeCredit, total).dump();
    return spin;
}

// The first spin of `game` over seeds 1, 2, ... that `wanted` accepts.
inline Spin FindIn(const slotmath::SlotGame& game, const std::function<bool(const slotmath::SpinOutcome&)>& wanted,
                   int32_t choice = 0, const slotmath::Stake& stake = {2, 1}) {
    for (uint64_t seed = 1; seed < 200'000; ++seed) {
        slotmath::SpinRandom random(seed);
        Spin spin = Play(game, random, stake, choice, 100'000, "seq-" + std::to_string(seed));
        if (wanted(spin.outcome)) return spin;
    }
    throw std::runtime_error("no seed plays the spin asked for");
}

// The first spin of the sample math over seeds 1, 2, ... that `wanted` accepts.
inline Spin Find(const std::function<bool(const slotmath::SpinOutcome&)>& wanted, int32_t choice = 0,
                 const slotmath::Stake& stake = {2, 1}) {
    return FindIn(Game(), wanted, choice, stake);
}

// A title's math from the devserver's content ("200004.json"), loaded once.
inline const slotmath::SlotGame& TitleGame(const std::string& file) {
    static std::map<std::string, std::unique_ptr<slotmath::SlotGame>> games;
    std::unique_ptr<slotmath::SlotGame>& game = games[file];
    if (!game)
        game = std::make_unique<slotmath::SlotGame>(
            slotmath::SlotMath::Load(engine::BuildPaths::Content() / "devserver" / "slots" / file));
    return *game;
}

// The first spin of `game` over seeds 1, 2, ... that triggers a free game `wanted` accepts.
inline Spin FindFreeGame(const slotmath::SlotGame& game,
                         const std::function<bool(const std::vector<slotmath::FreeRound>&)>& wanted,
                         const slotmath::Stake& stake = {2, 1}) {
    return FindIn(
        game,
        [&wanted](const slotmath::SpinOutcome& outcome) { return outcome.triggered && wanted(outcome.free.rounds); }, 0,
        stake);
}

// A spin of a title's math that triggers and one of its free rounds, the first of seeds 1, 2, ...
// that `wanted` accepts.
struct FreeRoundPlayed {
    Spin spin;
    size_t round = 0;
    const slotmath::FreeRound& Round() const { return spin.outcome.free.rounds[round]; }
};
inline FreeRoundPlayed FindFreeRound(const slotmath::SlotGame& game,
                                     const std::function<bool(const slotmath::FreeRound&)>& wanted) {
    for (uint64_t seed = 1; seed < 100'000; ++seed) {
        slotmath::SpinRandom random(seed);
        Spin spin = Play(game, random, {2, 1}, 0, 100'000, "seq-" + std::to_string(seed));
        for (size_t i = 0; i < spin.outcome.free.rounds.size(); ++i)
            if (wanted(spin.outcome.free.rounds[i])) return {std::move(spin), i};
    }
    throw std::runtime_error("no seed plays the free round asked for");
}

// The same spin with one of its reply's free rounds changed.
inline Spin WithFreeRound(Spin spin, size_t round, const std::function<void(slotmath::wire::Json&)>& change) {
    slotmath::wire::Json reply = slotmath::wire::Json::parse(spin.text);
    change(reply["spinResult"]["freeGameResult"]["freeGameOneRoundResult"][round]);
    spin.text = reply.dump();
    return spin;
}

inline bool Retriggers(const slotmath::SpinOutcome& outcome) {
    if (!outcome.triggered) return false;
    for (const slotmath::FreeRound& round : outcome.free.rounds)
        if (round.addRound > 0) return true;
    return false;
}

inline std::string InitText(const slotmath::SlotGame& game,
                            slotmath::wire::Json recoveryDatas = slotmath::wire::Json::array()) {
    return slotmath::wire::InitResponseEntity(game.Math(), 100'000, 3, std::move(recoveryDatas), "").dump();
}

}  // namespace sample
}  // namespace slottest
