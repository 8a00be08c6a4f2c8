#pragma once

#include "engine/sdk/ISocialNetwork.h"
#include "engine/sdk/ScriptedService.h"

#include <string>
#include <vector>

namespace engine::sdk {

// How a scripted dialog (login, share, app request) ends.
struct DialogOutcome {
    enum class Kind { Success, Cancelled, Error };
    Kind kind = Kind::Success;
    std::string error{};

    static DialogOutcome Success() { return {}; }
    static DialogOutcome Cancelled() { return {Kind::Cancelled, {}}; }
    static DialogOutcome Failure(std::string error) { return {Kind::Error, std::move(error)}; }
};

struct SocialUser {
    std::string id{};
    std::string name{};
    std::string email{};
    std::string pictureUrl{};
};

// The social network of the tests and the local run. Its graph answers "me", "me/friends" (paged),
// "me/permissions" and "<id>/picture" from the scripted user and friends; a scripted answer for a
// query prefix takes precedence. Queries need a login, a separate access token or an
// "access_token" parameter. The recorded calls show whether a separate token came, never the token.
class ScriptedSocialNetwork : public ISocialNetwork, public ScriptedService {
public:
    ScriptedSocialNetwork();

    // Script.
    SocialUser user;
    std::vector<SocialUser> friends;
    size_t friendsPageSize = 25;
    bool startsLoggedIn = false;  // whether Init finds a user already logged in
    std::string appId = "100000000000000";
    Script<DialogOutcome> loginOutcomes;
    Script<DialogOutcome> shareOutcomes;
    Script<DialogOutcome> appRequestOutcomes;
    // Ids the player picks in an app request that names no recipients; default: every friend.
    Script<std::vector<std::string>> appRequestRecipients;
    // The next query starting with `queryPrefix` (leading "/" ignored) gets `result`.
    void ScriptGraph(std::string queryPrefix, SocialResult result);

    void Pump() override { DeliverPending("ScriptedSocialNetwork"); }

    void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHideApp,
              std::optional<std::string> authResponse) override;
    bool IsInitialized() const override { return initialized_; }
    bool IsLoggedIn() const override { return token_.has_value(); }
    void LogInWithReadPermissions(std::vector<std::string> permissions, SocialCallback callback) override;
    void LogOut() override;
    std::optional<AccessToken> CurrentAccessToken() const override { return token_; }
    std::string AppId() const override { return appId; }
    void API(std::string query, HttpMethod method, SocialCallback callback, std::optional<FormData> formData,
             std::optional<std::string> accessToken) override;
    void FeedShare(FeedShareContent content, SocialCallback callback) override;
    void AppRequest(AppRequestContent content, SocialCallback callback) override;

private:
    SocialResult Answer(const std::string& query, bool signedSeparately);
    SocialResult Friends(const std::string& query, size_t start) const;
    AccessToken MakeToken(std::vector<std::string> permissions) const;

    bool initialized_ = false;
    std::optional<AccessToken> token_;
    std::vector<std::pair<std::string, SocialResult>> graphScript_;
};

}  // namespace engine::sdk
