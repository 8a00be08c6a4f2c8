/*
 * Builds the player's own card from the user data, which is looked up at each call, so the getters
 * give current values and fall back to defaults while no data is loaded. Init subscribes to money
 * and avatar changes and fills the card once; OnClose ends the subscriptions. The panel's refresh
 * functions have to be set through RegisterEvent before Init, or the first fill does nothing.
 */
#include "lobby/social/PlayerProfile.h"

#include "app/lobby/LobbyViewSupport.h"
#include "core/EventManager.h"
#include "data/CSSettingsV3.h"
#include "data/GameDatasManager.h"
#include "data/TableManager.h"
#include "data/UserData.h"
#include "data/models/CSGameConfig.h"
#include "engine/runtime/NetFormat.h"

using Common::Data::CSGameConfig;
using Common::Data::UserData;
using Common::Event::EventCallback;
using Common::Event::EventManager;
using Common::Event::EventTable::UserUpdate;

namespace {

// Null until the user data is loaded; the getters then show avatar 1, level 0, an empty name and
// no credit.
const UserData* User() { return GameDatasManager::Contains<UserData>() ? &GameDatasManager::Get<UserData>() : nullptr; }

// The book's row for the next level holds the figure: level 12 reads row 13. A missing table or
// row gives 0.
int64_t NextLevelExp(int32_t level) {
    if (!TableManager::ContainsTable("#level")) return 0;
    const auto* row = CSSettingsV3::Level()->Item(level + 1);
    return row ? row->Exp : 0;
}

}  // namespace

int32_t PlayerProfile::AvatarIndex() const { return User() ? User()->AvatarId() : 1; }

std::string PlayerProfile::Level() const { return std::to_string(User() ? User()->Level() : 0); }

std::string PlayerProfile::Name() const { return User() ? User()->NickName.value_or("") : std::string(); }

std::string PlayerProfile::Credit() const {
    return engine::NetFormat::ToString(User() ? User()->Credit : int64_t{0}, "N0");
}

// At level 4 with 1500 points and 4000 in row 5 this gives "(1,500 / 4,000)". The cap is tested
// first, as no next level is to be shown there.
std::string PlayerProfile::Exp() const {
    const UserData* user = User();
    const int32_t level = user ? user->Level() : 0;
    if (level == CSGameConfig::LimitMaxLevel) return LobbyViewSupport::Msg(854);
    // Both figures are shown as 32-bit numbers, as the level book holds them.
    const auto exp = static_cast<int32_t>(user ? user->Exp : 0);
    const auto next = static_cast<int32_t>(NextLevelExp(level));
    return "(" + engine::NetFormat::ToString(exp, "N0") + " / " + engine::NetFormat::ToString(next, "N0") + ")";
}

std::string PlayerProfile::Title() const { return LobbyViewSupport::Msg(852); }

std::shared_ptr<engine::Sprite> PlayerProfile::ProfilePhoto() const {
    // The social picture is passed along whatever the avatar id is; PhotoOf decides whether it is
    // used.
    return PhotoOf(AvatarIndex(), User() ? User()->FbProfilePic() : nullptr);
}

engine::Coroutine PlayerProfile::Init() {
    if (auto* users = EventManager::UserEvent()) {
        users->AddCallbackOnce(UserUpdate::MONEY, EventCallback::Bind(this, &PlayerProfile::UpdateMoney));
        users->AddCallbackOnce(UserUpdate::AvatarIndex, EventCallback::Bind(this, &PlayerProfile::UpdateAvatarPhoto));
    }
    // Filling comes from here rather than from an event, so the card is complete even if neither
    // value changes while it is open.
    FillOnce();
    co_return;
}

// The callbacks point at this object and must be gone before it is. The destructor calls this too,
// so it can run a second time after an explicit close. The bindings name the same object and
// methods as in Init, so that they can be matched.
void PlayerProfile::OnClose() {
    if (auto* users = EventManager::UserEvent()) {
        users->RemoveCallback(UserUpdate::MONEY, EventCallback::Bind(this, &PlayerProfile::UpdateMoney));
        users->RemoveCallback(UserUpdate::AvatarIndex, EventCallback::Bind(this, &PlayerProfile::UpdateAvatarPhoto));
    }
}
