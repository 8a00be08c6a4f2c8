#include "engine/sdk/ScriptedSocialNetwork.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <utility>

namespace engine::sdk {

namespace {

using Json = nlohmann::ordered_json;

std::string_view Path(std::string_view query) {
    if (query.starts_with('/')) query.remove_prefix(1);
    return query.substr(0, query.find('?'));
}

// The value of `key` among the query's parameters, or nothing.
std::optional<std::string> Param(std::string_view query, std::string_view key) {
    size_t mark = query.find('?');
    if (mark == std::string_view::npos) return std::nullopt;
    std::string_view rest = query.substr(mark + 1);
    while (!rest.empty()) {
        std::string_view pair = rest.substr(0, rest.find('&'));
        rest.remove_prefix(std::min(rest.size(), pair.size() + 1));
        size_t eq = pair.find('=');
        if (pair.substr(0, eq) == key) return std::string(eq == std::string_view::npos ? "" : pair.substr(eq + 1));
    }
    return std::nullopt;
}

std::string WithoutParam(const std::string& query, std::string_view key) {
    size_t mark = query.find('?');
    if (mark == std::string::npos) return query;
    std::string kept = query.substr(0, mark);
    std::string_view rest = std::string_view(query).substr(mark + 1);
    char separator = '?';
    while (!rest.empty()) {
        std::string_view pair = rest.substr(0, rest.find('&'));
        rest.remove_prefix(std::min(rest.size(), pair.size() + 1));
        if (pair.substr(0, pair.find('=')) == key) continue;
        kept += separator;
        kept += pair;
        separator = '&';
    }
    return kept;
}

SocialResult GraphError(std::string message, std::string type, int code) {
    SocialResult result;
    result.Error = message;
    result.RawResult = Json{{"error", {{"message", message}, {"type", type}, {"code", code}}}}.dump();
    return result;
}

SocialResult FromJson(const Json& body) {
    SocialResult result;
    result.RawResult = body.dump();
    return result;
}

std::string Join(const std::vector<std::string>& items) {
    std::string text;
    for (const auto& item : items) text += (text.empty() ? "" : ",") + item;
    return text;
}

// Delivers `outcome` as a dialog result, or `success` when it succeeded.
SocialResult DialogResult(const DialogOutcome& outcome, SocialResult success) {
    SocialResult result;
    switch (outcome.kind) {
        case DialogOutcome::Kind::Success: return success;
        case DialogOutcome::Kind::Cancelled:
            result.Cancelled = true;
            result.RawResult = Json{{"cancelled", true}}.dump();
            return result;
        case DialogOutcome::Kind::Error: result.Error = outcome.error; return result;
    }
    return result;
}

}  // namespace

ScriptedSocialNetwork::ScriptedSocialNetwork()
    : user{"1000000000000001", "Scripted Player", "player@example.com",
           "https://graph.example.com/1000000000000001/picture"} {
    for (int i = 1; i <= 3; ++i) {
        std::string id = "100000000000010" + std::to_string(i);
        // No picture address: nothing a scripted friend shows is fetched from off the machine.
        friends.push_back({id, "Friend " + std::to_string(i), "", ""});
    }
}

void ScriptedSocialNetwork::ScriptGraph(std::string queryPrefix, SocialResult result) {
    if (queryPrefix.starts_with('/')) queryPrefix.erase(0, 1);
    graphScript_.emplace_back(std::move(queryPrefix), std::move(result));
}

void ScriptedSocialNetwork::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideApp,
                                 std::optional<std::string> authResponse) {
    Record("Init", {authResponse.value_or("")});
    (void)onHideApp;  // the app is never hidden here
    Post([this, onInitComplete = std::move(onInitComplete)] {
        initialized_ = true;
        if (startsLoggedIn && !token_) token_ = MakeToken({"public_profile"});
        if (onInitComplete) onInitComplete();
    });
}

void ScriptedSocialNetwork::LogInWithReadPermissions(std::vector<std::string> permissions, SocialCallback callback) {
    Record("LogInWithReadPermissions", {Join(permissions)});
    DialogOutcome outcome = initialized_ ? loginOutcomes.Next(DialogOutcome::Success())
                                         : DialogOutcome::Failure("The SDK has not been initialised.");
    Post([this, outcome, permissions = std::move(permissions), callback = std::move(callback)]() mutable {
        SocialResult success;
        if (outcome.kind == DialogOutcome::Kind::Success) {
            token_ = MakeToken(std::move(permissions));
            success.Token = token_;
            success.RawResult = Json{{"access_token", token_->TokenString},
                                     {"user_id", token_->UserId},
                                     {"granted_permissions", token_->Permissions}}
                                    .dump();
        }
        if (callback) callback(DialogResult(outcome, std::move(success)));
    });
}

void ScriptedSocialNetwork::LogOut() {
    Record("LogOut");
    token_.reset();
}

void ScriptedSocialNetwork::API(std::string query, HttpMethod method, SocialCallback callback,
                                std::optional<FormData> formData, std::optional<std::string> accessToken) {
    const bool signedSeparately = accessToken && !accessToken->empty();
    Record("API", {query,
                   method == HttpMethod::GET    ? "GET"
                   : method == HttpMethod::POST ? "POST"
                                                : "DELETE",
                   formData ? std::to_string(formData->Count()) : "", signedSeparately ? "signed" : ""});
    Post([this, query = std::move(query), signedSeparately, callback = std::move(callback)] {
        SocialResult result = Answer(query, signedSeparately);
        if (callback) callback(result);
    });
}

void ScriptedSocialNetwork::FeedShare(FeedShareContent content, SocialCallback callback) {
    Record("FeedShare", {content.toId, content.link, content.linkName, content.linkCaption, content.linkDescription,
                         content.picture, content.mediaSource});
    DialogOutcome outcome = shareOutcomes.Next(DialogOutcome::Success());
    Post([this, outcome, callback = std::move(callback)] {
        if (callback) callback(DialogResult(outcome, FromJson({{"postId", user.id + "_1"}})));
    });
}

void ScriptedSocialNetwork::AppRequest(AppRequestContent content, SocialCallback callback) {
    Record("AppRequest", {content.message, Join(content.to), content.data, content.title});
    DialogOutcome outcome = appRequestOutcomes.Next(DialogOutcome::Success());
    std::vector<std::string> to = content.to;
    if (to.empty()) {
        std::vector<std::string> all;
        for (const auto& f : friends) all.push_back(f.id);
        to = appRequestRecipients.Next(all);
    }
    Post([outcome, to = std::move(to), callback = std::move(callback)] {
        if (callback) callback(DialogResult(outcome, FromJson({{"request", "2000000000000001"}, {"to", Join(to)}})));
    });
}

SocialResult ScriptedSocialNetwork::Answer(const std::string& query, bool signedSeparately) {
    std::string_view trimmed = query;
    if (trimmed.starts_with('/')) trimmed.remove_prefix(1);
    for (auto it = graphScript_.begin(); it != graphScript_.end(); ++it) {
        if (trimmed.starts_with(it->first)) {
            SocialResult result = it->second;
            graphScript_.erase(it);
            return result;
        }
    }
    if (!token_ && !signedSeparately && !Param(query, "access_token"))
        return GraphError("An active access token must be used to query information about the current user.",
                          "OAuthException", 2500);
    std::string_view path = Path(query);
    if (path == "me") {
        Json body{{"id", user.id}};
        std::string fields = Param(query, "fields").value_or("id,name");
        if (fields.find("name") != std::string::npos) body["name"] = user.name;
        if (fields.find("email") != std::string::npos && !user.email.empty()) body["email"] = user.email;
        return FromJson(body);
    }
    if (path == "me/friends") {
        size_t start = 0;
        if (auto after = Param(query, "after")) std::from_chars(after->data(), after->data() + after->size(), start);
        return Friends(query, start);
    }
    if (path == "me/permissions") {
        Json data = Json::array();
        for (const auto& p : token_ ? token_->Permissions : std::vector<std::string>{"public_profile"})
            data.push_back({{"permission", p}, {"status", "granted"}});
        return FromJson({{"data", data}});
    }
    if (path.ends_with("/picture")) {
        SocialResult result;
        result.Texture = std::make_shared<Texture2D>(200, 200);
        return result;
    }
    return GraphError("Unsupported get request.", "GraphMethodException", 100);
}

SocialResult ScriptedSocialNetwork::Friends(const std::string& query, size_t start) const {
    size_t pageSize = friendsPageSize == 0 ? friends.size() : friendsPageSize;
    size_t end = std::min(friends.size(), start + pageSize);
    Json data = Json::array();
    for (size_t i = start; i < end; ++i) {
        const SocialUser& f = friends[i];
        data.push_back({{"id", f.id},
                        {"name", f.name},
                        {"picture", {{"data", {{"url", f.pictureUrl}, {"width", 160}, {"height", 160}}}}}});
    }
    Json body{{"data", data}};
    Json paging{{"cursors", {{"before", std::to_string(start)}, {"after", std::to_string(end)}}}};
    if (end < friends.size()) {
        std::string base = WithoutParam(query, "after");
        paging["next"] = base + (base.find('?') == std::string::npos ? "?" : "&") + "after=" + std::to_string(end);
    }
    body["paging"] = paging;
    body["summary"] = {{"total_count", friends.size()}};
    return FromJson(body);
}

AccessToken ScriptedSocialNetwork::MakeToken(std::vector<std::string> permissions) const {
    if (permissions.empty()) permissions = {"public_profile"};
    return AccessToken{"scripted-access-token-" + user.id, user.id, std::move(permissions)};
}

}  // namespace engine::sdk
