/*
 * Keeps what each title registered in one process-wide set of maps, behind a single mutex. Lookups
 * copy what they need under the lock, and factories and seeding functions are called only after it
 * is released, so they may use the registry themselves.
 */
#include "bingo/host/BingoGameServers.h"

#include <map>
#include <mutex>

namespace {
// A type in seedings or mostWins is also in factories, since Register erases both entries when it
// is given no factory.
struct Registry {
    std::mutex mutex;
    std::map<BingoProtocol::GameType, BingoGameServers::Factory> factories;
    std::map<BingoProtocol::GameType, BingoGameServers::Seeding> seedings;
    std::map<BingoProtocol::GameType, int64_t> mostWins;
};
// Built on first use, so a title may register from a static initialiser in any source file,
// whatever order those run in.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}
}  // namespace

void BingoGameServers::Register(BingoProtocol::GameType type, Factory factory, Seeding seeding,
                                std::optional<int64_t> mostWinPerBet) {
    auto& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    // Noted before the move below, after which the state of factory is unspecified.
    const bool registering = static_cast<bool>(factory);
    if (registering)
        r.factories[type] = std::move(factory);
    else
        r.factories.erase(type);
    if (registering && seeding)
        r.seedings[type] = seeding;
    else
        r.seedings.erase(type);
    // Tests whether a value was given, not its size, so a most win of 0 is kept.
    if (registering && mostWinPerBet)
        r.mostWins[type] = *mostWinPerBet;
    else
        r.mostWins.erase(type);
}

void BingoGameServers::Unregister(BingoProtocol::GameType type) { Register(type, nullptr); }

void BingoGameServers::UseSeededSource(std::optional<uint64_t> seed, const std::map<int32_t, uint64_t>& perGame) {
    std::vector<std::pair<BingoProtocol::GameType, Seeding>> seedings;
    {
        auto& r = TheRegistry();
        std::lock_guard lock(r.mutex);
        for (const auto& [type, seeding] : r.seedings) seedings.emplace_back(type, seeding);
    }
    for (const auto& [type, seeding] : seedings) {
        // With seed 7 and perGame {5: 42}, type 5 is seeded with 42 and the others with 7. Entries
        // for types without a seeding function are ignored.
        const auto own = perGame.find(static_cast<int32_t>(type));
        seeding(own != perGame.end() ? std::optional<uint64_t>(own->second) : seed);
    }
}

bool BingoGameServers::Has(BingoProtocol::GameType type) {
    auto& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    return r.factories.count(type) != 0;
}

std::optional<int64_t> BingoGameServers::MostWinPerBet(BingoProtocol::GameType type) {
    auto& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    const auto it = r.mostWins.find(type);
    if (it == r.mostWins.end()) return std::nullopt;
    return it->second;
}

std::unique_ptr<Tormelis::TormelisGameBase> BingoGameServers::Create(BingoProtocol::GameType type,
                                                                     const GameServerParams& params) {
    Factory factory;
    {
        auto& r = TheRegistry();
        std::lock_guard lock(r.mutex);
        auto it = r.factories.find(type);
        if (it == r.factories.end()) return nullptr;
        // A copy, so the factory stays valid if the title is unregistered while it runs.
        factory = it->second;
    }
    return factory(params);
}

std::vector<BingoProtocol::GameType> BingoGameServers::Registered() {
    auto& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    std::vector<BingoProtocol::GameType> types;
    for (const auto& [type, factory] : r.factories) types.push_back(type);
    return types;
}
