#include "net/WebService.h"

#include "engine/device/Application.h"
#include "engine/http/DownloadHandlerBuffer.h"
#include "engine/http/WebRequest.h"
#include "engine/loop/Engine.h"
#include "engine/loop/MainThread.h"
#include "engine/loop/Time.h"
#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeNames.h"
#include "engine/render/Texture2D.h"
#include "net/CommonVariable.h"
#include "net/DataStruct/RecordMapping.h"

#include <algorithm>
#include <cstdlib>

namespace Pellarine::Lobby {

namespace {

constexpr std::string_view NULL_REPONSE = "null";
[[maybe_unused]] constexpr std::string_view CONNECT_PROTOCOL = "http://";
constexpr std::string_view POST_URL = "/ServerService/postMessage";
constexpr std::string_view POST_LOBBY_URL = "/TokenChecker/EntryPoint";
constexpr std::string_view JWT_HEADER = "Authorization";
constexpr std::string_view CONTENT_TYPE = "Content-Type";
constexpr std::string_view JSON_TYPE = "application/json";
constexpr std::string_view BASE_SENDTIME = "baseSendTime";
constexpr std::string_view BASE_QORTOKEN = "baseQorToken";
constexpr int32_t kMaxAttempts = 4;

int64_t requestTimeoutMs = 10'000;
int64_t downloadTimeoutMs = 30'000;

// Requests answered as dropped in a later frame, outside the call that dropped them, so a caller
// that posts again from its callback is never answered inside its own Post.
std::vector<std::shared_ptr<WebService::IRequestObject>>& Dropped() {
    static std::vector<std::shared_ptr<WebService::IRequestObject>> dropped;
    return dropped;
}

void AnswerDropped() {
    std::vector<std::shared_ptr<WebService::IRequestObject>> due;
    due.swap(Dropped());
    for (auto& request : due) request->Fail(LobbyStatus::Dropped, "Request Dropped.");
}

[[maybe_unused]] const bool kDroppedModule = [] {
    engine::Engine::AddModule({"WebServiceDropped", engine::FramePhase::AfterUpdate,
                               [] {
                                   if (!Dropped().empty()) AnswerDropped();
                               },
                               [] { Dropped().clear(); }});
    return true;
}();

void Drop(std::shared_ptr<WebService::IRequestObject> request) {
    if (request && !request->answered()) Dropped().push_back(std::move(request));
}

enum class BodyFill { Ready, NoToken };

// Fills the send time and the token into a body that has those members.
BodyFill FillBaseMembers(std::string& body, const std::string& token) {
    auto j = lobbyrecord::Json::parse(body, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return BodyFill::Ready;
    const bool hasTime = j.contains(BASE_SENDTIME);
    const bool hasToken = j.contains(BASE_QORTOKEN);
    if (!hasTime && !hasToken) return BodyFill::Ready;
    // The last frame's duration, as the server has always been sent.
    if (hasTime) j[std::string(BASE_SENDTIME)] = static_cast<double>(engine::Time::deltaTime());
    if (hasToken) {
        if (token.empty()) return BodyFill::NoToken;
        j[std::string(BASE_QORTOKEN)] = token;
    }
    body = j.dump(-1, ' ', false, lobbyrecord::Json::error_handler_t::replace);
    return BodyFill::Ready;
}

// A redirect answer, as the exchange reports it: a redirect received or a 3xx status. The address
// libcurl reports afterwards is a normalised spelling of the one asked for, so it is not compared.
bool IsRedirect(const engine::WebRequest& web) {
    return web.wasRedirected() || (web.responseCode() >= 300 && web.responseCode() < 400);
}

// Sets name/value pairs; nothing when the list is empty or odd.
void FillHeader(engine::WebRequest& request, const std::vector<std::string>& header) {
    if (header.empty() || header.size() % 2 != 0) return;
    for (size_t i = 0; i < header.size(); i += 2) request.SetRequestHeader(header[i], header[i + 1]);
}

}  // namespace

WebService::Hooks& WebService::hooks() {
    static Hooks hooks;
    return hooks;
}

WebService& WebService::Instance() {
    if (WebService* service = registered()) return *service;
    // Not looked for in the scenes: a reset service is still there until the end of its frame.
    WebService* made = engine::GameObject::Create(detail_singleton::FullName<WebService>())->AddComponent<WebService>();
    return registered() ? *registered() : *made;
}

bool WebService::HasInstance() { return registered() != nullptr; }

// Reset forgets the instance at once, though it lives to the end of the frame.
bool WebService::IsService() const { return registered() == this; }

int64_t WebService::requestTimeoutMilliseconds() { return requestTimeoutMs; }
void WebService::SetRequestTimeoutMilliseconds(int64_t milliseconds) { requestTimeoutMs = milliseconds; }
int64_t WebService::downloadTimeoutMilliseconds() { return downloadTimeoutMs; }
void WebService::SetDownloadTimeoutMilliseconds(int64_t milliseconds) { downloadTimeoutMs = milliseconds; }

std::string WebService::ShortTypeName(const std::type_info& type) { return engine::UnqualifiedName(type); }

std::optional<std::string> WebService::MapReply(const std::string& text, void (*read)(const lobbyrecord::Json&, void*),
                                                void* reply) {
    try {
        const auto parsed = lobbyrecord::Json::parse(text);
        if (!parsed.is_object()) throw std::invalid_argument("the reply is not a JSON object");
        read(parsed, reply);
        return std::nullopt;
    } catch (const lobbyrecord::Json::parse_error&) {
        // The parser's message quotes the reply, which may carry a token.
        return "the reply is not JSON";
    } catch (const std::exception& e) {
        return std::string(e.what());
    }
}

std::string WebService::JWT() {
    std::string token;
    if (hooks().getJWT) RunGuarded("getJWT", [&] { token = hooks().getJWT(); });
    return token;
}

std::string WebService::fullURL() { return CommonVariable::IPConfig::Values().LobbyHost + std::string(POST_URL); }

std::string WebService::fullLobbyURL() {
    return CommonVariable::IPConfig::Values().TokenGuide + std::string(POST_LOBBY_URL);
}

void WebService::StoreToken(const DataStruct::JWTRefresh_Response& reply) {
    // Only a successful refresh with a token replaces the one held: a failed refresh must not log
    // the player out of every later request.
    if (!reply.retstatus || !reply.retstatus->IsSucess() || !reply.jwt || reply.jwt->empty()) {
        engine::Log::Warning("WebService", "[WebService] token refresh failed; the token is kept");
        return;
    }
    if (hooks().setJWT) hooks().setJWT(reply.jwt);
}

void WebService::SetMask(int32_t maskType, bool isShow, bool isForceHide) {
    if (hooks().setMask) RunGuarded("setMask", [&] { hooks().setMask(maskType, isShow, isForceHide); });
}

void WebService::ServerCertificateValidation() {
    // The HTTP layer verifies the chain, the host name and the validity period by default.
}

void WebService::OnSingletonAwake() {
    engine::Log::Info("WebService", "WebService OnSingletonAwake");
    isDisposed_ = false;
    ServerCertificateValidation();
}

void WebService::OnSingletonDestroy() {
    // Destroyed without a reset (a scene change, the app quitting): nobody waits for ever. A reset
    // service has dropped everything already and is no longer the registered one.
    DropAll();
}

void WebService::DropAll() {
    for (auto& request : exchanges_) Drop(request);
    for (auto& request : q_high) Drop(request);
    for (auto& request : q) Drop(request);
    q_high.clear();
    q.clear();
    senderIdle_ = true;
}

void WebService::Reset() {
    // Each exchange stopped here showed the empty mask once; hide it as often, and at least once.
    const auto masked =
        std::count_if(exchanges_.begin(), exchanges_.end(), [](const auto& request) { return request->showMask(); });
    // A resend in flight holds the resource-loading mask too.
    const bool resending = !exchanges_.empty() && retryTimes_ >= 2;
    DropAll();
    StopAllCoroutines();
    CancelInvoke();
    engine::Log::Info("WebService", "WebService Disposed");
    isDisposed_ = true;
    for (auto i = std::max<decltype(masked)>(masked, 1); i > 0; --i) SetMask(MASK_EMPTY, false, false);
    if (resending) SetMask(MASK_RESOURCE_LOADING, false, false);
    ResetData();
    // Destroyed at the end of the frame, not at once as a scene singleton's reset would: a reset
    // from inside a callback returns into this service's step.
    if (registered() == this) forgetInstance();
    engine::Object::Destroy(gameObject());
}

bool WebService::IsConnectToServer() const {
    return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

void WebService::RequestEnqueue(std::shared_ptr<IRequestObject> obj, eRequestLevel requestLevel) {
    engine::MainThread::Check("WebService::RequestEnqueue");
    if (!IsService()) {
        engine::Log::Warning("WebService", "[RequestEnqueue] - isDisposed");
        Drop(std::move(obj));
        return;
    }
    (requestLevel == eRequestLevel::HIGH ? q_high : q).push_back(std::move(obj));
    RingTheBell();
}

void WebService::RingTheBell() {
    if (!IsService() || !senderIdle_) return;
    if (auto next = GetNextRequest()) next->SendRequest();
}

std::shared_ptr<WebService::IRequestObject> WebService::GetNextRequest() {
    auto& queue = !q_high.empty() ? q_high : q;
    if (queue.empty()) return nullptr;
    auto next = std::move(queue.front());
    queue.pop_front();
    return next;
}

void WebService::SendNextRequest() {
    if (!IsService()) return;
    retryTimes_ = 0;
    if (auto next = GetNextRequest())
        next->SendRequest();
    else
        senderIdle_ = true;
}

void WebService::AdvanceQueue() {
    if (IsService()) Invoke("SendNextRequest", 0);
}

WebService::ExchangeInFlight::ExchangeInFlight(WebService& service, std::shared_ptr<IRequestObject> request)
    : service_(service), request_(std::move(request)) {
    service_.exchanges_.push_back(request_);
}

WebService::ExchangeInFlight::~ExchangeInFlight() {
    auto& exchanges = service_.exchanges_;
    if (auto it = std::find(exchanges.begin(), exchanges.end(), request_); it != exchanges.end()) exchanges.erase(it);
}

void WebService::StartExchange(std::shared_ptr<IRequestObject> request) {
    StartCoroutine(DoRequest(std::move(request)));
}

engine::Coroutine WebService::DoRequest(std::shared_ptr<IRequestObject> request) {
    if (!IsService()) {
        Drop(std::move(request));
        co_return;
    }
    ExchangeInFlight inFlight(*this, request);
    ++retryTimes_;
    senderIdle_ = false;
    const std::string& url = request->url();
    const std::string& method = request->connectAction();

    std::string body = request->json();
    if (!body.empty() && FillBaseMembers(body, JWT()) == BodyFill::NoToken) {
        // Waits for a token at the tail of the high queue.
        q_high.push_back(request);
        AdvanceQueue();
        co_return;
    }

    engine::Log::Info("WebService", "<color=green>[WebService]</color> " + method + " url:" + url);
    auto web = engine::WebRequest::Create(url, method);
    std::string setupError;
    try {
        web->SetTimeoutMilliseconds(requestTimeoutMs);
        // A redirect is reported, not followed: the body and the token go to the host asked for only.
        web->SetRedirectLimit(0);
        if (method == "POST") web->SetUploadData(std::vector<uint8_t>(body.begin(), body.end()), "");
        web->SetDownloadHandler(std::make_shared<engine::DownloadHandlerBuffer>());
        std::vector<std::string> header{std::string(CONTENT_TYPE), std::string(JSON_TYPE)};
        if (const std::string token = JWT(); !token.empty()) {
            header.emplace_back(JWT_HEADER);
            header.push_back(token);
        }
        FillHeader(*web, header);
    } catch (const std::exception& e) {
        setupError = e.what();
    }

    if (request->showMask()) SetMask(MASK_EMPTY, true, false);
    if (setupError.empty()) {
        web->SendWebRequest();
        // A plain pointer: `web` keeps the request alive across the wait.
        co_yield engine::WaitUntil([exchange = web.get()] { return exchange->isDone(); });
    } else {
        co_yield nullptr;
    }

    if (request->showMask()) SetMask(MASK_EMPTY, false, false);
    if (retryTimes_ >= 2) SetMask(MASK_RESOURCE_LOADING, false, false);
    if (!IsService()) {
        web->Dispose();
        co_return;
    }

    if (setupError.empty() && IsRedirect(*web)) {
        web->Dispose();
        if (hooks().showOkMessage)
            RunGuarded("showOkMessage", [] { hooks().showOkMessage("COMMON_MOVE_TEMPORARILY"); });
        request->Fail(LobbyStatus::Redirected, "Moved Temporarily.");
        AdvanceQueue();
        co_return;
    }

    if (!setupError.empty() || web->result() != engine::WebRequest::Result::Success) {
        engine::Log::Warning("WebService", "[WebService] Status Code : " + std::to_string(web->responseCode()) +
                                               " info : " + (setupError.empty() ? web->error() : setupError) +
                                               " from " + url);
        web->Dispose();
        if (!request->retry()) {
            request->Fail(LobbyStatus::NoResponse, "No Response.");
            AdvanceQueue();
        } else if (retryTimes_ >= kMaxAttempts) {
            SetMask(MASK_RESOURCE_LOADING, false, true);
            request->Fail(LobbyStatus::NoResponseRetried, "No Response.");
            AdvanceQueue();
        } else {
            engine::Log::Info("WebService",
                              "<color=red>[WebService] Retry:" + std::to_string(retryTimes_) + "</color>");
            SetMask(MASK_RESOURCE_LOADING, true, false);
            StartExchange(request);
        }
        co_return;
    }

    const std::string text = engine::DownloadHandlerBuffer::GetContent(*web);
    web->Dispose();
    // An empty or "null" reply maps to nothing and is answered as a data error below.
    if (text.empty() || text == NULL_REPONSE || !request->Answer(text))
        request->Fail(LobbyStatus::DataError, "Data Error.");
    AdvanceQueue();
}

engine::Coroutine WebService::DownloadFile(std::string url, std::function<void(std::string)> complete,
                                           std::function<void()> fail) {
    auto web = engine::WebRequest::Get(url);
    web->SetTimeoutMilliseconds(downloadTimeoutMs);
    web->SendWebRequest();
    co_yield engine::WaitUntil([exchange = web.get()] { return exchange->isDone(); });
    if (web->result() != engine::WebRequest::Result::Success) {
        engine::Log::Warning("WebService",
                             "<color=red>[WebService]:Path:" + url + " downloadError!</color> " + web->error());
        web->Dispose();
        if (fail) RunGuarded("DownloadFile fail", fail);
        co_return;
    }
    std::string text = engine::DownloadHandlerBuffer::GetContent(*web);
    web->Dispose();
    if (complete) RunGuarded("DownloadFile complete", [&] { complete(std::move(text)); });
}

engine::Coroutine WebService::DownloadTexture(std::string url, bool /*alpha*/,
                                              std::function<void(std::shared_ptr<engine::Texture2D>)> done) {
    if (url.empty()) {
        if (done) RunGuarded("DownloadTexture", [&] { done(nullptr); });
        co_return;
    }
    auto web = engine::WebRequest::Get(url);
    web->SetTimeoutMilliseconds(downloadTimeoutMs);
    web->SendWebRequest();
    co_yield engine::WaitUntil([exchange = web.get()] { return exchange->isDone(); });
    std::shared_ptr<engine::Texture2D> texture;
    if (web->result() == engine::WebRequest::Result::Success) {
        texture = std::make_shared<engine::Texture2D>(4, 4);
        texture->LoadImage(web->downloadHandler()->data());
    }
    web->Dispose();
    if (done) RunGuarded("DownloadTexture", [&] { done(texture); });
}

}  // namespace Pellarine::Lobby

ENGINE_TYPE(Pellarine::Lobby::WebService, "Pellarine.Lobby.WebService") {
    type.Base<engine::Behaviour>().Method("SendNextRequest", &Pellarine::Lobby::WebService::SendNextRequest);
}
