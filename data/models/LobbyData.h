#pragma once

#include "data/models/IGameDatas.h"
#include "data/models/MailData.h"
#include "engine/loop/Coroutine.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

enum class GameStatus : int32_t { Hot = 1, New = 2, ComingSoon = 3 };
enum class LobbyGameType : int32_t { None = 0, BingoGame = 1, SlotGame = 2 };

// A game of the lobby's game list, with the per-game loader of a slot or bingo game.
class GameIconSingleData {
public:
    GameIconSingleData(int32_t gameId, GameStatus gameStatus, ::LobbyGameType lobbyGameType, int32_t unLockLevel);
    int32_t GameId;
    ::GameStatus GameStatus;
    ::LobbyGameType LobbyGameType;
    int32_t UnLockLevel;
    std::shared_ptr<void> SingleLoader;  // the lobby shell's loader; null for other kinds
};

// A side advert of the lobby; its picture is loaded later by the lobby view.
class AdvIconSingleData {
public:
    AdvIconSingleData(int32_t advSideIndex, int32_t advClickId, int32_t adDisplayType)
        : AdvIndex(advSideIndex), AdvClickId(advClickId), AdDisplayType(adDisplayType) {}
    int32_t AdvIndex;
    int32_t AdvClickId;
    int32_t AdDisplayType;
    std::shared_ptr<void> AdvIcon;
};

namespace Common::Data {

class LobbyData : public IGameDatas {
public:
    using GameIconList = std::vector<std::shared_ptr<GameIconSingleData>>;
    using AdvIconDataList = std::vector<std::shared_ptr<AdvIconSingleData>>;

    MailData& MailAllDatas();
    std::optional<GameIconList> GameList;
    std::optional<AdvIconDataList> AdvIconList;
    int32_t UnlockGameDownloadIdx = 0;

    // Builds the game list once (kept across lobby entries) and the advert icons every time.
    engine::Coroutine InitLobbyData();
    // One entry per open game id; an id without a "#game#gameId" row is logged and left out.
    GameIconList SetGameIconData() const;
    AdvIconDataList SetAdvIconData() const;
    int32_t GetGameIconIdxById(int32_t gameId) const;
    void SetUnlockGameDownloadIdx(int32_t idx) { UnlockGameDownloadIdx = idx; }
    void ResetUnlockGameDownloadIdx() { UnlockGameDownloadIdx = 0; }

    void Clear() override;

private:
    std::unique_ptr<MailData> mailAllDatas_;
};

}  // namespace Common::Data
