#pragma once

#include "data/models/IGameDatas.h"
#include "engine/loop/Coroutine.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Common::Data {

// The signed-in player's live data. One instance, held by the game-data registry; the operations
// marked below raise user-data events so that views refresh. Main thread only.
class UserData : public IGameDatas {
public:
    static constexpr const char* LevelUpSuspendKey = "CheckLevelUpSuspendGameKey";

    UserData();

    std::optional<std::string> Id;
    std::optional<std::string> NickName;
    bool FbFirstReward = false;
    bool IsLevelUpCheck = false;  // a level-up waits for the lobby's reward check
    bool LevelUpPopFlag = false;
    std::shared_ptr<void> AvatarList;  // owned and filled by the avatar panel
    std::optional<std::vector<int32_t>> AvatarUnlockList;
    std::optional<std::vector<int32_t>> IapPackageList;

    // The token as last stored; absent or empty before login. No event.
    const std::optional<std::string>& JWT() const { return jwt_; }
    void SetJWT(std::optional<std::string> jwt) { jwt_ = std::move(jwt); }

    const std::shared_ptr<void>& FbProfilePic() const { return fbProfilePic_; }
    void SetFbProfilePic(std::shared_ptr<void> picture);  // raises FBHead

    int32_t Gold = 0;    // no event
    int64_t Credit = 0;  // no event
    int64_t Exp = 0;     // no event

    // Credit = money; raises MONEY (no payload) then UpdateAbsoluteMoneyToGame when asked.
    void SetMoneyAbsolute(int64_t absMoney, bool isNeedUpdateUI);
    // Credit += money (wrapping, no bound); raises MONEY [credit, money] then UpdateMoneyToGame.
    void AddMoney(int64_t money);

    int32_t GameRewardsValue() const { return gameRewardsValue_; }
    // Stores the value capped at CSGameConfig::TotalBetMax; raises GameRewards [stored, asked - previous].
    void SetGameRewardsValue(int32_t value);
    bool IsGameRewardsFinish() const;

    // At or above CSGameConfig::LimitMaxLevel stores 0; raises EXP [exp as int32, difference];
    // with the check requested starts CheckLevelUp, else clears IsLevelUpCheck.
    void SetExp(int64_t value, bool needCheckLevelUp);
    // One level per run: climbs when Exp reaches the next level's Exp, carrying the rest into a
    // fresh check that runs at once, so a large gain climbs several levels.
    engine::Coroutine CheckLevelUp();

    int32_t Level() const { return level_; }
    void SetLevel(int32_t level);  // raises LEVEL [level, level - previous]
    int32_t MaxBetIndex() const;   // the level's MaxBetId - 1; 0 without a row
    int64_t ExpDiff() const;       // next level's Exp - Exp; 0 without a row
    // Publishes the bet list and the highest open bet index to the bingo hub.
    void UpdataMaxBet() const;

    int32_t AvatarId() const { return avatarId_; }
    void SetAvatarId(int32_t id);  // raises AvatarIndex

    bool HasPackage() const;
    bool IsAlreadyBuyPackage(int32_t advPanelId) const;

    void SetData(std::optional<std::string> account, std::optional<std::string> nickName, int32_t fbfirstreward,
                 int64_t exp, int32_t lv, int32_t avatarID, std::optional<std::vector<int32_t>> iappackage);

    // Lifts the level-up suspend key if a level-up check holds it; the level-up panel calls it
    // when it opens, the lobby when its reward check opens no panel, and logout through Clear.
    void ReleaseLevelUpSuspend();
    bool HoldsLevelUpSuspend() const { return levelUpSuspendHeld_; }

    void Clear() override;

private:
    std::optional<std::string> jwt_;
    std::shared_ptr<void> fbProfilePic_;
    int32_t gameRewardsValue_ = 0;
    int32_t level_ = 1;
    int32_t avatarId_ = 0;
    bool levelUpSuspendHeld_ = false;
};

}  // namespace Common::Data
