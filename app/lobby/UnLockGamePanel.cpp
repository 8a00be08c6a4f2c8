/*
 * Offers the game that the player's new level unlocks. Init looks it up and either fills and shows
 * the panel or closes it at once. Play goes through GotoGame, which closes the panel before
 * opening the game. OnClose always passes through ClearFlag, so the pop-up flag is reset and the
 * end of the level-up announced however the panel ends.
 */
#include "app/lobby/UnLockGamePanel.h"

#include "app/GameCommonManager.h"
#include "app/lobby/LobbyPanelHooks.h"
#include "app/lobby/LobbyViewSupport.h"
#include "core/audio/CSAudio.h"
#include "core/extensions/StringExtension.h"
#include "data/CSSettingsV3.h"
#include "data/GameDatasManager.h"
#include "data/UserData.h"
#include "data/bundles/CommonSourceManager.h"
#include "data/models/CSGameConfig.h"
#include "data/models/LobbyData.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "ui/core/PanelManager.h"

using Common::Data::CSGameConfig;
using LobbyViewSupport::Msg;
using LobbyViewSupport::SetText;

namespace {

// The table status that keeps a game from being offered even when its unlock level matches.
constexpr int32_t ComingSoon = 3;

// Null when the table is not loaded; callers take that as no match or an empty name.
const Common::Settings::TablesV3::GameTableGameIdTableRow* GameRow(int32_t gameId) {
    if (!TableManager::ContainsTable("#game#gameId")) return nullptr;
    return CSSettingsV3::Game()->GameId()->Item(gameId);
}

}  // namespace

// The level must match exactly: at level 10 a game with unlock level 10 is offered, one with 8 is
// not. If two match, the earlier in OpenGameIdList wins.
int32_t UnLockGamePanel::GetUnLockGameType() {
    if (!GameDatasManager::Contains<Common::Data::UserData>()) return 0;
    const int32_t level = GameDatasManager::Get<Common::Data::UserData>().Level();
    for (int32_t gameId : CSGameConfig::OpenGameIdList) {
        const auto* row = GameRow(gameId);
        if (row && row->UnlockLevel == level && row->Status != ComingSoon) return gameId;
    }
    return 0;
}

engine::Coroutine UnLockGamePanel::Init(::PopType popType, engine::ObjectArray) {
    PopType = popType;
    Hide();
    _gameID = GetUnLockGameType();
    // Showing needs both the flag and a game. Otherwise the level-up is still reported as
    // complete, so that whatever waits for it can go on.
    if (!CSGameConfig::UnLockGamePopFlag() || _gameID == 0) {
        if (_gameID == 0) engine::Log::Info("UnLockGamePanel", "[UnLockGamePanel]:Don't need unlock game!");
        NotifyLevelUpComplete();
        OnClose();
        co_return;
    }
    Common::Audio::CSAudio::Play(Common::Audio::AudioID::UNLOCK_GAME);
    if (GameImg) {
        const GameSmallIconSetting* icons = CommonSourceManager::Instance()->GameSmallIcon.get();
        GameImg->SetSprite(icons ? icons->GetGameSmallIconSprite(_gameID) : nullptr);
    }
    SetText(NewGameUnLockText, Msg(841));
    SetText(NotNowBtnText, Msg(842));
    SetText(PlayNowBtnText, Msg(843));
    SetText(ShareText, Msg(844));
    if (ShareToggle) ShareToggle->gameObject()->SetActive(false);
    if (ShareText) ShareText->gameObject()->SetActive(false);
    Show();
}

void UnLockGamePanel::GotoGame(bool) {
    // Copied first so that nothing after OnClose reads a member of the closed panel.
    const int32_t gameId = _gameID;
    if (GameDatasManager::Contains<Common::Data::LobbyData>()) {
        auto& lobby = GameDatasManager::Get<Common::Data::LobbyData>();
        // The icon index is stored before OpenGame is called, so it is already in the lobby data
        // when the game is requested.
        lobby.SetUnlockGameDownloadIdx(lobby.GetGameIconIdxById(gameId));
    }
    OnClose();
    PanelManager::Instance().OpenGame(gameId);
}

void UnLockGamePanel::OnClose() {
    // Runs before the base close, so the flag is already false by the time the panel goes.
    ClearFlag();
    PanelBase::OnClose();
}

void UnLockGamePanel::ClearFlag() {
    CSGameConfig::SetUnLockGamePopFlag(false);
    NotifyLevelUpComplete();
}

void UnLockGamePanel::FbConnectCallback(bool status) {
    // A successful connection changes nothing here: the flag stays set and no completion is sent
    // until the panel closes.
    if (!status) ClearFlag();
}

void UnLockGamePanel::NotifyLevelUpComplete() {
    // An installed hook replaces the default; the unsuspend below runs only without one, under the
    // key LevelUpSuspendKey.
    if (const auto& notify = LobbyPanelHooks::Instance().notifyLevelUpComplete) {
        notify();
        return;
    }
    GameCommonManager::Instance()->OnLobbyUnSuspend(LevelUpSuspendKey);
}

UnLockGamePanel::ShareInfo UnLockGamePanel::GetShareInfo() const {
    const auto* row = GameRow(_gameID);
    // Without a table row the name is empty and the file name is just ".jpg".
    const std::string name = row ? row->Name : std::string();
    ShareInfo info;
    info.title = StringExtension::ExCombineString(Msg(908), name);
    info.description = StringExtension::ExCombineString(Msg(909), name);
    info.clickLink = StringExtension::ExCombineString(Msg(907), name);
    info.fileName = name + ".jpg";
    info.gameName = name;
    return info;
}

// OnClose is registered as this class's override, so a call by name clears the flag too.
ENGINE_TYPE(UnLockGamePanel, "UnLockGamePanel") {
    type.Base<PanelBase>()
        .Field("GameImg", &UnLockGamePanel::GameImg)
        .Field("ShareToggle", &UnLockGamePanel::ShareToggle)
        .Field("NewGameUnLockText", &UnLockGamePanel::NewGameUnLockText)
        .Field("NotNowBtnText", &UnLockGamePanel::NotNowBtnText)
        .Field("PlayNowBtnText", &UnLockGamePanel::PlayNowBtnText)
        .Field("ShareText", &UnLockGamePanel::ShareText)
        .Method("OnPlay", &UnLockGamePanel::OnPlay)
        .Method("OnClose", &UnLockGamePanel::OnClose);
}
