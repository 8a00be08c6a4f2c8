/*
 * Fills one row of the ranking board from a player's data. Init resets the movement markers,
 * stores the data, writes the texts and picks the picture, either from the built-in icons or
 * through a download. The download's answer comes back to SetProfilePic, which falls back to the
 * first icon when there is no texture.
 */
#include "lobby/social/SingleUserHandler.h"

#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/NetFormat.h"
#include "lobby/social/FacebookManager.h"

namespace RankActivity {

namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

// Gives null for an index past the end, so a row with no icons at all yields an empty sprite
// instead of reading outside the list.
std::shared_ptr<engine::Sprite> SingleUserHandler::Icon(size_t index) const {
    return index < AvatarIcons.size() ? AvatarIcons[index] : nullptr;
}

// All three markers are switched off first because the code below only turns one on; a row filled
// again would otherwise keep its old marker too. The data is stored before the picture is chosen,
// as DownloadProfile reads the id from UserData.
void SingleUserHandler::Init(const SingleUserData& data, PanelType paneltype) {
    SetActive(Arrow_Down, false);
    SetActive(Arrow_Up, false);
    SetActive(New, false);
    UserData = data;
    if (Rank) Rank->SetText(std::to_string(data.rank));
    if (Name) Name->SetText(data.name);
    if (BetAmount) BetAmount->SetText(engine::NetFormat::ToString(data.coinin, "N0"));
    // Avatar 99 means the social-network picture. Other ids count from 1, so avatar 3 uses
    // AvatarIcons[2].
    if (data.avatarid == 99) {
        DownloadProfile();
    } else if (Photo) {
        // An id outside the row's icons shows the first one.
        const bool known = data.avatarid >= 1 && static_cast<size_t>(data.avatarid) <= AvatarIcons.size();
        Photo->SetSprite(Icon(known ? static_cast<size_t>(data.avatarid - 1) : 0));
    }
    if (BetAmount) BetAmount->gameObject()->SetActive(paneltype == PanelType::Panel_20);
    if (data.rankdiff == -1)
        SetActive(New, true);
    else if (data.rankdiff - data.rank >= 1)
        SetActive(Arrow_Up, true);
    else
        SetActive(Arrow_Down, true);
}

void SingleUserHandler::DownloadProfile() {
    // A player without an id goes through the same path as a failed download and gets the first
    // icon.
    if (UserData.fbid.empty()) {
        SetProfilePic({});
        return;
    }
    // The answer may come after the row is gone, hence the weak binding.
    Engine::Facebook::FacebookManager::API(UserData.fbid + "/picture?type=large", engine::sdk::HttpMethod::GET,
                                           engine::WeakBind(this, &SingleUserHandler::SetProfilePic));
}

void SingleUserHandler::SetProfilePic(const engine::sdk::SocialResult& result) {
    if (!result.Texture) {
        if (Photo) Photo->SetSprite(Icon(0));
        engine::Log::Warning("SingleUserHandler", "no picture for " + UserData.name);
        return;
    }
    engine::Log::Info("SingleUserHandler", "SetProfilePic result right");
    if (Photo) Photo->SetSprite(engine::Sprite::Create(result.Texture));
}

}  // namespace RankActivity

ENGINE_TYPE(RankActivity::SingleUserHandler, "RankActivity.SingleUserHandler") {
    type.Base<engine::Behaviour>()
        .Field("Photo", &RankActivity::SingleUserHandler::Photo)
        .Field("AvatarIcons", &RankActivity::SingleUserHandler::AvatarIcons)
        .Field("Rank", &RankActivity::SingleUserHandler::Rank)
        .Field("Name", &RankActivity::SingleUserHandler::Name)
        .Field("BetAmount", &RankActivity::SingleUserHandler::BetAmount)
        .Field("Arrow_Up", &RankActivity::SingleUserHandler::Arrow_Up)
        .Field("Arrow_Down", &RankActivity::SingleUserHandler::Arrow_Down)
        .Field("New", &RankActivity::SingleUserHandler::New);
}
