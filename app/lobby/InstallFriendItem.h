#pragma once

#include "data/models/FriendData.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <memory>
#include <vector>

// One row of the friend panel's list of friends who installed the app: name and photo; a tap
// fetches the friend's lobby profile and opens the profile panel for them.
class InstallFriendItem : public engine::Behaviour {
public:
    static constexpr const char* FriendUserInfoService = "FriendService/GetFriendUserInfo";

    InstallFriendItem() = default;
    InstallFriendItem(const InstallFriendItem& other) = default;

    engine::Ref<engine::Text> FriendName;
    engine::Ref<engine::RawImage> FriendPhoto;
    std::shared_ptr<engine::Texture2D> DefaultPhoto;

    // Binds the row to entry `index` of the installed-friends list; an index outside it binds nothing.
    void SetItemIndex(int32_t index);
    void OnClickProfile();

    // The installed-friends list of the friend data; null before it is built.
    static std::vector<FriendSingleData>* FBInstallFriendList();
    // The bound entry, or null; looked up each time, since the list outlives rows but may be rebuilt.
    FriendSingleData* Data() const;

protected:
    void Update() override;

private:
    static void DownloadFriendPhoto(const FriendSingleData& entry);
    static engine::Coroutine GetFriendUserInfo(engine::Ref<InstallFriendItem> row, int32_t index, std::string account);

    int32_t _index = -1;
    std::string _account;
};
