#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <string>

// The full-screen loading page of the app root: a normal bar and a game bar with their numbers.
class LoadingPage : public engine::Behaviour {
public:
    enum class LoadingTipsType { Loading = 0, LoadingTip = 1, GameLoading = 2 };
    enum class LoadingBarStatus { Normal = 0, Game = 1 };

    LoadingPage() = default;
    LoadingPage(const LoadingPage& other) : Behaviour(other) {}

    engine::Ref<engine::Slider> LoadProgressBar;
    engine::Ref<engine::Text> LoadProgress;
    engine::Ref<engine::GameObject> LoadingBar;
    engine::Ref<engine::Text> LoadTip;
    engine::Ref<engine::Slider> GameLoadProgressBar;
    engine::Ref<engine::Text> GameLoadProgress;
    engine::Ref<engine::Text> SlotGameLoadProgress;
    engine::Ref<engine::GameObject> GameLoadingBar;
    engine::Ref<engine::GameObject> GameLoadingContainer;
    LoadingTipsType NowLoadingTipsType = LoadingTipsType::Loading;

    // Values above 100 show as 100; the slot label always shows three digits.
    void SetLoadProgress(int32_t progress);
    void SetLoadingText(const std::string& content);
    void SetLoadingBarStatus(LoadingBarStatus status);
};
