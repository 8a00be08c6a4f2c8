/*
 * Declares one class template for the quest kinds, so that kinds differ by a compile-time number
 * and share the state held in QuestsBase. MakeQuests picks the instance when the kind is known
 * only at run time.
 */
#pragma once

#include "lobby/social/QuestsBase.h"

#include <memory>

// The fifteen quest kinds, each named "Quests" and its kind number.
template <QuestsUnlockType Kind>
class QuestsOfKind : public QuestsBase {
public:
    // Splits the kinds by number: those below 101 belong to a game and carry its id as parameter
    // 0, which moves their target to parameter 1.
    static constexpr bool IsGameKind = static_cast<int32_t>(Kind) < 101;

    QuestsUnlockType UnlockType() const override { return Kind; }
    void SetQuestsValue(int32_t Value) override;
    // With parameters [3, 20] a game kind has the target 20; with [5] any other kind has the
    // target 5.
    int32_t CompleteValue() const override { return ParamAt(IsGameKind ? 1 : 0); }
    std::string Content() const override;
    std::shared_ptr<engine::Sprite> SetSprite() const override;
    void OnClickPlay() override;
};

using Quests1 = QuestsOfKind<QuestsUnlockType::GameWinCredit>;
using Quests2 = QuestsOfKind<QuestsUnlockType::GameSpendCredit>;
using Quests3 = QuestsOfKind<QuestsUnlockType::BingoTimes>;
using Quests4 = QuestsOfKind<QuestsUnlockType::GameWinCreditOnce>;
using Quests5 = QuestsOfKind<QuestsUnlockType::GameWinBetOnce>;
using Quests6 = QuestsOfKind<QuestsUnlockType::BuyExtraBallTimes>;
using Quests7 = QuestsOfKind<QuestsUnlockType::BonusGameWinCredit>;
using Quests8 = QuestsOfKind<QuestsUnlockType::SpinTimes>;
using Quests9 = QuestsOfKind<QuestsUnlockType::GetTaiChiCount>;
using Quests10 = QuestsOfKind<QuestsUnlockType::MaxBetSpinTimes>;
using Quests101 = QuestsOfKind<QuestsUnlockType::WatchAds>;
using Quests102 = QuestsOfKind<QuestsUnlockType::InviteFriends>;
using Quests103 = QuestsOfKind<QuestsUnlockType::ChangeAvatar>;
using Quests104 = QuestsOfKind<QuestsUnlockType::CollectCoin>;
using Quests105 = QuestsOfKind<QuestsUnlockType::AppOpinion>;

// A new quest of `kind`; throws std::invalid_argument for a kind without a class.
std::shared_ptr<QuestsBase> MakeQuests(int32_t kind);
