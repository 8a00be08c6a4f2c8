#include "app/BingoGameTempManager.h"
#include "app/lobby/BingoGameIcon.h"
#include "app/lobby/LobbyMain.h"
#include "app/tests/LobbyTestSupport.h"

#include <algorithm>
#include <regex>

namespace {

using Common::Event::EventTable::LobbyUpdate;
using Korvane::Slot::SlotGameToLobbyUpdate;
using lobbytest::LobbyFixture;

class LobbyStageTest : public LobbyFixture {};

// The icons bound by the game list, by the data index their name carries.
std::map<int32_t, BingoGameIcon*> BoundIcons(engine::GameObject* view) {
    std::map<int32_t, BingoGameIcon*> icons;
    ScrollRectV2_Resource* list = view->GetComponent<LobbyMain>()->ScrollRectGameObj.Get();
    engine::Transform* content = list->itemContainer();
    for (int32_t i = 0; i < content->childCount(); ++i) {
        engine::GameObject* cell = content->GetChild(i)->gameObject();
        int32_t index = -1;
        if (std::sscanf(cell->name().c_str(), "item [%d]", &index) == 1) icons[index] = cell->GetComponent<BingoGameIcon>();
    }
    return icons;
}

TEST_F(LobbyStageTest, WakingShowsTheMainViewWithAnIconPerOpenGameFromTheBooks) {
    LobbyController::LobbyMode = LobbyController::LobbyType::GAME;  // left over from an earlier stage
    engine::GameObject* view = Wake();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(LobbyController::LobbyMode, LobbyController::LobbyType::LOBBY);
    LobbyMain* main = view->GetComponent<LobbyMain>();
    const auto& ids = Common::Data::CSGameConfig::OpenGameIdList;
    ASSERT_EQ(ids.size(), 50u);
    EXPECT_EQ(main->ScrollRectGameObj->itemCount(), 50);
    EXPECT_FLOAT_EQ(main->AdvPlayTime(), 6);  // configuration row 1
    ASSERT_TRUE(RunUntil([&] { return !BoundIcons(view).empty(); }));
    for (const auto& [index, icon] : BoundIcons(view)) {
        SCOPED_TRACE(index);
        ASSERT_NE(icon, nullptr);
        ASSERT_TRUE(icon->Data());
        EXPECT_EQ(icon->Data()->GameId, ids[static_cast<size_t>(index)]);
    }
    EXPECT_EQ(BoundIcons(view).at(0)->Data()->LobbyGameType, LobbyGameType::BingoGame);
}

}  // namespace
