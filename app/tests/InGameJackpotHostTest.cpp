#include "app/bridge/DummyGameProvider.h"
#include "app/bridge/GameBridge.h"
#include "app/bridge/InGameJackpotHost.h"
#include "app/tests/LobbyPanelTestSupport.h"
#include "net/DataStruct/JackpotService.h"
#include "net/DataStruct/RecordMapping.h"

#include <gtest/gtest.h>

namespace {

namespace DS = Pellarine::Lobby::DataStruct;

// A game that keeps what its host told it, with the pools it found in its data at that moment.
class JackpotGame : public DummyGameProvider {
public:
    explicit JackpotGame(std::vector<std::string>& heard) : heard_(heard) {}
    void CallGameEvent(const std::string& evt, const engine::Any&) override {
        const InGameJackpotInfo& info = LobbyToGameData().inGameJackpotInfo;
        heard_.push_back(evt + " base " + std::to_string(info.basePrizeInfo.grand) + " init " +
                         std::to_string(info.initPrizeInfo.grand) + " current " +
                         std::to_string(info.currentPrizeInfo.grand) + "/" +
                         std::to_string(info.currentPrizeInfo.mini));
    }

private:
    std::vector<std::string>& heard_;
};

// The lobby's side of the meters against a loop-back lobby server whose pools the test sets.
class InGameJackpotHostTest : public lobbytest::LobbyPanelFixture {
protected:
    void SetUp() override {
        LobbyPanelFixture::SetUp();
        server_.Post("/JackpotService/GetInGameJackpot", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(mutex_);
            bodies_.push_back(req.body);
            res.set_content(reply_, "application/json");
        });
        StartServer();
        GameBridge::SlotProviderFactory() = [this] { return std::make_unique<JackpotGame>(heard); };
        GameBridge::Instance()->SwitchSlotGameProvider();
        host.Attach(GameBridge::Instance()->GameProvider(), 200043);
    }
    void TearDown() override {
        host.Detach();
        GameBridge::Instance()->OnRelease();
        GameBridge::SlotProviderFactory() = {};
        LobbyPanelFixture::TearDown();
    }
    void Pools(int64_t grand, int64_t mini, int32_t status = LobbyStatus::Success) {
        DS::JackpotService_GetInGameJackpot_Response reply;
        reply.retstatus = RetStatus{status, "test"};
        reply.basePrizeInfo = {10'000, 1'000, 500, 250};
        reply.currentPrizeInfo = {grand, 1'000, 500, mini};
        const lobbyrecord::Json json = reply;
        std::lock_guard lock(mutex_);
        reply_ = json.dump();
    }
    static void GameRaises(const char* evt) {
        GameBridge::Instance()->GameProvider().onGameEventTrigger.Invoke(evt, engine::Any());
    }
    bool Asked(size_t times) {
        return RunUntil([&] {
            std::lock_guard lock(mutex_);
            return bodies_.size() >= times;
        });
    }

    std::vector<std::string> heard;
    InGameJackpotHost host;
    std::string reply_;
};

TEST_F(InGameJackpotHostTest, TheMetersFirstRequestAndEachSpinReplyBringTheServersPoolsIntoTheGame) {
    // A spin before the meters have asked asks nothing: a title without meters costs no request.
    GameRaises("ToLobby.ON_SPINRESPONSE_DATAIN");
    Pools(10'000, 250);
    GameRaises("ToLobby.ON_REQUEST_SLOT_JACKPOT_INIT");
    ASSERT_TRUE(RunUntil([&] { return heard.size() == 1; }));
    EXPECT_EQ(Bodies(), (std::vector<std::string>{R"({"machineType":"200043"})"}));
    Pools(10'002, 251);
    GameRaises("ToLobby.ON_SPINRESPONSE_DATAIN");
    ASSERT_TRUE(RunUntil([&] { return heard.size() == 2; }));
    // A refusal leaves the meters as they are.
    Pools(0, 0, LobbyStatus::BadRequest);
    GameRaises("ToLobby.ON_SPINRESPONSE_DATAIN");
    ASSERT_TRUE(Asked(3));
    engine::Engine::RunFrames(20);
    EXPECT_EQ(heard, (std::vector<std::string>{
                         "ToGame.ON_REQUEST_SLOT_JACKPOT_INIT base 10000 init 10000 current 10000/250",
                         "ToGame.ON_SLOT_JACKPOT_UPDATE base 10000 init 10000 current 10002/251",
                     }));
}

TEST_F(InGameJackpotHostTest, AReplyThatComesAfterTheGameHasGoneReachesNoGame) {
    Pools(10'000, 250);
    GameRaises("ToLobby.ON_REQUEST_SLOT_JACKPOT_INIT");
    // Home before the answer: the lobby lets the game go and opens another.
    host.Detach();
    GameBridge::Instance()->SwitchSlotGameProvider();
    host.Attach(GameBridge::Instance()->GameProvider(), 200044);
    ASSERT_TRUE(Asked(1));
    engine::Engine::RunFrames(20);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(GameBridge::Instance()->GameProvider().LobbyToGameData().inGameJackpotInfo.currentPrizeInfo.grand, 0);
}

}  // namespace
