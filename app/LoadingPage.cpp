#include "app/LoadingPage.h"

#include "engine/object/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

#include <algorithm>

void LoadingPage::SetLoadProgress(int32_t progress) {
    progress = std::min(progress, 100);
    const std::string text = std::to_string(progress);
    if (LoadProgress) LoadProgress->SetText(text);
    if (GameLoadProgress) GameLoadProgress->SetText(text);
    if (LoadProgressBar) LoadProgressBar->SetValue(progress / 100.0f);
    if (GameLoadProgressBar) GameLoadProgressBar->SetValue(progress / 100.0f);
    if (SlotGameLoadProgress) {
        const char* pad = progress <= 9 ? "00" : progress <= 99 ? "0" : "";
        SlotGameLoadProgress->SetText(pad + text);
    }
}

void LoadingPage::SetLoadingText(const std::string& content) {
    if (LoadTip) LoadTip->SetText(content);
}

void LoadingPage::SetLoadingBarStatus(LoadingBarStatus status) {
    if (status != LoadingBarStatus::Normal && status != LoadingBarStatus::Game) return;
    const bool game = status == LoadingBarStatus::Game;
    if (LoadingBar) LoadingBar->SetActive(!game);
    if (GameLoadingBar) GameLoadingBar->SetActive(game);
}

ENGINE_TYPE(LoadingPage, "LoadingPage") { type.Base<engine::Behaviour>(); }
