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

// Each closes with its button, but the level-up panel, which has none: its reward is the way on.
TEST_F(RewardPanelsTest, EachRewardPanelOpensFromItsTemplateAndClosesWithItsButton) {
    const struct {
        PanelType kind;
        bool hasClose;
    } kinds[] = {{PanelType::FbRewardsPanel, true},   {PanelType::GameRewardRedeemImmediately, true},
                 {PanelType::GameRewardsPanel, true}, {PanelType::LevelUpPanel, false},
                 {PanelType::DailyBounsPanel, true},  {PanelType::DailyBingoPanel, true}};
    for (const auto& row : kinds)
        lobbytest::ExpectPanelOpensFromItsTemplateAndCloses(row.kind, canvasObject, row.hasClose);
}

}  // namespace
