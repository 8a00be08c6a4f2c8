#pragma once

#include "bingo/net/DictionaryConvert.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneManager.h"
#include "engine/reflect/Delegate.h"

#include <string>

namespace Korvane::Bingo::Client {

// A stand-in betting-hall client: answers the game's "UH_" requests with fixed replies after a
// short delay and passes the hall's "HU_" messages on to the object tagged "GameController". It
// outlives the scene that made it and finds the controller again in each scene loaded after.
class MainClient : public engine::Behaviour {
public:
    MainClient() = default;
    MainClient(const MainClient& other)
        : Behaviour(other), gameController(other.gameController), msg(other.msg), delay(other.delay) {}
    ~MainClient() override;

    engine::Ref<engine::GameObject> gameController;
    MessageDictionary msg;
    float delay = 0.1f;

    void ServerConnected();
    void ReqAccount();
    void ReqBuyIn(uint64_t a);
    void RespBuyIn();
    void BuyIn(const MessageDictionary& d);
    void BuyIn(uint64_t a);
    MessageDictionary UH_AddNewBet(const MessageDictionary& d);
    MessageDictionary UH_ClearAllBet(const MessageDictionary& d);
    engine::Coroutine UH_Rebet(MessageDictionary d);
    engine::Coroutine UH_DoubleUp(MessageDictionary d);
    engine::Coroutine UH_Cashout();
    void RespCollect();
    void RecvHardwareStatus(int32_t s);
    void GetAccountBalance(uint64_t v = 7000000);
    void Win(uint64_t w);
    void Lose();
    void Dicing(int32_t id);
    void HU_NoMoreBets(int32_t id);
    void HU_GameOver(const MessageDictionary& d);
    void Initial(const MessageDictionary& d);
    // Passes a hall message on to the controller under the same name.
    void PassOn(const std::string& message, const MessageDictionary& d);
    void OnDisconnect();

    // The receivers by name of what a hall sends: the dictionary or value as it comes. Hall
    // messages pass on to the controller under their own names, the history's as
    // "HU_RedrawHistory" and the end of bets as "HU_NoMoreBet"; the "UH_" requests answer after
    // `delay`.
    void BuyInBy(const engine::Any& value);
    void GetAccountBalanceBy(const engine::Any& value);
    void HU_NewBet(const MessageDictionary& d) { PassOn("HU_NewBet", d); }
    void HU_RedrawBets(const MessageDictionary& d) { PassOn("HU_RedrawBets", d); }
    void HU_StartBetTime(const MessageDictionary& d) { PassOn("HU_StartBetTime", d); }
    void HU_NewGameStart(const MessageDictionary& d) { PassOn("HU_NewGameStart", d); }
    void HU_Dicing(const MessageDictionary& d) { PassOn("HU_Dicing", d); }
    void HU_Number(const MessageDictionary& d) { PassOn("HU_Number", d); }
    void HU_CreditIn(const MessageDictionary& d) { PassOn("HU_CreditIn", d); }
    void HU_ReDrawHistory(const MessageDictionary& d) { PassOn("HU_ReDrawHistory", d); }
    void HU_NoMoreBetsBy(const engine::Any& value);
    void RecvHardwareStatusBy(const engine::Any& value);
    void StartCashout();
    void StartRebet(const MessageDictionary& d);
    void StartDoubleUp(const MessageDictionary& d);
    void Login();

protected:
    void Awake() override;
    void Start() override;

private:
    void ToController(std::string_view message, const engine::Any& value = {});
    void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);

    engine::Delegate<void(engine::Scene, engine::LoadSceneMode)> sceneLoaded_;
};

}  // namespace Korvane::Bingo::Client
