/*
 * Gives each quest kind its behaviour: how progress is counted, which text and icon the row shows,
 * and where its play button leads. MakeQuests turns a kind number into a QuestsOfKind object, and
 * the members then branch on Kind at compile time. Kinds below 101 read the game from parameter 0
 * and the target from parameter 1, while the others have their target at 0. Texts come from the
 * quests table, icons from the shared small-icon setting.
 */
#include "lobby/social/QuestsKinds.h"

#include "app/BingoTitleNames.h"
#include "app/lobby/LobbyPanelHooks.h"
#include "app/lobby/LobbyViewSupport.h"
#include "core/extensions/StringExtension.h"
#include "core/routine/CoroutineV2.h"
#include "data/CSSettingsV3.h"
#include "data/TableManager.h"
#include "data/bundles/CommonSourceManager.h"
#include "ui/core/PanelManager.h"

#include <stdexcept>

namespace {

// A quest names a bingo title as its game type does (the bingo layer's names); 0 is any game.
std::string GameName(int32_t game) { return game == 0 ? "Any Games" : BingoTitleNames::Of(game); }

// A missing table, content sheet or row gives an empty text, so a row can still be built without
// its wording.
std::string ContentRow(int32_t kind) {
    if (!TableManager::ContainsTable("#quests") || !CSSettingsV3::Quests()->Content()) return {};
    const auto* row = CSSettingsV3::Quests()->Content()->Item(kind);
    return row ? row->Msg : std::string();
}

// Starts the panel's routine and returns at once; the caller does not wait for the panel to
// appear.
void OpenPanel(PanelType type, engine::ObjectArray args) {
    CoroutineV2::StartCoroutine(
        PanelManager::Instance().AddObject(type, LobbyViewSupport::NowCanvas(), PopType::None, std::move(args)));
}

}  // namespace

template <QuestsUnlockType Kind>
void QuestsOfKind<Kind>::SetQuestsValue(int32_t Value) {
    // `Value` here is the size of one win, not a running total. With parameters [0, 3, 500] a win
    // of 620 raises the count by one, a win of 400 changes nothing, and the target is a count of
    // 3.
    if constexpr (Kind == QuestsUnlockType::GameWinCreditOnce) {
        // Counts the reports that reach the condition; a finished quest is written again.
        if (Value >= ParamAt(2)) WriteQuestsValue(QuestsValue() + 1);
    } else {
        QuestsBase::SetQuestsValue(Value);
    }
}

template <QuestsUnlockType Kind>
std::string QuestsOfKind<Kind>::Content() const {
    const std::string msg = ContentRow(static_cast<int32_t>(Kind));
    if constexpr (Kind == QuestsUnlockType::AppOpinion) {
        return msg;
    } else if constexpr (IsGameKind) {
        // The single-win kind shows its threshold, parameter 2, and not the number of times; the
        // other game kinds show their target, parameter 1. With [0, 3, 500] the value put into the
        // text is 500.
        const int32_t shown = Kind == QuestsUnlockType::GameWinCreditOnce ? 2 : 1;
        const std::string value =
            Param != nullptr && Param.IsArray() && shown < Param.Count() ? Param[shown].ToString() : "";
        return StringExtension::ExCombineString(msg, value, GameName(ParamAt(0)));
    } else {
        return StringExtension::ExCombineString(msg, CompleteValue());
    }
}

// Game ids start at 1 and the icons at 0, so game 3 takes icon 2. Game 0, an id past the end and
// the kinds without a game give null. A negative id becomes a huge size_t and so fails the size
// test too.
template <QuestsUnlockType Kind>
std::shared_ptr<engine::Sprite> QuestsOfKind<Kind>::SetSprite() const {
    if constexpr (IsGameKind) {
        const int32_t game = ParamAt(0);
        const GameSmallIconSetting* icons = CommonSourceManager::Instance()->GameSmallIcon.get();
        if (game != 0 && icons && static_cast<size_t>(game - 1) < icons->SourceIcon.size())
            return icons->SourceIcon[static_cast<size_t>(game - 1)];
    }
    return nullptr;
}

// A game quest opens its own game, and one for any game (0) opens game 11. Kinds with no branch
// here do nothing when clicked.
template <QuestsUnlockType Kind>
void QuestsOfKind<Kind>::OnClickPlay() {
    if constexpr (IsGameKind) {
        const int32_t game = ParamAt(0);
        PanelManager::Instance().OpenGame(game == 0 ? 11 : game);
    } else if constexpr (Kind == QuestsUnlockType::InviteFriends) {
        OpenPanel(PanelType::FriendPanel, {});
    } else if constexpr (Kind == QuestsUnlockType::ChangeAvatar) {
        engine::ObjectArray args;
        if (const auto& profile = LobbyPanelHooks::Instance().playerProfile) args.push_back(profile());
        OpenPanel(PanelType::ProfilePanel, std::move(args));
    }
}

// The member templates are defined in this file, so other files link only against the kinds
// instantiated here. A new kind needs a line here, an alias in the header and a case in
// MakeQuests.
template class QuestsOfKind<QuestsUnlockType::GameWinCredit>;
template class QuestsOfKind<QuestsUnlockType::GameSpendCredit>;
template class QuestsOfKind<QuestsUnlockType::BingoTimes>;
template class QuestsOfKind<QuestsUnlockType::GameWinCreditOnce>;
template class QuestsOfKind<QuestsUnlockType::GameWinBetOnce>;
template class QuestsOfKind<QuestsUnlockType::BuyExtraBallTimes>;
template class QuestsOfKind<QuestsUnlockType::BonusGameWinCredit>;
template class QuestsOfKind<QuestsUnlockType::SpinTimes>;
template class QuestsOfKind<QuestsUnlockType::GetTaiChiCount>;
template class QuestsOfKind<QuestsUnlockType::MaxBetSpinTimes>;
template class QuestsOfKind<QuestsUnlockType::WatchAds>;
template class QuestsOfKind<QuestsUnlockType::InviteFriends>;
template class QuestsOfKind<QuestsUnlockType::ChangeAvatar>;
template class QuestsOfKind<QuestsUnlockType::CollectCoin>;
template class QuestsOfKind<QuestsUnlockType::AppOpinion>;

std::shared_ptr<QuestsBase> MakeQuests(int32_t kind) {
    switch (static_cast<QuestsUnlockType>(kind)) {
        case QuestsUnlockType::GameWinCredit: return std::make_shared<Quests1>();
        case QuestsUnlockType::GameSpendCredit: return std::make_shared<Quests2>();
        case QuestsUnlockType::BingoTimes: return std::make_shared<Quests3>();
        case QuestsUnlockType::GameWinCreditOnce: return std::make_shared<Quests4>();
        case QuestsUnlockType::GameWinBetOnce: return std::make_shared<Quests5>();
        case QuestsUnlockType::BuyExtraBallTimes: return std::make_shared<Quests6>();
        case QuestsUnlockType::BonusGameWinCredit: return std::make_shared<Quests7>();
        case QuestsUnlockType::SpinTimes: return std::make_shared<Quests8>();
        case QuestsUnlockType::GetTaiChiCount: return std::make_shared<Quests9>();
        case QuestsUnlockType::MaxBetSpinTimes: return std::make_shared<Quests10>();
        case QuestsUnlockType::WatchAds: return std::make_shared<Quests101>();
        case QuestsUnlockType::InviteFriends: return std::make_shared<Quests102>();
        case QuestsUnlockType::ChangeAvatar: return std::make_shared<Quests103>();
        case QuestsUnlockType::CollectCoin: return std::make_shared<Quests104>();
        case QuestsUnlockType::AppOpinion: return std::make_shared<Quests105>();
        // While a fetched list is being built, GetQuestsList catches this and keeps the list it
        // had.
        default: throw std::invalid_argument("沒有此成就類型! 條件 id=" + std::to_string(kind));
    }
}
