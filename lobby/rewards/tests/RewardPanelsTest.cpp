#include "app/tests/LobbyLayoutChecks.h"
#include "app/tests/LobbyPanelTestSupport.h"
#include "data/models/GameModuleManager.h"

namespace {

// The panels' templates alone: no feature module holds a state to lay them out from.
class RewardPanelsTest : public lobbytest::LobbyPanelFixture {
protected:
    void SetUp() override {
        GameModuleManager::Reset();
        GameModuleManager::SetExTypes<>();
        LobbyPanelFixture::SetUp();
    }
};

TEST_F(RewardPanelsTest, EachRewardPanelOpensFromItsTemplateAndClosesWithItsButton) {
    const PanelType kinds[] = {PanelType::FbRewardsPanel,   PanelType::GameRewardRedeemImmediately,
                               PanelType::GameRewardsPanel, PanelType::LevelUpPanel,
                               PanelType::DailyBounsPanel,  PanelType::DailyBingoPanel};
    for (PanelType kind : kinds) lobbytest::ExpectPanelOpensFromItsTemplateAndCloses(kind, canvasObject);
}

}  // namespace
