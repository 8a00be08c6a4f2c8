#pragma once

#include "data/models/IGameDatas.h"
#include "net/json/Json.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Texture2D;
}

// A friend of the friend panel.
struct FriendSingleData {
    FriendSingleData() = default;
    // One entry of the graph's friend list: "id", "name" and "picture" -> "data" -> "url".
    explicit FriendSingleData(const Json& json)
        : Name(json["name"].StringValue().value_or("")),
          Id(json["id"].StringValue().value_or("")),
          PhotoUrl(json["picture"]["data"]["url"].StringValue().value_or("")) {}

    std::string Name;
    std::string Id;
    int32_t Level = 0;
    int64_t Money = 0;
    std::string PhotoUrl;
    bool Select = false;
    int32_t AvatarId = 0;
    std::shared_ptr<engine::Texture2D> FriendPhoto;
};

namespace Common::Data {

// The friend lists, owned by the friend controller.
class FriendData : public IGameDatas {
public:
    int32_t ResetTime = 0;
    std::optional<std::vector<FriendSingleData>> FBInstallFriendList;
    std::optional<std::vector<std::string>> SendFriendList;

    void Clear() override {
        FBInstallFriendList.reset();
        SendFriendList.reset();
        ResetTime = 0;
    }
};

}  // namespace Common::Data
