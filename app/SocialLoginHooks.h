#pragma once

#include "engine/sdk/ISocialNetwork.h"

#include <functional>
#include <string>

// What the login stage and the app root ask of the social-network glue, which lives above the
// app and installs these at start-up. Without the glue no social login succeeds: a login reports
// false, a query answers with an error, an initialisation completes at once, and nothing is held.
struct SocialLoginHooks {
    std::function<void(std::function<void()> onInitComplete)> init;
    std::function<bool()> isInitialized;
    std::function<bool()> isLogined;
    std::function<void(std::function<void(bool success)> onResult)> exLogin;
    std::function<void()> logout;
    std::function<std::string()> currentAccessToken;
    std::function<void(const std::string& token)> setLongLivedToken;
    std::function<void(const std::string& email)> setEmail;
    std::function<void(const std::string& name)> setName;
    std::function<std::string()> email;
    // A graph GET.
    std::function<void(const std::string& query, engine::sdk::SocialCallback callback)> api;

    static SocialLoginHooks& Instance() {
        static SocialLoginHooks hooks;
        return hooks;
    }

    static void Init(std::function<void()> onInitComplete) {
        if (Instance().init)
            Instance().init(std::move(onInitComplete));
        else if (onInitComplete)
            onInitComplete();
    }
    static bool IsInitialized() { return Instance().isInitialized && Instance().isInitialized(); }
    static bool IsLogined() { return Instance().isLogined && Instance().isLogined(); }
    static void ExLogin(std::function<void(bool success)> onResult) {
        if (Instance().exLogin)
            Instance().exLogin(std::move(onResult));
        else if (onResult)
            onResult(false);
    }
    static void Logout() {
        if (Instance().logout) Instance().logout();
    }
    static std::string CurrentAccessToken() {
        return Instance().currentAccessToken ? Instance().currentAccessToken() : std::string();
    }
    static void SetLongLivedToken(const std::string& token) {
        if (Instance().setLongLivedToken) Instance().setLongLivedToken(token);
    }
    static void SetEmail(const std::string& email) {
        if (Instance().setEmail) Instance().setEmail(email);
    }
    static void SetName(const std::string& name) {
        if (Instance().setName) Instance().setName(name);
    }
    static std::string Email() { return Instance().email ? Instance().email() : std::string(); }
    static void API(const std::string& query, engine::sdk::SocialCallback callback) {
        if (Instance().api) {
            Instance().api(query, std::move(callback));
        } else if (callback) {
            engine::sdk::SocialResult result;
            result.Error = "no social-network glue";
            callback(result);
        }
    }
};
