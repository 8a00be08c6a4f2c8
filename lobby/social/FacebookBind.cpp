#include "lobby/social/FacebookBind.h"

#include "app/CSMessage.h"
#include "app/Config.h"
#include "app/LobbyCall.h"
#include "app/LoginController.h"
#include "app/MainControl.h"
#include "app/SystemStringSource.h"
#include "app/lobby/LobbyViewSupport.h"
#include "core/extensions/StringExtension.h"
#include "core/routine/CoroutineV2.h"
#include "data/GameDatasManager.h"
#include "data/models/LoginData.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/NetFormat.h"
#include "lobby/social/FacebookManager.h"
#include "net/DataStruct/LoginService.h"
#include "net/WebService.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>

namespace Assets::Common::Scripts::Facebook {

namespace {

using ::Engine::Facebook::FacebookManager;
using ::LobbyViewSupport::Msg;
using Pellarine::Lobby::WebService;
using namespace Pellarine::Lobby::DataStruct;

constexpr const char* kLog = "FacebookBind";

std::string TextOf(const nlohmann::ordered_json& dictionary, const char* key) {
    const auto found = dictionary.find(key);
    return found != dictionary.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

void FacebookBind::OnLoginSuccessful(bool isSuccess) {
    if (!isSuccess) {
        CSMessage::createOkUI(Msg(16019), {}, Msg(16001));
        BindFinish.Invoke(false);
        SetLoadingMaskDisable();
        return;
    }
    engine::Log::Info(kLog, "the social-network login succeeded");
    FacebookManager::API("me?fields=email,name", engine::sdk::HttpMethod::GET, &FacebookBind::UpdateFacebookName);
}

void FacebookBind::UpdateFacebookName(const engine::sdk::SocialResult& result) {
    const nlohmann::ordered_json dictionary = result.ResultDictionary();
    // The reply holds the player's e-mail and name: only whether it came is logged.
    engine::Log::Info(kLog, std::string("the graph's name reply ") +
                                (dictionary.contains("id") ? "names the player" : "names no one"));
    if (!dictionary.contains("id")) {
        if (FacebookManager::IsLogined()) FacebookManager::Logout();
        SetLoadingMaskDisable();
        BindFinish.Invoke(false);
        return;
    }
    const std::string email = TextOf(dictionary, "email");
    const std::string name = TextOf(dictionary, "name");
    FacebookManager::SetEmail(email);
    FacebookManager::SetName(name);
    if (email.empty() && name.empty()) {
        Bind();
        return;
    }
    CSMessage::createYesNoUI(
        StringExtension::ExCombineString(SystemStringSource::Get(18), email.empty() ? name : email),
        [](const engine::ObjectArray&) { Bind(); },
        [](const engine::ObjectArray&) {
            FacebookManager::Logout();
            SetLoadingMaskDisable();
            BindFinish.Invoke(false);
        });
}

void FacebookBind::Bind() {
    CoroutineV2::StartCoroutine(BindFacebookAccount(LoginPlatform::Facebook, FacebookManager::CurrentAccessToken()));
}

engine::Coroutine FacebookBind::BindFacebookAccount(LoginPlatform loginPlatform, std::string token) {
    LoginService_BindAccount_Request request;
    request.loginPlatform = static_cast<int32_t>(loginPlatform);
    request.token = std::move(token);
    auto call = LobbyCall<LoginService_BindAccount_Response>::Post("LoginService/BindAccount", request);
    while (!call->arrived) co_yield nullptr;
    SetLoadingMaskDisable();
    const LoginService_BindAccount_Response& response = call->reply;
    const int32_t status = response.statusCode();
    if (status != LobbyStatus::Success) {
        const std::string text = status == LobbyStatus::RequestRefused ? Msg(16022)
                                 : status == LobbyStatus::BadRequest   ? Msg(16023)
                                                                       : engine::NetFormat::Format(Msg(16025), status);
        BindFinish.Invoke(false);
        if (MainControl* root = MainControl::Instance()) root->ShowNetErrorMsg(text);
        co_return;
    }
    const std::string account = response.account.value_or("");
    if (account.empty()) {
        engine::Log::Error(kLog, "the binding succeeded without an account");
        BindFinish.Invoke(false);
        co_return;
    }
    // The account keeps its password; it now signs in through the social network.
    auto& login = GameDatasManager::Get<::Common::Data::LoginData>();
    const std::string password = login.Password;
    LoginController::StoreAccount(account, password, loginPlatform);
    login.SetLoginData(loginPlatform, account, password);
    if (response.fbtoken && !response.fbtoken->empty()) FacebookManager::SetLongLivedToken(*response.fbtoken);
    const std::string shown =
        FacebookManager::UserData.Email.empty() ? FacebookManager::UserData.Name : FacebookManager::UserData.Email;
    if (!shown.empty()) CSMessage::createOkUI(StringExtension::ExCombineString(Msg(16021), shown), {}, Msg(16020));
    BindFinish.Invoke(true);
}

void FacebookBind::SetLoadingMaskDisable() {
    if (MainControl* root = MainControl::Instance())
        root->SetMask(MainControl::MaskType::ResourceLoading, false, false);
}

}  // namespace Assets::Common::Scripts::Facebook
