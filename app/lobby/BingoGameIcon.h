#pragma once

#include "core/BaseEvent.h"
#include "data/models/LobbyData.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

class GameSingleLoaderBase;
namespace engine {
class Animator;
}

// One game of the lobby's game list (slot or bingo): art, status badge, button face, download
// indicator, and on a tap the first of: its advert, the unlock level, the download, the loading
// picture, or the game itself.
class BingoGameIcon : public engine::Behaviour {
public:
    using EventParam = Common::Event::EventParam;

    engine::Ref<engine::Image> GameImg;
    engine::Ref<engine::Image> GameStatusImg;
    // [0] Hot, [1] New, [2] Coming soon.
    std::vector<std::shared_ptr<engine::Sprite>> GameStatusSprite;
    engine::Ref<engine::Image> ButtonStatusImg;
    // [0] play, [1] locked, [2] download.
    std::vector<std::shared_ptr<engine::Sprite>> ButtonStatusSprite;
    engine::Ref<engine::GameObject> UnLockLevelText;
    engine::Ref<engine::GameObject> DownLoadObj;
    engine::Ref<engine::Text> DownLoadProgress;
    engine::Ref<engine::Image> DownLoadBar;
    engine::Ref<engine::GameObject> DownLoadBarHead;
    engine::Ref<engine::GameObject> GameIconContainer;

    BingoGameIcon() = default;
    BingoGameIcon(const BingoGameIcon& other);

    // An index outside the game list leaves the item empty and inactive to taps.
    void SetItem(int32_t index);
    void SetGameStatus(GameStatus status);
    void SetDownLoadBarHeadValue(float value);
    void OnCilckBingo();
    engine::Coroutine ShowUnLockLevel();
    void PreDownLoadGame();

    void OnWaiting(const EventParam& obj);
    void OnLoading(const EventParam& obj);
    void OnProgress(const EventParam& obj);
    void OnDownLoadComplete(const EventParam& obj);
    void DownLoadEvent(const EventParam& obj);

    // What a tap on an icon of the game does, the first that applies: the advert of a game coming
    // soon, the unlock level of a game above the player's level, nothing for a game not open, the
    // download of an uncached game, the game itself once its loading picture is held, else the
    // fetch of that picture. The console's open obeys the same rules.
    enum class TapAction { Advert, UnlockLevel, Nothing, Download, Open, FetchLoadingPicture };
    static TapAction ActionOf(const GameIconSingleData& data);
    // Whether a tap with `action` leads into the game, at once or after a fetch.
    static bool LeadsIntoGame(TapAction action) {
        return action == TapAction::Download || action == TapAction::Open || action == TapAction::FetchLoadingPicture;
    }
    // The notice a tap on a level-locked icon shows ("Unlocks at level 6").
    static std::string UnlockNotice(const GameIconSingleData& data);

    const std::shared_ptr<GameIconSingleData>& Data() const { return _data; }
    // What the console shows of an icon for the game: its name, id and face ("Quenmoor (5): play"),
    // a level lock with its level ("Fennick (9): locked until level 6").
    static std::string Title(const GameIconSingleData& data, size_t face);
    // The face an icon of the game shows: locked, play once its bundle is cached, else download.
    static size_t FaceOf(const GameIconSingleData& data);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    GameSingleLoaderBase* Loader() const;
    bool IsCache() const;
    bool IsLevelLock() const;
    bool IsMine(const EventParam& obj) const;
    void ShowNotice(const std::string& text);
    void SetButtonFace(size_t face);
    engine::Animator* ArtAnimator() const;
    template <class F>
    void forEachRegistration(F&& apply);

    std::shared_ptr<GameIconSingleData> _data;
};
