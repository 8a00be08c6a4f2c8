#pragma once

#include "engine/loop/Coroutine.h"
#include "engine/object/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/sdk/ISocialNetwork.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class RawImage;
}

namespace Engine {
namespace Facebook {

// The one front of the social-network SDK: initialisation, login with read permissions, logout
// and graph queries. Static, main thread only; outcomes arrive through callbacks on later frames.
class FacebookManager {
public:
    using OnLoginFBResult = std::function<void(bool isSuccessful)>;
    using OnEmailFBResult = std::function<void(bool isSuccessful)>;

    // The signed-in player as the glue knows it. LongLivedToken is the lobby server's token for
    // the social network: a secret, never logged, shown or stored.
    struct FBUserData {
        std::string LongLivedToken;
        std::string Email;
        std::string Name;

        void Initialize() {
            LongLivedToken.clear();
            Email.clear();
            Name.clear();
        }
    };

    static inline FBUserData UserData;

    static bool IsInitialized();
    static bool IsLogined() { return _loginFB; }
    // Clears the user data, then initialises the SDK.
    static void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHideApp = {},
                     std::optional<std::string> authResponse = std::nullopt);
    // Logs in, or confirms a login the SDK already holds; reports one outcome per attempt. The
    // Empty mask is shown meanwhile. No scope asks for the default permissions.
    static void ExLogin(OnLoginFBResult onLoginFBResult, std::optional<std::vector<std::string>> scope = std::nullopt);
    static void Login(std::vector<std::string> scope, engine::sdk::SocialCallback callback);
    // Clears the long-lived token; keeps the e-mail and name.
    static void Logout();
    static std::string CurrentAccessToken();
    static std::string AppID();
    static void SetLongLivedToken(std::string token) { UserData.LongLivedToken = std::move(token); }
    static void SetEmail(std::string email) { UserData.Email = std::move(email); }
    static void SetName(std::string name) { UserData.Name = std::move(name); }
    // A graph query; without a login of its own the manager signs it with the long-lived token,
    // which the SDK carries apart from the query.
    static void API(const std::string& query, engine::sdk::HttpMethod method, engine::sdk::SocialCallback callback,
                    std::optional<engine::sdk::FormData> formData = std::nullopt);

    // Shares the link `url` (an absolute address) to the player's feed; the default callback only
    // logs the outcome.
    static void Share(const std::string& url, engine::sdk::SocialCallback callback = {});
    static void ShareCallback(const engine::sdk::SocialResult& result);

    // Asks the graph for the player's e-mail and name into UserData; `onEmailFBResult` hears once
    // whether either came. An error asks for a login again.
    static void AskBindEmail(OnEmailFBResult onEmailFBResult);
    static void GetEmail(const engine::sdk::SocialResult& result);
    static void SuccessLoginForNewToken(bool isSuccess);
    // Asks whether the token still carries permissions; `tokenExpiredCallBack` runs when not.
    static void CheckToken(std::function<void()> tokenExpiredCallBack);
    static void IsTokenPermission(const engine::sdk::SocialResult& result);

    enum class UserPicSize { Small = 0, Normal = 1, Album = 2, Large = 3, Square = 4 };
    using PictureCallback = std::function<void(const std::string& fbid, engine::RawImage* image,
                                               std::shared_ptr<engine::Texture2D> texture)>;
    // The picture of the user `fbid`: from the picture cache at once, else downloaded from the
    // social network's public picture host ("SocialPictureHost" of settings/lobby.json) with
    // `image` disabled meanwhile, cached, and handed to `callback` (a failed download hands it no
    // texture). The callback shows the image again.
    static void GetUserPicture(const std::string& fbid, engine::RawImage* image, int32_t height, int32_t width,
                               PictureCallback callback);

    static inline const std::vector<std::string> _defaultScope{"public_profile", "email", "user_friends"};
    static constexpr int32_t FBOAuthExecptionCode = 458;

    // Back to the state of a fresh run (tests).
    static void Reset();
    // Puts the manager behind the login stage's and the app root's social-network hooks.
    static void BindHooks();

private:
    static engine::Coroutine DownloadPicture(std::string fbid, std::string address, engine::Ref<engine::RawImage> image,
                                             PictureCallback callback);
    static void OnInitComplete();
    static void OnHideApp(bool isGameShown);
    static void OnLoginComplete(const engine::sdk::SocialResult& result);
    static void SetEmptyMask(bool show);

    static inline OnLoginFBResult _onLoginFBResult;
    static inline std::vector<std::string> _scope;
    static inline bool _loginFB = false;
    static inline OnEmailFBResult _onEmailFBResult;
    static inline std::function<void()> _tokenExpiredCallBack;
};

}  // namespace Facebook
}  // namespace Engine
