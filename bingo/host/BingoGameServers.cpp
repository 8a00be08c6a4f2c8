#include "bingo/host/BingoGameServers.h"

#include <map>
#include <mutex>

namespace {
struct Registry {
    std::mutex mutex;
    std::map<BingoProtocol::GameType, BingoGameServers::Factory> factories;
};
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}
}  // namespace

void BingoGameServers::Register(BingoProtocol::GameType type, Factory factory) {
    auto& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    if (factory)
        r.factories[type] = std::move(factory);
    else
        r.factories.erase(type);
}

void BingoGameServers::Unregister(BingoProtocol::GameType type) { Register(type, nullptr); }

bool BingoGameServers::Has(BingoProtocol::GameType type) {
    auto& r = TheRegistry();
    std::lock_guard lock(r.mutex);
    return r.factories.count(type) != 0;
}

std::unique_ptr<Tormelis::TormelisGameBase> BingoGameServers::Create(BingoProtocol::GameType type,
                                                                     const GameServerParams& params) {
    Factory factory;
    {
        auto& r = TheRegistry();
        std::lock_guard lock(r.mutex);
        auto it = r.factories.find(type);
        if (it == r.factories.end()) return nullptr;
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
