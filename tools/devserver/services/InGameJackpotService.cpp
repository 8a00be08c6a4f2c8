/*
 * Works out four jackpot pools per slot title and player. The constructor reads the slot math
 * files once and keeps a base for each machine type; the play observer then adds bets to a total
 * per player and title in the store. A query computes the current pools from the base and that
 * total, so the pools themselves are not stored. The same machine type string has to link the math
 * file, the play and the request.
 */
#include "tools/devserver/services/InGameJackpotService.h"

#include "net/DataStruct/JackpotService.h"
#include "tools/devserver/services/RewardFeatureSupport.h"
#include "tools/devserver/slotmath/SlotMath.h"
#include "tools/devserver/slotmath/mechanics/HoldAndSpin.h"

#include <array>
#include <fstream>
#include <map>
#include <memory>
#include <string>

namespace devserver {

namespace {

namespace DS = Pellarine::Lobby::DataStruct;
using Pools = std::array<int64_t, 4>;
using rewards::Json;
using rewards::StateOf;

// Per hundred of each bet, by level (grand first): the grand fills fastest, as a player expects of
// the pool that pays most.
constexpr Pools kSharePercent{8, 4, 2, 1};

// The machine type is part of the key, so a player's bets on one title do not raise the pools of
// another.
std::string FeatureOf(const std::string& machineType) { return "ingamejackpot:" + machineType; }

DS::JackpotService_PrizeInfo PrizeInfo(const Pools& pools) { return {pools[0], pools[1], pools[2], pools[3]}; }

class InGameJackpotService {
public:
    explicit InGameJackpotService(const std::filesystem::path& contentDir) {
        const std::filesystem::path folder = contentDir / "devserver" / "slots";
        std::error_code error;
        // Without the folder no title has a base: plays are ignored and queries are refused.
        if (!std::filesystem::is_directory(folder, error)) return;
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            if (file.path().extension() != ".json") continue;
            // Only the titles with jackpots are read in full.
            std::ifstream in(file.path());
            // With exceptions off, a file that does not parse gives a discarded value, which the
            // is_object check skips.
            const Json raw = Json::parse(in, nullptr, false);
            if (!raw.is_object() || !raw.contains("holdAndSpin")) continue;
            const slotmath::SlotMath math = slotmath::SlotMath::Load(file.path());
            const auto* feature = math.parameters.Find<slotmath::HoldAndSpin>();
            if (!feature || math.betLevels.empty()) continue;
            // The first bet level is taken as the lowest. With a line payment of 20 and a first
            // level of 50 the total bet is 1000, so a jackpot of 30 starts at 30000.
            const int64_t lowestTotalBet = int64_t{math.lineWayPayment} * math.betLevels.front().second;
            Pools base{};
            for (size_t level = 0; level < base.size(); ++level)
                base[level] = int64_t{feature->jackpots[level]} * lowestTotalBet;
            bases_.emplace(math.machineType, base);
        }
    }

    void OnPlay(PlayerStore& store, const LobbyService::Play& play) const {
        if (play.bet <= 0 || !bases_.contains(play.game)) return;
        Json state = StateOf(store, play.ssid, FeatureOf(play.game));
        state["bet"] = state.value("bet", int64_t{0}) + play.bet;
        store.SetFeatureState(play.ssid, FeatureOf(play.game), state.dump());
    }

    LobbyReply GetInGameJackpot(const LobbyService::PlayerCall& call) const {
        const auto request = call.body.get<DS::JackpotService_GetInGameJackpot_Request>();
        const auto base = bases_.find(request.machineType);
        if (base == bases_.end())
            return Refuse(LobbyStatus::BadRequest, "machine type " + request.machineType + " has no jackpots");
        const int64_t bet =
            StateOf(call.store, call.account.ssid, FeatureOf(request.machineType)).value("bet", int64_t{0});
        Pools current = base->second;
        // The share is taken from the whole total, not bet by bet, so small bets are not lost to
        // rounding: ten bets of 10 add 1 to the last level, where each alone would add 0. A total
        // of 1250 adds 100, 50, 25 and 12.
        for (size_t level = 0; level < current.size(); ++level) current[level] += bet * kSharePercent[level] / 100;
        DS::JackpotService_GetInGameJackpot_Response reply;
        reply.basePrizeInfo = PrizeInfo(base->second);
        reply.currentPrizeInfo = PrizeInfo(current);
        return Reply(std::move(reply));
    }

private:
    std::map<std::string, Pools, std::less<>> bases_;
};

}  // namespace

void AddInGameJackpotMethods(LobbyService& lobby, const std::filesystem::path& contentDir) {
    auto service = std::make_shared<const InGameJackpotService>(contentDir);
    lobby.AddMethod("JackpotService/GetInGameJackpot",
                    [service](const LobbyService::PlayerCall& call) { return service->GetInGameJackpot(call); });
    lobby.AddPlayObserver(
        [service](PlayerStore& store, const LobbyService::Play& play) { service->OnPlay(store, play); });
}

}  // namespace devserver
