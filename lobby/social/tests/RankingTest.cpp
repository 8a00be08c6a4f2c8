/*
 * Checks the ranking board, with bet totals from the lobby server and pictures through the
 * fixture's scripted Facebook SDK. SetUp signs in to Facebook before a board is opened. Play then
 * adds a bet on the server, OpenBoard opens the board and waits for its rows, and Lines turns them
 * into strings to compare.
 */
#include "lobby/social/FBProfileLoader.h"
#include "lobby/social/SocialPanels.h"
#include "lobby/social/tests/SocialServerFixture.h"

namespace {

using Engine::Facebook::FacebookManager;
using RankActivity::FBProfileLoader;

class RankingTest : public socialtest::SocialServerFixture {
protected:
    void SetUp() override {
        SocialServerFixture::SetUp();
        SocialPanels::BindHooks();
        bool signedIn = false;
        // The answer comes through a callback that writes to a local variable, so SetUp waits for
        // it before going on.
        FacebookManager::ExLogin([&](bool success) { signedIn = success; });
        ASSERT_TRUE(RunUntil([&] { return signedIn; }));
    }
    // A bingo round the player played: the lobby's play record moves the credit and the bet total.
    void Play(int32_t bet) {
        const int64_t credit = ServerCredit();
        const nlohmann::json reply =
            Lobby("BingoService/UpdateBingoBetAmount", {{"seq", "seq-" + std::to_string(++rounds_)},
                                                        {"gameName", "Quenmoor"},
                                                        {"totalBet", bet},
                                                        {"bet", bet},
                                                        {"extraBalls", nlohmann::json::array()},
                                                        {"winCredit", 0},
                                                        {"beforeCredit", credit},
                                                        {"afterCredit", credit - bet}});
        ASSERT_EQ(Status(reply), LobbyStatus::Success) << reply.dump();
    }
    // Waits for rows and not just for the board, since the board object can exist before its list
    // has been filled.
    FBProfileLoader* OpenBoard() {
        FBProfileLoader::Open(canvasObject);
        FBProfileLoader* board = nullptr;
        RunUntil([&] {
            board = engine::Object::FindObjectOfType<FBProfileLoader>();
            return board && !board->rows().empty();
        });
        return board;
    }
    static std::vector<std::string> Lines(const FBProfileLoader& board) {
        std::vector<std::string> lines;
        for (const RankActivity::SingleUserHandler* row : board.rows()) {
            // "new" wins over "up", and "down" stands for a row with neither marker active, so it
            // does not prove that the player fell.
            const char* marker = row->New->activeSelf() ? "new" : row->Arrow_Up->activeSelf() ? "up" : "down";
            lines.push_back(row->Rank->text() + " " + row->Name->text() + " " + row->BetAmount->text() + " " + marker);
        }
        return lines;
    }
    int rounds_ = 0;
};

TEST_F(RankingTest, ThePlayerIsRankedByBetTotalFromPlayAndMovesUpFromTheRankLastShown) {
    // A total of 200 lies between Oona's 950,000 and Kasimir's 120, which gives rank 6.
    Play(200);
    FBProfileLoader* board = OpenBoard();
    ASSERT_TRUE(board);
    const std::string self =
        Lobby("LoginService/GetAccountDetailInfo", nlohmann::json::object())["nickName"].get<std::string>();
    EXPECT_EQ(Lines(*board),
              (std::vector<std::string>{"1 Marisol 9,800,000 down", "2 Teodor 7,450,000 down", "3 Ines 5,120,000 down",
                                        "4 Bram 2,300,000 down", "5 Oona 950,000 down", "6 " + self + " 200 new",
                                        "7 Kasimir 120 down"}));
    // Teodor shows his social-network picture, fetched by his public id with the player's own login.
    ASSERT_TRUE(RunUntil([&] { return board->rows()[1]->Photo->sprite() != nullptr; }));
    bool askedById = false;
    for (const auto& call : sdk_->CallsTo("API")) {
        askedById |= call.args[0] == "1000000000000102/picture?type=large";
        EXPECT_EQ(call.args[0].find("access_token"), std::string::npos);
    }
    EXPECT_TRUE(askedById);

    // The first board has to be gone before the next opens, or FindObjectOfType could return the
    // old one with its old rows.
    board->OnClickClose();
    engine::Engine::RunFrames(1);
    // 200 + 960,000 makes 960,200, just past Oona's 950,000. The player moves from 6, the rank
    // last shown, to 5 and is marked "up" instead of "new".
    Play(960'000);
    board = OpenBoard();
    ASSERT_TRUE(board);
    EXPECT_EQ(Lines(*board)[4], "5 " + self + " 960,200 up");
}

TEST_F(RankingTest, NoTokenShipsWithTheRanking) {
    const nlohmann::json reply = Lobby("RankService/GetRankList", nlohmann::json::object());
    ASSERT_EQ(Status(reply), LobbyStatus::Success);
    // The reply is checked by key for each user, while the data file is searched as raw text, so
    // the word anywhere in it fails the test.
    for (const auto& user : reply["rankList"]) EXPECT_FALSE(user.contains("token")) << user.dump();
    EXPECT_EQ(ContentText("devserver/ranking.json").find("token"), std::string::npos);
}

}  // namespace
