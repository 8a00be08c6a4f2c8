/*
 * Sends sample requests over the transport and logs what comes back. A request record fills its
 * JSON payload when built; the reply reaches it through SetResultData, which hands it to
 * ReadEntry, and the sending coroutine reads Status and Result from the record once its wait is
 * over. Start must run before the buttons are of use, since it gives the transport its address and
 * binds the event handlers that OnDestroy unbinds. For offline use every record can also make up a
 * reply of its own.
 */
#include "tools/dev/examples/NetExample.h"

#include "app/Config.h"
#include "app/RequestIdSession.h"
#include "core/DebugEx.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Random.h"
#include "net/transport/NetBaseEvent.h"
#include "net/transport/NetManager.h"

using Engine::Net::NetBaseEvent;
using Engine::Net::NetConnectErrorEvent;
using Engine::Net::NetConnectEvent;
using Engine::Net::NetManager;

namespace {

// The offline reply: a random status from 0 to 9 (0 is success) and the record's data.
Json DebugReply(Json data) {
    Json reply = Json::New();
    reply.Set("status", Json(engine::Random::Global().Next(0, 10)));
    reply.Set("data", std::move(data));
    return reply;
}

Json RidData(int32_t rid) {
    Json data = Json::New();
    data.Set("rid", Json(rid));
    return data;
}

Json SeasonData() {
    Json data = Json::New();
    data.Set("season", Json(1));
    data.Set("type", Json(1));
    return data;
}

// The text "null" counts as no value, just like a missing or empty one.
bool Filled(const std::optional<std::string>& text) { return text && !text->empty() && *text != "null"; }

// An event's parameter as the mapper writes it: numbers and texts as they are, others by no value.
Json ParamJson(const engine::Any& item) {
    if (item.Is<int32_t>()) return Json(item.As<int32_t>());
    if (item.Is<int64_t>()) return Json(item.As<int64_t>());
    if (item.Is<std::string>()) return Json(item.As<std::string>());
    if (item.Is<Json>()) return item.As<Json>();
    // A parameter of another type, a float for instance, still yields an item, so the places in
    // the list match the event's: (5, 1.5f, "a") becomes three items, the middle one without a
    // value.
    return Json::New();
}

Json EventJson(int32_t type, const engine::ObjectArray& param) {
    Json json = Json::New();
    json.Set("Type", Json(type));
    Json items = Json::New();
    // Marked before the loop, so the list is an array even when the event carries no parameters.
    items.SetIsArray(true);
    for (const engine::Any& item : param) items.AddItem(ParamJson(item));
    json.Set("Param", std::move(items));
    return json;
}

}  // namespace

// An array entry such as [57, 0, {...}] gives Status 0 and Result {...}; the rid in front is not
// read here. Whatever is not an array goes to the base class as it is, which is the way for the
// object DebugReply builds.
void NetExample::ReadEntry(Engine::Net::BaseRequest& request, Json entry) {
    if (!entry.IsArray()) {
        // The qualified call goes past the records' overrides. They all call ReadEntry, so a
        // virtual call would come straight back here and never end.
        request.BaseRequest::SetResultData(std::move(entry));
        return;
    }
    request.Status = entry[1].IntValue();
    request.Result = entry[2];
}

NetExample::RID0Request::RID0Request(std::string token, std::string account)
    : Token(std::move(token)), Account(std::move(account)) {
    SingleValue = Json::New();
    // Reads the field Token, not the parameter token, which the initializer list has already moved
    // from; the same holds for the account.
    SingleValue.Set("token", Json(Token));
    SingleValue.Set("account", Json(Account));
}
void NetExample::RID0Request::SetResultData(Json result) { ReadEntry(*this, std::move(result)); }
Json NetExample::RID0Request::GetDebugData() { return DebugReply(RidData(Rid())); }

NetExample::RID57Request::RID57Request() {
    SingleValue = Json::New();
    // There is no field to set, so the payload is marked explicitly as not being an array.
    SingleValue.SetIsArray(false);
}
void NetExample::RID57Request::SetResultData(Json result) { ReadEntry(*this, std::move(result)); }
Json NetExample::RID57Request::GetDebugData() { return DebugReply(RidData(Rid())); }

NetExample::RID72Request::RID72Request(int32_t season, int32_t type) : Season(season), Type(type) {
    SingleValue = Json::New();
    SingleValue.Set("season", Json(Season));
    SingleValue.Set("type", Json(Type));
}
void NetExample::RID72Request::SetResultData(Json result) { ReadEntry(*this, std::move(result)); }
Json NetExample::RID72Request::GetDebugData() { return DebugReply(SeasonData()); }

NetExample::RID472Request::RID472Request(int32_t id) : Id(id) {
    SingleValue = Json::New();
    SingleValue.Set("id", Json(Id));
}
void NetExample::RID472Request::SetResultData(Json result) { ReadEntry(*this, std::move(result)); }
// The same fixed season and type as the offline reply of RID72Request, whatever id was asked for.
Json NetExample::RID472Request::GetDebugData() { return DebugReply(SeasonData()); }

void NetExample::Start() {
    // A gateway that is set replaces the whole address; the server's host is not put in front of
    // it.
    const std::string path = gateway.empty() ? Config::ServiceSettingHost() + RequestIdSession::GatewayScript : gateway;
    NetManager::Initialize(path, Engine::Net::NetMode::Version, nullptr);
    NetBaseEvent<NetConnectErrorEvent>::AddCallback(
        NetBaseEvent<NetConnectErrorEvent>::Callback::Bind(this, &NetExample::OnNetErrorEventTest));
    NetBaseEvent<NetConnectEvent>::AddCallback(
        NetBaseEvent<NetConnectEvent>::Callback::Bind(this, &NetExample::OnNetConnectEvent));
    // The second handler on the error channel: one error event runs both this one and
    // OnNetErrorEventTest.
    NetBaseEvent<NetConnectErrorEvent>::AddCallback(
        NetBaseEvent<NetConnectErrorEvent>::Callback::Bind(this, &NetExample::OnNetConnectErrorEvent));
}

// Undoes the bindings of Start one for one, each through an equal binding built anew. A callback
// added there needs its counterpart here, or the channel would go on calling into a destroyed
// object.
void NetExample::OnDestroy() {
    // The transport's channels outlive the example.
    NetBaseEvent<NetConnectErrorEvent>::RemoveCallback(
        NetBaseEvent<NetConnectErrorEvent>::Callback::Bind(this, &NetExample::OnNetErrorEventTest));
    NetBaseEvent<NetConnectEvent>::RemoveCallback(
        NetBaseEvent<NetConnectEvent>::Callback::Bind(this, &NetExample::OnNetConnectEvent));
    NetBaseEvent<NetConnectErrorEvent>::RemoveCallback(
        NetBaseEvent<NetConnectErrorEvent>::Callback::Bind(this, &NetExample::OnNetConnectErrorEvent));
}

void NetExample::SendRequest1() { StartCoroutine(LoginServer(token, account)); }
void NetExample::SendRequest2() { StartCoroutine(SendRID57()); }
void NetExample::SendRequest3() { StartCoroutine(SendRID72()); }
void NetExample::SendRequest472(int32_t id) { StartCoroutine(SendRID472(id)); }

void NetExample::Disconnect() {
    DebugEx::Log("開始請求Disconnect");
    NetManager::Logout(false);
}

// Takes its texts by value, so the coroutine owns them and later changes to the component's fields
// do not reach a login under way.
engine::Coroutine NetExample::LoginServer(std::string token, std::string account) {
    DebugEx::Log("SendRID0 : 登入遊戲");
    auto request = std::make_shared<RID0Request>(std::move(token), std::move(account));
    engine::CoroutineHandle sending;
    // Only the send itself is guarded. If it throws, the handle stays empty, the wait below is
    // skipped, and the check for a null result decides how the coroutine ends.
    try {
        sending = NetManager::SendLogin(request);
    } catch (const std::exception& error) {
        DebugEx::LogError(error.what());
    }
    if (!sending.IsEmpty()) co_yield sending;
    if (request->Result == nullptr) {
        DebugEx::LogError("SendRID0 is NULL");
        co_return;
    }
    const Json& reply = request->Result;
    // A login counts only with status 0, a usable ssid and newbie equal to 1; a missing session is
    // passed on as an empty text. The data of the offline reply has a rid but no ssid, so it fails
    // here even when its random status is 0.
    if (request->Status == 0 && Filled(reply["ssid"].StringValue()) && reply["newbie"].IntValue() == 1)
        NetManager::OnLoginSuccess(*reply["ssid"].StringValue(), reply["session"].StringValue().value_or(""), "");
}

// The coroutine shares ownership of the request, so the record is still there to be read after the
// wait. Only a null result is logged as an error; a reply with a status other than 0 is logged
// like any other, with that status in the line.
engine::Coroutine NetExample::SendSample(std::shared_ptr<Engine::Net::BaseRequest> request, std::string name) {
    DebugEx::Log("開始請求" + name);
    const engine::CoroutineHandle sending = NetManager::Send(request);
    if (!sending.IsEmpty()) co_yield sending;
    if (request->Result == nullptr) {
        DebugEx::LogError(name + " is NULL");
        co_return;
    }
    DebugEx::Log("收到" + name + "回傳資料: status: " + std::to_string(request->Status) +
                 " data: " + request->Result.ToString());
}

// Not a coroutine itself: it builds the request at once and returns the coroutine of SendSample
// for the caller to start.
engine::Coroutine NetExample::SendRID57() { return SendSample(std::make_shared<RID57Request>(), "rid57"); }
engine::Coroutine NetExample::SendRID72() { return SendSample(std::make_shared<RID72Request>(1, 1), "rid72"); }
engine::Coroutine NetExample::SendRID472(int32_t id) {
    return SendSample(std::make_shared<RID472Request>(id), "rid472");
}

void NetExample::OnNetConnectEvent(const NetConnectEvent& evt) {
    DebugEx::Log("Net Evnet: " + EventJson(static_cast<int32_t>(evt.EvtType), evt.Param).ToString());
}

void NetExample::OnNetConnectErrorEvent(const NetConnectErrorEvent& evt) {
    DebugEx::LogError("Net Error Evnet: " + EventJson(static_cast<int32_t>(evt.ErrType), evt.Param).ToString());
}

void NetExample::OnNetErrorEventTest(const NetConnectErrorEvent&) { DebugEx::Log("多個OnNetErrorEvent測試用1"); }

void NetExample::OnGetPlayerData(const Json& json) { DebugEx::Log("收到 1 事件: " + json.ToString()); }
void NetExample::OnGetBattleData(const Json& json) { DebugEx::Log("收到 2 事件: " + json.ToString()); }
void NetExample::OnGetAwardData(const Json& json) { DebugEx::Log("收到 3 事件: " + json.ToString()); }

ENGINE_TYPE(NetExample, "NetExample") {
    type.Base<engine::Behaviour>()
        .Field("token", &NetExample::token)
        .Field("account", &NetExample::account)
        .Method("SendRequest1", &NetExample::SendRequest1)
        .Method("SendRequest2", &NetExample::SendRequest2)
        .Method("SendRequest3", &NetExample::SendRequest3)
        .Method("Disconnect", &NetExample::Disconnect);
}
