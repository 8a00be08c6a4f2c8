#pragma once

#include "engine/render/Texture2D.h"
#include "engine/runtime/OrderedMap.h"
#include "engine/sdk/IService.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine::sdk {

enum class HttpMethod { GET, POST, DELETE };

struct AccessToken {
    std::string TokenString{};
    std::string UserId{};
    std::vector<std::string> Permissions{};
};

// The outcome of a login, graph request, share or app request.
struct SocialResult {
    // Absent when there is no error; an error may also come as empty text.
    std::optional<std::string> Error{};
    std::string RawResult{};
    bool Cancelled = false;
    // Picture queries only: the decoded picture.
    std::shared_ptr<Texture2D> Texture{};
    // Logins only: the token that the login gave.
    std::optional<AccessToken> Token{};

    // RawResult read as a JSON object; an empty object when it is not one.
    nlohmann::ordered_json ResultDictionary() const;
};

using SocialCallback = std::function<void(const SocialResult&)>;
using FormData = OrderedMap<std::string, std::string>;

struct FeedShareContent {
    std::string toId{};
    std::string link{};  // an absolute address
    std::string linkName{};
    std::string linkCaption{};
    std::string linkDescription{};
    std::string picture{};
    std::string mediaSource{};
};

struct AppRequestContent {
    std::string message{};
    std::vector<std::string> to{};
    std::vector<std::string> filters{};
    std::vector<std::string> excludeIds{};
    std::optional<int> maxRecipients{};
    std::string data{};
    std::string title{};
};

// A social network's login, graph queries (paged: a list reply carries "paging" with a "next"
// query while more entries follow), feed share and app requests. Every callback arrives on a later
// pump, exactly once per call.
class ISocialNetwork : public IService {
public:
    virtual void Init(std::function<void()> onInitComplete, std::function<void(bool isGameShown)> onHideApp,
                      std::optional<std::string> authResponse) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void LogInWithReadPermissions(std::vector<std::string> permissions, SocialCallback callback) = 0;
    virtual void LogOut() = 0;
    virtual std::optional<AccessToken> CurrentAccessToken() const = 0;
    virtual std::string AppId() const = 0;
    // `query` is a graph path with its parameters ("me/friends?fields=id,name"). `accessToken`
    // signs a query made without a login; it travels in the request's authorisation header, never
    // in the address, where proxies and logs would keep it.
    virtual void API(std::string query, HttpMethod method, SocialCallback callback,
                     std::optional<FormData> formData = std::nullopt,
                     std::optional<std::string> accessToken = std::nullopt) = 0;
    virtual void FeedShare(FeedShareContent content, SocialCallback callback) = 0;
    // The raw result of a sent request holds "request" (its id) and "to" (the ids, comma-separated).
    virtual void AppRequest(AppRequestContent content, SocialCallback callback) = 0;
};

}  // namespace engine::sdk
