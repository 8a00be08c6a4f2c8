/*
 * Holds the player's values and turns changes to them into events and hook calls. Setters that
 * raise an event store the new value first, so a listener that reads back sees it. A gain of
 * experience goes from SetExp to CheckLevelUp, which raises the level, calls SetExp again with the
 * remainder and publishes the new bet limit. The first level gained in a slot game also takes a
 * suspend key on the lobby, held until ReleaseLevelUpSuspend.
 */
#include "data/UserData.h"

#include "core/DebugEx.h"
#include "core/EventManager.h"
#include "core/routine/CoroutineV2.h"
#include "data/CSSettingsV3.h"
#include "data/GameDatasManager.h"
#include "data/LobbyShellHooks.h"
#include "data/models/AdvData.h"
#include "data/models/CSGameConfig.h"
#include "engine/runtime/Wrapping.h"
#include "net/DataStruct/PackageType.h"

#include <algorithm>

namespace Common::Data {

namespace {

using Common::Event::EventManager;
using Common::Event::EventTable::LobbyUpdate;
using Common::Event::EventTable::UserUpdate;

constexpr int32_t kEmptyMask = 0;
constexpr int32_t kSlotGame = 2;

void SetMask(bool isShow) {
    if (auto& setMask = LobbyShellHooks::Instance().setMask) setMask(kEmptyMask, isShow, false);
}

// The level book's row; none before the tables are loaded.
const Common::Settings::TablesV3::LevelTable::Row* LevelRow(int32_t level) {
    // Null here is one reason why callers test the row; the level table is not touched until it is
    // registered.
    if (!TableManager::ContainsTable("#level")) return nullptr;
    return CSSettingsV3::Level()->Item(level);
}

// Hides the check's mask however the check ends.
struct MaskScope {
    MaskScope() { SetMask(true); }
    ~MaskScope() { SetMask(false); }
    MaskScope(const MaskScope&) = delete;
    MaskScope& operator=(const MaskScope&) = delete;
};

}  // namespace

UserData::UserData() { DebugEx::Log("UserData created"); }

void UserData::SetFbProfilePic(std::shared_ptr<void> picture) {
    fbProfilePic_ = std::move(picture);
    EventManager::RaiseUser(UserUpdate::FBHead);
}

void UserData::SetMoneyAbsolute(int64_t absMoney, bool isNeedUpdateUI) {
    Credit = absMoney;
    if (!isNeedUpdateUI) return;
    if (auto* channel = EventManager::UserEvent())
        channel->DispatchCallback(UserUpdate::MONEY, Common::Event::EventParam());
    EventManager::RaiseLobby(LobbyUpdate::UpdateAbsoluteMoneyToGame);
}

void UserData::AddMoney(int64_t money) {
    Credit = engine::wrapping::Add(Credit, money);
    EventManager::RaiseUser(UserUpdate::MONEY, {engine::Any(Credit), engine::Any(money)});
    EventManager::RaiseLobby(LobbyUpdate::UpdateMoneyToGame);
}

void UserData::SetGameRewardsValue(int32_t value) {
    const int32_t previous = gameRewardsValue_;
    // Only the upper end is capped. If TotalBetMax were 1000, asking for 1200 after 900 would
    // store 1000 and send [1000, 300].
    gameRewardsValue_ = value >= CSGameConfig::TotalBetMax ? CSGameConfig::TotalBetMax : value;
    EventManager::RaiseUser(UserUpdate::GameRewards, {engine::Any(static_cast<float>(gameRewardsValue_)),
                                                      engine::Any(engine::wrapping::Sub(value, previous))});
}

bool UserData::IsGameRewardsFinish() const { return gameRewardsValue_ >= CSGameConfig::TotalBetMax; }

void UserData::SetExp(int64_t value, bool needCheckLevelUp) {
    // The registered player's level decides, and this object's own level only when none is
    // registered.
    const int32_t level = GameDatasManager::Contains<UserData>() ? GameDatasManager::Get<UserData>().Level() : level_;
    float difference = 0.0f;
    if (level >= CSGameConfig::LimitMaxLevel) {
        // At the level limit no experience is gathered, and the event then carries 0 and 0.
        Exp = 0;
    } else {
        difference = static_cast<float>(engine::wrapping::Sub(value, Exp));
        Exp = value;
    }
    EventManager::RaiseUser(UserUpdate::EXP, {engine::Any(static_cast<int32_t>(Exp)), engine::Any(difference)});
    if (needCheckLevelUp)
        CoroutineV2::StartCoroutine(CheckLevelUp());
    else
        IsLevelUpCheck = false;
}

engine::Coroutine UserData::CheckLevelUp() {
    MaskScope mask;
    const auto* next = LevelRow(level_ + 1);
    // Suppose level 1, Exp 250, and rows that ask 100 for level 2 and 120 for level 3: the first
    // run leaves level 2 with 150, the check it starts leaves level 3 with 30.
    if (next && Exp >= next->Exp) {
        auto& hooks = LobbyShellHooks::Instance();
        // One key for the whole climb: a second level in the same gain does not suspend again.
        if (!levelUpSuspendHeld_ && hooks.lobbyGameType && hooks.lobbyGameType() == kSlotGame && hooks.onLobbySuspend) {
            hooks.onLobbySuspend(LevelUpSuspendKey);
            levelUpSuspendHeld_ = true;
        }
        // The level goes up before SetExp, because the check started there compares with the row
        // after level_; reversed, the remainder would be measured against the same row again.
        SetLevel(level_ + 1);
        SetExp(engine::wrapping::Sub(Exp, next->Exp), true);
        UpdataMaxBet();
        IsLevelUpCheck = true;
    }
    co_return;
}

void UserData::ReleaseLevelUpSuspend() {
    if (!levelUpSuspendHeld_) return;
    // Cleared before the hook runs, so a call made from inside the hook finds nothing left to
    // release.
    levelUpSuspendHeld_ = false;
    if (auto& release = LobbyShellHooks::Instance().onLobbyUnSuspend) release(LevelUpSuspendKey);
}

void UserData::SetLevel(int32_t level) {
    const int32_t previous = level_;
    level_ = level;
    DebugEx::Log("<color=red>[UserData]:Set Level=>" + std::to_string(level) + "</color>");
    EventManager::RaiseUser(UserUpdate::LEVEL,
                            {engine::Any(level_), engine::Any(engine::wrapping::Sub(level_, previous))});
}

int32_t UserData::MaxBetIndex() const {
    const auto* row = LevelRow(level_);
    return row ? row->MaxBetId - 1 : 0;
}

int64_t UserData::ExpDiff() const {
    const auto* row = LevelRow(level_ + 1);
    return row ? engine::wrapping::Sub(row->Exp, Exp) : 0;
}

void UserData::UpdataMaxBet() const {
    auto& hooks = LobbyShellHooks::Instance();
    if (hooks.setBetList) hooks.setBetList(CSSettingsV3::Level()->Betlevel()->BetKyes());
    if (hooks.setNowMaxBetIndex) hooks.setNowMaxBetIndex(MaxBetIndex());
}

void UserData::SetAvatarId(int32_t id) {
    avatarId_ = id;
    EventManager::RaiseUser(UserUpdate::AvatarIndex);
}

bool UserData::IsAlreadyBuyPackage(int32_t advPanelId) const {
    DebugEx::Log("[IsAlreadyBuyPackage]:Check HasPackage ShopPackageId=>" + std::to_string(advPanelId));
    const auto* row = CSSettingsV3::Shop()->Package()->Item(advPanelId);
    // Only a package of the OncePackage type can count as bought; for other types, a missing row
    // or an absent list the answer is false.
    if (!row || row->ProductType != static_cast<int32_t>(PackageType::OncePackage) || !IapPackageList) return false;
    return std::find(IapPackageList->begin(), IapPackageList->end(), advPanelId) != IapPackageList->end();
}

bool UserData::HasPackage() const {
    // One package not yet bought is enough. Since IsAlreadyBuyPackage is false for other product
    // types, listing one of those makes this true.
    const auto& advList = *CSSettingsV3::Adv()->AdvList();
    for (int32_t advId : GameDatasManager::Get<AdvData>().ShopAllPackageList) {
        const auto* row = advList.Item(advId);
        if (!row) continue;
        for (int32_t packageId : row->ClickList.ToIntArray())
            if (!IsAlreadyBuyPackage(packageId)) return true;
    }
    return false;
}

void UserData::SetData(std::optional<std::string> account, std::optional<std::string> nickName, int32_t fbfirstreward,
                       int64_t exp, int32_t lv, int32_t avatarID, std::optional<std::vector<int32_t>> iappackage) {
    Id = std::move(account);
    NickName = std::move(nickName);
    FbFirstReward = fbfirstreward != 0;
    // Written directly, so neither an EXP event nor a level check follows; of the user events,
    // only LEVEL is raised here.
    Exp = exp;
    SetLevel(lv);
    avatarId_ = avatarID;
    IapPackageList = std::move(iappackage);
    if (auto& setTempBetIndex = LobbyShellHooks::Instance().setTempBetIndex) setTempBetIndex(0);
    // Runs after SetLevel because the bet index is taken from level_.
    UpdataMaxBet();
}

void UserData::Clear() {
    Gold = 0;
    Credit = 0;
    // Goes through the setter so that FBHead is raised; Gold and Credit are reset without an
    // event.
    SetFbProfilePic(nullptr);
    avatarId_ = 0;
    AvatarList = nullptr;
    jwt_ = std::string();
    ReleaseLevelUpSuspend();
}

}  // namespace Common::Data
