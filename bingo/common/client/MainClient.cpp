/*
 * Stands between a betting hall and the game by forwarding named messages to a controller object
 * and answering some requests itself with fixed figures. Messages arrive through the names
 * registered below, are unpacked where their type varies, and mostly leave through ToController,
 * which drops them while no controller is set. Some replies go to the client's own object instead.
 * The controller reference is shared by nearly all of this and is looked up again after each scene
 * load, because the client stays alive across scenes.
 */
#include "bingo/common/client/MainClient.h"

#include "bingo/base/PBDebug.h"
#include "bingo/base/PacketKeys.h"
#include "bingo/host/SceneRecorder.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/ErrorBoundary.h"
#include "engine/ui/Text.h"
#include "ui/widgets/CSUtils.h"

#include <algorithm>
#include <cctype>

namespace Korvane::Bingo::Client {

using engine::Any;

// Several names lead to a method called something else: "BuyIn", "GetAccountBalance",
// "HU_NoMoreBets" and "RecvHardwareStatus" go to the variants that take an Any, and "UH_Cashout",
// "UH_Rebet" and "UH_DoubleUp" to the methods that start the coroutines. ReqBuyIn invokes
// "RespBuyIn" by its name, so the two strings must stay equal.
ENGINE_TYPE(MainClient, "Korvane.Bingo.Client.MainClient") {
    type.Base<engine::Behaviour>()
        .Method("ServerConnected", &MainClient::ServerConnected)
        .Method("ReqAccount", &MainClient::ReqAccount)
        .Method("ReqBuyIn", &MainClient::ReqBuyIn)
        .Method("RespBuyIn", &MainClient::RespBuyIn)
        .Method("RespCollect", &MainClient::RespCollect)
        .Method("Win", &MainClient::Win)
        .Method("Lose", &MainClient::Lose)
        .Method("OnDisconnect", &MainClient::OnDisconnect)
        .Method("BuyIn", &MainClient::BuyInBy)
        .Method("GetAccountBalance", &MainClient::GetAccountBalanceBy)
        .Method("HU_NewBet", &MainClient::HU_NewBet)
        .Method("HU_RedrawBets", &MainClient::HU_RedrawBets)
        .Method("HU_StartBetTime", &MainClient::HU_StartBetTime)
        .Method("HU_NewGameStart", &MainClient::HU_NewGameStart)
        .Method("HU_Dicing", &MainClient::HU_Dicing)
        .Method("HU_Number", &MainClient::HU_Number)
        .Method("HU_CreditIn", &MainClient::HU_CreditIn)
        .Method("HU_ReDrawHistory", &MainClient::HU_ReDrawHistory)
        .Method("HU_NoMoreBets", &MainClient::HU_NoMoreBetsBy)
        .Method("Dicing", &MainClient::Dicing)
        .Method("RecvHardwareStatus", &MainClient::RecvHardwareStatusBy)
        .Method("HU_GameOver", &MainClient::HU_GameOver)
        .Method("Initial", &MainClient::Initial)
        .Method("UH_Cashout", &MainClient::StartCashout)
        .Method("UH_Rebet", &MainClient::StartRebet)
        .Method("UH_DoubleUp", &MainClient::StartDoubleUp)
        .Method("UH_AddNewBet", &MainClient::UH_AddNewBet)
        .Method("Login", &MainClient::Login);
}

namespace {
// A missing key and a value that TryAs does not give as T both come back as T{}, so a caller
// cannot tell them from a real zero. T therefore has to match the type the sender stored.
template <class T>
T Read(const MessageDictionary& d, uint8_t key) {
    const Any* value = d.Find(key);
    const T* typed = value ? value->TryAs<T>() : nullptr;
    return typed ? *typed : T{};
}
}  // namespace

void MainClient::Awake() {
    gameController = engine::GameObject::FindWithTag("GameController");
    // The delegate is kept in a member so that the destructor can remove the same one that was
    // added here.
    sceneLoaded_ = engine::Delegate<void(engine::Scene, engine::LoadSceneMode)>::Bind(this, &MainClient::OnSceneLoaded);
    engine::SceneManager::sceneLoaded().Add(sceneLoaded_);
}

// The scene event is static: it must never keep a released client.
MainClient::~MainClient() { engine::SceneManager::sceneLoaded().Remove(sceneLoaded_); }

void MainClient::OnSceneLoaded(engine::Scene, engine::LoadSceneMode) {
    // The former controller may have gone with its scene, so the reference is replaced on every
    // load.
    gameController = engine::GameObject::FindWithTag("GameController");
}

void MainClient::Start() {
    engine::Object::DontDestroyOnLoad(gameObject());
    gameController = engine::GameObject::FindWithTag("GameController");
}

// The common way out to the controller. Without a controller the message is dropped silently, and
// a controller with no receiver for it is accepted as well.
void MainClient::ToController(std::string_view message, const Any& value) {
    if (gameController) gameController->SendMessage(message, value, engine::SendMessageOptions::DontRequireReceiver);
}

void MainClient::ServerConnected() {
    gameObject()->SendMessage("OnServerConnected", engine::SendMessageOptions::DontRequireReceiver);
}

void MainClient::ReqAccount() { PBDebug::Log("ReqAccount"); }

void MainClient::ReqBuyIn(uint64_t a) {
    // The amount waits in msg until RespBuyIn reads it `delay` seconds later; msg has room for one
    // pending amount.
    msg.Set(TableMessage::BuyIn, Any(a));
    Invoke("RespBuyIn", delay);
}

void MainClient::RespBuyIn() { BuyIn(msg); }

// A dictionary without the buy-in key still goes out, as an amount of 0.
void MainClient::BuyIn(const MessageDictionary& d) { BuyIn(Read<uint64_t>(d, TableMessage::BuyIn)); }

void MainClient::BuyIn(uint64_t a) {
    if (gameController)
        gameController->BroadcastMessage("BuyIn", Any(a), engine::SendMessageOptions::DontRequireReceiver);
}

// Echoes the bet in a new dictionary and returns it at once, without `delay`. The area is an
// int32_t here, while the clear, rebet and double-up replies read it as a uint8_t.
MessageDictionary MainClient::UH_AddNewBet(const MessageDictionary& d) {
    PBDebug::Log("NewBet MainClient");
    MessageDictionary reply;
    reply.Set(TableMessage::BetArea, Any(Read<int32_t>(d, TableMessage::BetArea)));
    reply.Set(TableMessage::BetAmount, Any(Read<uint32_t>(d, TableMessage::BetAmount)));
    reply.Set(TableMessage::BetChip, Any(Read<uint8_t>(d, TableMessage::BetChip)));
    return reply;
}

// Returns the area asked for with a fixed credit; no bets or credit are tracked in this class.
MessageDictionary MainClient::UH_ClearAllBet(const MessageDictionary& d) {
    MessageDictionary reply;
    reply.Set(TableMessage::BetArea, Any(Read<uint8_t>(d, TableMessage::BetArea)));
    reply.Set(TableMessage::Credit, Any(uint32_t{557700}));
    return reply;
}

// The dictionary is taken by value because the coroutine can outlive the caller's argument. The
// reply goes to the client's own object before the wait, whereas UH_DoubleUp waits first.
engine::Coroutine MainClient::UH_Rebet(MessageDictionary d) {
    MessageDictionary reply;
    reply.Set(TableMessage::BetArea, Any(Read<uint8_t>(d, TableMessage::BetArea)));
    reply.Set(TableMessage::Credit, Any(uint32_t{556600}));
    gameObject()->SendMessage("UH_OnRebet", Any(reply), engine::SendMessageOptions::DontRequireReceiver);
    co_yield engine::WaitForSeconds(delay);
}

engine::Coroutine MainClient::UH_DoubleUp(MessageDictionary d) {
    MessageDictionary reply;
    reply.Set(TableMessage::BetArea, Any(Read<uint8_t>(d, TableMessage::BetArea)));
    reply.Set(TableMessage::Credit, Any(uint32_t{550000}));
    co_yield engine::WaitForSeconds(delay);
    gameObject()->SendMessage("UH_OnDoubleUp", Any(reply), engine::SendMessageOptions::DontRequireReceiver);
}

// Unlike the rebet and double-up replies, this one goes to the controller, with a credit of 0 and
// a fixed amount cashed out.
engine::Coroutine MainClient::UH_Cashout() {
    co_yield engine::WaitForSeconds(delay);
    MessageDictionary reply;
    reply.Set(TableMessage::Credit, Any(uint32_t{0}));
    reply.Set(TableMessage::CashOut, Any(uint32_t{556600}));
    ToController("HU_Cashout", Any(reply));
}

void MainClient::RespCollect() {
    ToController("RespCollect");
    int32_t status = 0;
    CSUtils::SetBit(status, {1});
    // Sent as an int32_t, the same type and message that RecvHardwareStatus uses, so the receiver
    // handles both alike.
    ToController("HU_HardwareStatus", Any(status));
}

void MainClient::RecvHardwareStatus(int32_t s) { ToController("HU_HardwareStatus", Any(s)); }

void MainClient::GetAccountBalance(uint64_t v) {
    // The slider is looked up by name on each call; while the scene has none, the balance is
    // dropped.
    if (engine::GameObject* slider = engine::GameObject::Find("BuyInSlider"))
        slider->SendMessage("SetMaxAmount", Any(v), engine::SendMessageOptions::DontRequireReceiver);
}

void MainClient::Win(uint64_t w) {
    PBDebug::Log("Win" + std::to_string(w));
    ToController("Win", Any(w));
    PBDebug::Log("Sent");
}

// Goes to the controller's child "GUI" rather than to the controller itself, and nowhere when that
// child is missing.
void MainClient::Lose() {
    if (!gameController) return;
    if (engine::Transform* gui = gameController->transform()->Find("GUI"))
        gui->gameObject()->SendMessage("Lose", engine::SendMessageOptions::DontRequireReceiver);
}

void MainClient::Dicing(int32_t id) { ToController("Dicing", Any(id)); }

void MainClient::HU_NoMoreBets(int32_t id) { ToController("HU_NoMoreBet", Any(id)); }

void MainClient::HU_GameOver(const MessageDictionary& d) {
    std::string scene = SceneRecorder::SceneRecorder::GetCurrentScene();
    // Lower case lets "Init" and "INIT" match alike. The unsigned char parameter matters:
    // std::tolower is undefined for negative values, which a plain char can hold.
    std::transform(scene.begin(), scene.end(), scene.begin(), [](unsigned char c) { return std::tolower(c); });
    // In a scene whose name contains "init" the controller is looked up afresh before the message
    // goes out.
    if (scene.find("init") != std::string::npos) gameController = engine::GameObject::FindWithTag("GameController");
    ToController("HU_GameOver", Any(d));
}

void MainClient::Initial(const MessageDictionary& d) {
    // A failure raised while the controller handles the message ends here as a logged warning
    // instead of reaching the caller.
    if (auto failure = engine::Contain([&] { ToController("Initial", Any(d)); })) PBDebug::LogWarning(*failure);
}

void MainClient::PassOn(const std::string& message, const MessageDictionary& d) {
    // Only the history message changes its name, by the case of one letter; "HU_Number", for one,
    // passes unchanged. The conditional yields a temporary string that lives until the call
    // returns, so ToController must not keep its view.
    ToController(message == "HU_ReDrawHistory" ? "HU_RedrawHistory" : message, Any(d));
}

// Takes a bare uint64_t or a dictionary; a value of another type is ignored.
void MainClient::BuyInBy(const Any& value) {
    if (const auto* amount = value.TryAs<uint64_t>())
        BuyIn(*amount);
    else if (const auto* d = value.TryAs<MessageDictionary>())
        BuyIn(*d);
}

void MainClient::GetAccountBalanceBy(const Any& value) {
    const auto* amount = value.TryAs<uint64_t>();
    if (amount)
        GetAccountBalance(*amount);
    else
        GetAccountBalance();
}

// Forwards the value untouched, whatever its type, under the same message name as HU_NoMoreBets.
void MainClient::HU_NoMoreBetsBy(const Any& value) { ToController("HU_NoMoreBet", value); }

void MainClient::RecvHardwareStatusBy(const Any& value) {
    if (const auto* status = value.TryAs<int32_t>())
        RecvHardwareStatus(*status);
    else if (const auto* d = value.TryAs<MessageDictionary>())
        RecvHardwareStatus(Read<int32_t>(*d, TableMessage::HardwareStatus));
}

void MainClient::StartCashout() { StartCoroutine(UH_Cashout()); }
void MainClient::StartRebet(const MessageDictionary& d) { StartCoroutine(UH_Rebet(d)); }
void MainClient::StartDoubleUp(const MessageDictionary& d) { StartCoroutine(UH_DoubleUp(d)); }
void MainClient::Login() { PBDebug::Log("Login"); }

void MainClient::OnDisconnect() {
    PBDebug::Log("OnDisconnect");
    // The notice is built in code as an object of its own, so it appears even when there is no
    // controller.
    engine::GameObject* error = engine::GameObject::Create("Error");
    // The screen's middle, in fractions of the screen.
    error->transform()->SetPosition(engine::Vector3{0.5f, 0.5f, 0.5f});
    engine::Text* text = error->AddComponent<engine::Text>();
    text->SetText("Socket Link Down");
    text->SetFontSize(75);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetColor(engine::Color{0, 0, 0, 1});
}

}  // namespace Korvane::Bingo::Client
