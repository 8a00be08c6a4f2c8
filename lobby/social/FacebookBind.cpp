/*
 * Runs the binding as a chain of callbacks: the login's result leads to a graph query, its reply
 * to a question for the player, and a yes to the coroutine that posts the token to the lobby
 * server. Each way out of the chain switches the loading mask off and invokes BindFinish once,
 * with true only after the account the server answered has been stored. Whoever adds another way
 * out must keep both calls.
 */
#include "lobby/social/FacebookBind.h"

#include "app/CSMessage.h"
#include "app/Config.h"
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
#include "net/transport/NetManager.h"
#include "net/transport/RID2Request.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>

namespace Assets::Common::Scripts::Facebook {

namespace {

using ::Engine::Facebook::FacebookManager;
using ::LobbyViewSupport::Msg;

constexpr const char* kLog = "FacebookBind";

// A missing key, a null or a number all give an empty string; get<std::string>() on a value that
// is no string would throw.
std::string TextOf(const nlohmann::ordered_json& dictionary, const char* key) {
    const auto found = dictionary.find(key);
    return found != dictionary.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

void FacebookBind::OnLoginSuccessful(bool isSuccess) {
    if (!isSuccess) {
        // BindFinish below does not wait for the player to close this message.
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
    // The query does not ask for the id, but the graph sends it with every user it names, so its
    // absence marks an error reply. The social login is then dropped, so that no login is left
    // behind without a binding.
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
    // With neither text there is nothing to name in the question, so the binding goes ahead
    // without asking.
    if (email.empty() && name.empty()) {
        Bind();
        return;
    }
    // The e-mail is shown if there is one, otherwise the name. Until a button is pressed the mask
    // is left alone and BindFinish stays silent.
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
    // The token is read only now, after the player's answer; it is an empty string when the SDK
    // holds none.
    CoroutineV2::StartCoroutine(BindFacebookAccount(LoginPlatform::Facebook, FacebookManager::CurrentAccessToken()));
}

// The token is taken by value because the coroutine goes on after its caller has returned.
engine::Coroutine FacebookBind::BindFacebookAccount(LoginPlatform loginPlatform, std::string token) {
    auto request = std::make_shared<RID2Request>(loginPlatform, token);
    const engine::CoroutineHandle sending = Engine::Net::NetManager::Send(request);
    if (!sending.IsEmpty()) co_yield sending;
    // Taken down before the result is looked at, so that every branch below shares this one call.
    SetLoadingMaskDisable();
    if (request->Result == nullptr) {
        // Nothing came back: the binding is not made, and the player stays as they were.
        BindFinish.Invoke(false);
        co_return;
    }
    const int32_t status = request->Status;
    if (status != 0) {
        // Statuses 11, 12 and 13 have texts of their own; another one, say 20, has its number put
        // into string 16025.
        const std::string text = status == 11   ? Msg(16022)
                                 : status == 12 ? Msg(16023)
                                 : status == 13 ? Msg(16024)
                                                : engine::NetFormat::Format(Msg(16025), status);
        BindFinish.Invoke(false);
        if (MainControl* root = MainControl::Instance()) root->ShowNetErrorMsg(text);
        co_return;
    }
    // The reply is read by position: 0 is the account, 1 its password, 2 a long-lived token.
    // Without an account the binding counts as failed even though the status is 0, while the other
    // two may be missing.
    const Json& result = request->Result;
    const std::string account = result[0].StringValue().value_or("");
    if (!result.IsArray() || account.empty()) {
        engine::Log::Error(kLog, "綁帳號 : Status = 0 但 Result = Null");
        BindFinish.Invoke(false);
        co_return;
    }
    // An account the server keeps under its password answers none: the stored one stays.
    auto& login = GameDatasManager::Get<::Common::Data::LoginData>();
    const std::string password = result[1].StringValue().value_or(login.Password);
    // StoreAccount and SetLoginData get the same values, so the stored account and the login data
    // in use stay in step.
    LoginController::StoreAccount(account, password, loginPlatform);
    login.SetLoginData(loginPlatform, account, password);
    const std::optional<std::string> liveToken = result[2].StringValue();
    // A missing or empty token leaves the one held before in place.
    if (liveToken && !liveToken->empty()) FacebookManager::SetLongLivedToken(*liveToken);
    // The same preference as in the confirmation question. With both empty the message is left
    // out, but the binding is still reported as made.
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
