#pragma once

#include "data/models/QuestsData.h"
#include "engine/render/Sprite.h"
#include "net/json/Json.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

enum class QuestsType : int32_t { GameRewards = 0, Daily = 1, Achieve = 2 };

// The kind of a quest, the unlock column of the quests book: below 101 a game kind, counted from a
// running game's reports; from 101 a lobby kind.
enum class QuestsUnlockType : int32_t {
    GameWinCredit = 1,
    GameSpendCredit = 2,
    BingoTimes = 3,
    GameWinCreditOnce = 4,
    GameWinBetOnce = 5,
    BuyExtraBallTimes = 6,
    BonusGameWinCredit = 7,
    SpinTimes = 8,
    GetTaiChiCount = 9,
    MaxBetSpinTimes = 10,
    GetRaRiz200 = 11,
    WatchAds = 101,
    InviteFriends = 102,
    ChangeAvatar = 103,
    CollectCoin = 104,
    AppOpinion = 105,
};

// One assigned quest; its progress and collection live in the status record of its quest id.
class QuestsBase {
public:
    virtual ~QuestsBase() = default;

    int32_t _questsId = 0;
    int32_t QuestsIndex = 0;  // 0 for a section title
    Json Param;
    Json Rewards;
    ::QuestsType QuestsType = ::QuestsType::GameRewards;
    int32_t Index = 0;

    virtual QuestsUnlockType UnlockType() const;
    // A progress report: adds `Value` while the quest is not finished.
    virtual void SetQuestsValue(int32_t Value);
    virtual int32_t CompleteValue() const { return 0; }
    virtual std::string Content() const { return {}; }
    virtual std::shared_ptr<engine::Sprite> SetSprite() const { return nullptr; }
    virtual void OnClickPlay() {}
    // Starts the collection; `callback` plays the row's effect once the server has paid.
    virtual void OnClickCollect(std::function<void()> callback);

    QuestsStatusSingleData* QestsStatusSingleData() const;
    int32_t QuestsValue() const;
    // Writes the progress: capped at the target, flagged changed unless collected, saved and
    // announced; reaching the target lights the quests badge.
    void WriteQuestsValue(int32_t value);
    bool IsCollect() const;
    void SetIsCollect(bool value);
    bool IsFinish() const { return QuestsValue() >= CompleteValue(); }
    void Init(int32_t index, int32_t questsIndex, int32_t questsId, Json param, Json rewards, ::QuestsType type);
    // Adds 100 to the progress: a developer's shortcut, not the play button's.
    void OnClickTest() { WriteQuestsValue(QuestsValue() + 100); }

protected:
    int32_t ParamAt(int32_t index) const;
};
