/*
 * Turns the player's counted bets into a percentage through GameRewardsManager and writes it to
 * whichever slider and text the caller hands in. Both readers check that UserData is registered
 * before fetching it, so a bar drawn early is simply empty and not full. No state is kept between
 * calls.
 */
#include "lobby/rewards/GameRewardsBar.h"

#include "app/lobby/LobbyViewSupport.h"
#include "core/routine/CoroutineV2.h"
#include "data/GameDatasManager.h"
#include "data/UserData.h"
#include "data/models/CSGameConfig.h"
#include "engine/tween/Tweens.h"
#include "lobby/rewards/GameRewardsManager.h"
#include "ui/core/PanelManager.h"

using Common::Data::CSGameConfig;
using Common::Data::UserData;
using Lobby::GameReward::GameRewardsManager;

namespace GameRewardsBar {

float PlayerPercentage() {
    const int32_t value =
        GameDatasManager::Contains<UserData>() ? GameDatasManager::Get<UserData>().GameRewardsValue() : 0;
    return GameRewardsManager::Percentage(value, CSGameConfig::TotalBetMax);
}

bool PlayerBarFull() {
    return GameDatasManager::Contains<UserData>() && GameDatasManager::Get<UserData>().IsGameRewardsFinish();
}

void ShowFill(const engine::Ref<engine::Slider>& bar, const engine::Ref<engine::Text>& text, float percentage,
              float seconds) {
    if (bar && seconds <= 0) {
        // The slider takes a fraction where the text takes percent: 50 becomes 0.5.
        bar->SetValue(percentage / 100.0f);
    } else if (bar) {
        // Both lambdas hold their own reference and test it at each step, since the bar can be
        // destroyed before the tween ends.
        engine::Tweens::To([bar] { return bar ? bar->value() : 0.0f; },
                           [bar](const float& value) {
                               if (bar) bar->SetValue(value);
                           },
                           percentage / 100.0f, seconds);
    }
    if (text) text->SetText(GameRewardsManager::PercentageText(percentage));
}

void OpenPanel(PanelType type) {
    CoroutineV2::StartCoroutine(
        PanelManager::Instance().AddObject(type, LobbyViewSupport::NowCanvas(), PopType::None, engine::ObjectArray{}));
}

}  // namespace GameRewardsBar
