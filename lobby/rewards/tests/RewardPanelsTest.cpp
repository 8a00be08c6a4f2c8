#include "app/tests/LobbyLayoutChecks.h"
#include "app/tests/LobbyPanelTestSupport.h"

namespace {

class RewardPanelsTest : public lobbytest::LobbyPanelFixture {};

TEST_F(RewardPanelsTest, EachRewardPanelOpensFromItsTemplateAndClosesWithItsButton) {
    const PanelType kinds[] = {PanelType::FbRewardsPanel,  PanelType::GameRewardRedeemImmediately,
                               PanelType::GameRewardsPanel, PanelType::LevelUpPanel,
                               PanelType::DailyBounsPanel, PanelType::DailyBingoPanel,
                               PanelType::TimeRewardsPanel};
    for (PanelType kind : kinds) lobbytest::ExpectPanelOpensFromItsTemplateAndCloses(kind, canvasObject);
}

}  // namespace
