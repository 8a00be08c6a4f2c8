#pragma once

#include "data/models/LobbyData.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Molvek::Timer::Core {
class ITimer;
}

// The full-screen loading page of the app root: a normal bar and a game bar with their numbers.
class LoadingPage : public engine::Behaviour {
public:
    enum class LoadingTipsType { Loading = 0, LoadingTip = 1, GameLoading = 2 };
    enum class LoadingBarStatus { Normal = 0, Game = 1 };

    LoadingPage() = default;
    // A copy keeps the scene references of its template, not its tip timer.
    LoadingPage(const LoadingPage& other)
        : Behaviour(other),
          LoadProgressBar(other.LoadProgressBar),
          LoadProgress(other.LoadProgress),
          LoadingBar(other.LoadingBar),
          LoadTip(other.LoadTip),
          GameLoadProgressBar(other.GameLoadProgressBar),
          GameLoadProgress(other.GameLoadProgress),
          SlotGameLoadProgress(other.SlotGameLoadProgress),
          GameLoadingBar(other.GameLoadingBar),
          GameLoadTip(other.GameLoadTip),
          GameLoadingContainer(other.GameLoadingContainer),
          GameLoadingPage(other.GameLoadingPage),
          LoadingIcon(other.LoadingIcon),
          NowLoadingTipsType(other.NowLoadingTipsType) {}

    engine::Ref<engine::Slider> LoadProgressBar;
    engine::Ref<engine::Text> LoadProgress;
    engine::Ref<engine::GameObject> LoadingBar;
    engine::Ref<engine::Text> LoadTip;
    engine::Ref<engine::Slider> GameLoadProgressBar;
    engine::Ref<engine::Text> GameLoadProgress;
    engine::Ref<engine::Text> SlotGameLoadProgress;
    engine::Ref<engine::GameObject> GameLoadingBar;
    engine::Ref<engine::Text> GameLoadTip;
    engine::Ref<engine::GameObject> GameLoadingContainer;
    // The game's loading art, and the kind marks: element 0 for bingo, 1 for slot games.
    engine::Ref<engine::Image> GameLoadingPage;
    std::vector<engine::Ref<engine::GameObject>> LoadingIcon;
    LoadingTipsType NowLoadingTipsType = LoadingTipsType::Loading;

    // Values above 100 show as 100; the slot label always shows three digits.
    void SetLoadProgress(int32_t progress);
    void SetLoadingText(const std::string& content);
    void SetLoadingBarStatus(LoadingBarStatus status);
    // Shows the game's loading art and the mark of its kind.
    void SetGameLoadingPage(int32_t GameId);
    // The loading art of the last entry of the lobby's game list with that id; none without one.
    static std::shared_ptr<engine::Sprite> GetGameLoading(int32_t gameId);
    void SwitchLoadingIcon(::LobbyGameType kind);

    // New random tips now, and again every 5 seconds until ClearTimer.
    void ShowLoadingTip(float time);
    void StartRandomTip();
    void ClearTimer();
    // A random row, never row 0, of the tips book's "Loading" or "Game" table, in the current
    // language; empty for other types and before the book is in.
    static std::string GetRandomTipStr(const std::string& type);
    // A tap shows new tips at once, unless the page shows a fixed text.
    void OnClick();

protected:
    void OnDestroy() override { ClearTimer(); }

private:
    std::shared_ptr<Molvek::Timer::Core::ITimer> _timer;
};
