/*
 * Puts one static front on the social SDK for login, graph queries, feed shares and profile
 * pictures. A login started by ExLogin leaves its callback and scope in static fields, because the
 * SDK answers through plain static functions that carry no state of their own; _loginFB notes that
 * such a login has succeeded and decides how API signs its queries. Each kind of request has one
 * callback slot, so a newer request replaces the handler of one still waiting.
 */
#include "lobby/social/FacebookManager.h"

#include "app/MainControl.h"
#include "app/SocialLoginHooks.h"
#include "core/routine/CoroutineV2.h"
#include "data/tables/WWWRequest.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Settings.h"
#include "engine/sdk/Platform.h"
#include "engine/ui/RawImage.h"
#include "lobby/social/FacebookPictureCache.h"

#include <nlohmann/json.hpp>

namespace Engine {
namespace Facebook {

namespace {

constexpr const char* kLog = "FacebookManager";

engine::sdk::ISocialNetwork& Sdk() { return engine::sdk::Platform::Social(); }

}  // namespace

bool FacebookManager::IsInitialized() { return Sdk().IsInitialized(); }

// With the picture in the cache the callback runs before this method returns, otherwise after the
// download, so callers must be ready for both.
void FacebookManager::GetUserPicture(const std::string& fbid, engine::RawImage* image, int32_t height, int32_t width,
                                     PictureCallback callback) {
    if (std::shared_ptr<engine::Texture2D> texture = FacebookPictureCache::Instance().GetFbHeadTexture(fbid)) {
        if (callback) callback(fbid, image, std::move(texture));
        return;
    }
    // The host setting is joined as it stands and must bring its own closing slash. For fbid 123,
    // height 50 and width 60 the address ends in 123/picture?height=50&width=60.
    const std::string address = engine::Settings::Value<std::string>("lobby", "SocialPictureHost", "") + fbid +
                                "/picture?height=" + std::to_string(height) + "&width=" + std::to_string(width);
    CoroutineV2::StartCoroutine(
        DownloadPicture(fbid, address, engine::Ref<engine::RawImage>(image), std::move(callback)));
}

// The image is held as a Ref because it can be destroyed during the download; the strings are
// copies for the same wait.
engine::Coroutine FacebookManager::DownloadPicture(std::string fbid, std::string address,
                                                   engine::Ref<engine::RawImage> image, PictureCallback callback) {
    // The image is hidden while its picture loads and is not enabled again here: the callback has
    // to do that.
    if (image) image->SetEnabled(false);
    auto request = std::make_shared<WWWRequest>(address);
    co_yield request->StartRequest();
    // Stays null when the download fails or its bytes are no picture. Only a decoded picture
    // enters the cache, so a failed one is downloaded again at the next request.
    std::shared_ptr<engine::Texture2D> texture;
    if (request->State == WWWRequestState::Complete) {
        texture = std::make_shared<engine::Texture2D>(50, 50);
        if (texture->LoadImage(request->bytes())) {
            FacebookPictureCache::Instance().AddSmallPic(fbid, texture);
        } else {
            engine::Log::Warning(kLog, "the picture of a user is no image");
            texture.reset();
        }
    }
    // Called after failures too, with a null texture; the image is null when it has gone
    // meanwhile.
    if (callback) callback(fbid, image.Get(), std::move(texture));
}

void FacebookManager::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideApp,
                           std::optional<std::string> authResponse) {
    // Runs at every Init, including the one ExLogin makes when the SDK is not set up yet, so
    // values put into UserData beforehand do not count on surviving it.
    UserData.Initialize();
    Sdk().Init(std::move(onInitComplete), std::move(onHideApp), std::move(authResponse));
}

void FacebookManager::ExLogin(OnLoginFBResult onLoginFBResult, std::optional<std::vector<std::string>> scope) {
    // The mask goes up before anything else and comes down once the result has been reported, here
    // or in OnInitComplete or OnLoginComplete.
    SetEmptyMask(true);
    _onLoginFBResult = std::move(onLoginFBResult);
    // Kept in a field because OnInitComplete needs it after the setup, when this call has long
    // returned. A caller without a scope gets the default one.
    _scope = scope ? std::move(*scope) : _defaultScope;
    if (!IsInitialized()) {
        _loginFB = false;
        Init(&FacebookManager::OnInitComplete, &FacebookManager::OnHideApp);
        return;
    }
    // A session the SDK still holds is a success at once: the callback runs before ExLogin returns
    // and no login dialog opens.
    if (Sdk().IsLoggedIn()) {
        _loginFB = true;
        if (_onLoginFBResult) _onLoginFBResult(true);
        SetEmptyMask(false);
        return;
    }
    // Cleared first, because OnLoginComplete reports success only while this is false.
    _loginFB = false;
    Login(_scope, &FacebookManager::OnLoginComplete);
}

void FacebookManager::Login(std::vector<std::string> scope, engine::sdk::SocialCallback callback) {
    Sdk().LogInWithReadPermissions(std::move(scope), std::move(callback));
}

// Carries on the ExLogin that had to set up the SDK first. A session the SDK restored counts as
// the login; without one the dialog opens with the stored scope and OnLoginComplete gives the
// answer.
void FacebookManager::OnInitComplete() {
    const bool loggedIn = Sdk().IsLoggedIn();
    engine::Log::Info(kLog, std::string("initialised; logged in: ") + (loggedIn ? "true" : "false"));
    if (!loggedIn) {
        _loginFB = false;
        Login(_scope, &FacebookManager::OnLoginComplete);
        return;
    }
    // A login already reported is not reported again when the setup completes once more.
    if (_loginFB) return;
    _loginFB = true;
    if (_onLoginFBResult) _onLoginFBResult(true);
    SetEmptyMask(false);
}

void FacebookManager::OnHideApp(bool isGameShown) {
    engine::Log::Info(kLog, std::string("Is game showing? ") + (isGameShown ? "True" : "False"));
}

void FacebookManager::OnLoginComplete(const engine::sdk::SocialResult& result) {
    bool outcome = false;
    // The presence of an error is what counts here, even with an empty text. Without an error the
    // SDK's own state decides, and a player who is not logged in is taken to have cancelled.
    if (result.Error) {
        engine::Log::Error(kLog, "Error Response:\n" + *result.Error);
    } else if (Sdk().IsLoggedIn()) {
        // A second completion of one login is not a second success.
        outcome = !_loginFB;
    } else {
        engine::Log::Info(kLog, "Login cancelled by Player");
    }
    _loginFB = outcome;
    if (_onLoginFBResult) _onLoginFBResult(outcome);
    SetEmptyMask(false);
}

void FacebookManager::Logout() {
    _loginFB = false;
    // A signed-out player's token must not go on signing queries.
    UserData.LongLivedToken.clear();
    Sdk().LogOut();
}

// An empty string stands for no token, so callers need no optional.
std::string FacebookManager::CurrentAccessToken() {
    const auto token = Sdk().CurrentAccessToken();
    return token ? token->TokenString : std::string();
}

void FacebookManager::API(const std::string& query, engine::sdk::HttpMethod method,
                          engine::sdk::SocialCallback callback, std::optional<engine::sdk::FormData> formData) {
    // Without a login of its own the long-lived token signs the query, beside it and never in it.
    std::optional<std::string> token;
    // After a login through ExLogin the SDK's own token is used and none is passed. After Logout
    // both are gone, and the query goes out without a token from here.
    if (!_loginFB && !UserData.LongLivedToken.empty()) token = UserData.LongLivedToken;
    // The query can be logged because the token is a separate argument.
    engine::Log::Info(kLog, "FacebookManager.API query:" + query);
    Sdk().API(query, method, std::move(callback), std::move(formData), std::move(token));
}

void FacebookManager::Share(const std::string& url, engine::sdk::SocialCallback callback) {
    engine::sdk::FeedShareContent content;
    content.link = url;
    // A caller without a callback gets ShareCallback, which only logs the outcome.
    Sdk().FeedShare(std::move(content),
                    callback ? std::move(callback) : engine::sdk::SocialCallback(&FacebookManager::ShareCallback));
}

void FacebookManager::ShareCallback(const engine::sdk::SocialResult& result) {
    if (result.Cancelled)
        engine::Log::Info(kLog, "Share Cancelled");
    else if (result.Error && !result.Error->empty())
        engine::Log::Info(kLog, "Error on share!");
    else if (!result.RawResult.empty())
        engine::Log::Info(kLog, "Success on share");
}

std::string FacebookManager::AppID() { return Sdk().AppId(); }

void FacebookManager::AskBindEmail(OnEmailFBResult onEmailFBResult) {
    _onEmailFBResult = std::move(onEmailFBResult);
    API("me?fields=email,name", engine::sdk::HttpMethod::GET, &FacebookManager::GetEmail);
}

void FacebookManager::GetEmail(const engine::sdk::SocialResult& result) {
    // The slot is emptied before the handler runs, so the handler may ask again from inside its
    // call. It also makes the answer single: for a reply with both e-mail and name, the e-mail
    // answers true, and the second call finds the slot empty. The name is stored only after that
    // first answer.
    auto answer = [](bool isSuccessful) {
        if (!_onEmailFBResult) return;
        OnEmailFBResult pending = std::move(_onEmailFBResult);
        _onEmailFBResult = {};
        pending(isSuccessful);
    };
    // An error is treated as a login that no longer holds: the old e-mail is dropped and a new
    // login is started.
    if (result.Error && !result.Error->empty()) {
        UserData.Email.clear();
        ExLogin(&FacebookManager::SuccessLoginForNewToken);
        return;
    }
    const nlohmann::ordered_json fields = result.ResultDictionary();
    if (auto email = fields.find("email"); email != fields.end() && email->is_string()) {
        UserData.Email = email->get<std::string>();
        answer(true);
    }
    if (auto name = fields.find("name"); name != fields.end() && name->is_string()) {
        UserData.Name = name->get<std::string>();
        answer(true);
    }
    if (UserData.Name.empty() && UserData.Email.empty()) answer(false);
}

// A fresh long-lived token comes from the lobby server at the next sign-in; nothing more to do here.
void FacebookManager::SuccessLoginForNewToken(bool isSuccess) {
    if (!isSuccess) engine::Log::Error(kLog, "登入 Facebook 失敗");
}

// The callback runs only when the check fails; a token that still works brings no call.
void FacebookManager::CheckToken(std::function<void()> tokenExpiredCallBack) {
    _tokenExpiredCallBack = std::move(tokenExpiredCallBack);
    API("me/permissions?", engine::sdk::HttpMethod::GET, &FacebookManager::IsTokenPermission);
}

void FacebookManager::IsTokenPermission(const engine::sdk::SocialResult& result) {
    const nlohmann::ordered_json fields = result.ResultDictionary();
    const auto data = fields.find("data");
    // The graph lists granted permissions under "data", and an error reply has no such field. An
    // empty list still counts as present.
    const bool present = data != fields.end() && !data->is_null();
    engine::Log::Info(kLog, std::string("[FacebookManager]User Token permissions:") + (present ? "True" : "False"));
    if (!present && _tokenExpiredCallBack) _tokenExpiredCallBack();
}

// This is the Empty mask, separate from the ResourceLoading mask that the binding flow takes down.
void FacebookManager::SetEmptyMask(bool show) {
    if (MainControl* root = MainControl::Instance()) root->SetMask(MainControl::MaskType::Empty, show, false);
}

// Clears the static state only: the SDK is not logged out, and the default scope stays.
void FacebookManager::Reset() {
    UserData.Initialize();
    _onLoginFBResult = {};
    _scope.clear();
    _loginFB = false;
    _onEmailFBResult = {};
    _tokenExpiredCallBack = {};
}

// The lambdas narrow the calls to what the hooks' signatures carry: no hide handler for init, the
// default scope for exLogin, GET for every query.
void FacebookManager::BindHooks() {
    SocialLoginHooks& hooks = SocialLoginHooks::Instance();
    hooks.init = [](std::function<void()> onInitComplete) { Init(std::move(onInitComplete)); };
    hooks.isInitialized = &IsInitialized;
    hooks.isLogined = &IsLogined;
    hooks.exLogin = [](std::function<void(bool)> onResult) { ExLogin(std::move(onResult)); };
    hooks.logout = &Logout;
    hooks.currentAccessToken = &CurrentAccessToken;
    hooks.setLongLivedToken = [](const std::string& token) { SetLongLivedToken(token); };
    hooks.setEmail = [](const std::string& email) { SetEmail(email); };
    hooks.setName = [](const std::string& name) { SetName(name); };
    hooks.email = [] { return UserData.Email; };
    hooks.api = [](const std::string& query, engine::sdk::SocialCallback callback) {
        API(query, engine::sdk::HttpMethod::GET, std::move(callback));
    };
}

}  // namespace Facebook
}  // namespace Engine
