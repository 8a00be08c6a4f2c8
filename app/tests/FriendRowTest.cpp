/*
 * Binds a friend row to entries of a shared friend list and checks what it shows and sends. A
 * local HTTP server supplies the photo and the profile reply, and a hook records which profile
 * would open. Replies are written back into the list's entries, so the tests look both at the
 * row's widgets and at the entry behind them. Routes are added before Start, which starts the
 * server, fills the list and creates the row.
 */
#include "app/lobby/InstallFriendItem.h"
#include "app/tests/LobbyPanelTestSupport.h"

namespace {

class FriendRowTest : public lobbytest::LobbyPanelFixture {
protected:
    void SetUp() override {
        LobbyPanelFixture::SetUp();
        TableManager::AddTable(R"({"ClassName": "#string", "Rows": [{"Id": 1204, "Eng": "No network"}]})", false);
        server_.Get("/photo/bo", [this](const httplib::Request&, httplib::Response& res) {
            // Runs on the server's thread while the test reads the count, hence the atomic. The
            // body is no real image, yet the entry still has to end up with a texture.
            ++photoGets_;
            res.set_content("not really a picture", "image/png");
        });
        friends_ = std::make_shared<Common::Data::FriendData>();
        GameDatasManager::Register(friends_);
        known_ = std::make_shared<engine::Texture2D>(8, 8);
        LobbyPanelHooks::Instance().friendProfile = [this](const FriendSingleData& entry) {
            // Recording the level at this moment shows whether the reply had been applied before
            // the profile opened.
            profiles_.push_back(entry.Name + " " + std::to_string(entry.Level));
            return engine::Any(entry.Id);
        };
    }
    void Start() {
        StartServer();
        FriendSingleData bo;
        bo.Name = "Bo";
        bo.Id = "fb-1";
        bo.Level = 3;
        bo.PhotoUrl = Config::LobbyServerPath() + "photo/bo";
        FriendSingleData cy;
        cy.Name = "Cy";
        cy.Id = "fb-2";
        cy.FriendPhoto = known_;
        // The list stores copies, so later changes show in Bo() and not in the local bo. Cy comes
        // with a photo and no address, Bo the other way round.
        friends_->FBInstallFriendList = std::vector<FriendSingleData>{bo, cy};
        auto prefab = ResourcePrefabs::Load("prefabs/LobbyPanels/InstallFriendItem");
        ASSERT_TRUE(prefab);
        row_ = engine::Object::Instantiate(*prefab, root())->GetComponent<InstallFriendItem>();
        row_->DefaultPhoto = std::make_shared<engine::Texture2D>(2, 2);
    }
    FriendSingleData& Bo() { return (*friends_->FBInstallFriendList)[0]; }

    std::shared_ptr<Common::Data::FriendData> friends_;
    std::shared_ptr<engine::Texture2D> known_;
    InstallFriendItem* row_ = nullptr;
    std::atomic<int> photoGets_{0};
    std::vector<std::string> profiles_;
};

TEST_F(FriendRowTest, ARowShowsAKnownPhotoAtOnceAndPicksUpADownloadOnTheNextFrame) {
    Start();
    row_->SetItemIndex(1);
    EXPECT_EQ(row_->FriendName->text(), "Cy");
    EXPECT_EQ(row_->FriendPhoto->texture(), known_);

    row_->SetItemIndex(0);
    EXPECT_EQ(row_->FriendName->text(), "Bo");
    EXPECT_EQ(row_->FriendPhoto->texture(), row_->DefaultPhoto);
    row_->SetItemIndex(0);  // bound again before the photo came: a second download
    // A count of two shows that binding the row again starts its own request instead of joining
    // the first.
    ASSERT_TRUE(RunUntil([this] { return Bo().FriendPhoto != nullptr && photoGets_ == 2; }));
    // Whichever download lands last holds the entry; the row follows it by the next frame.
    std::shared_ptr<engine::Texture2D> last;
    int steady = 0;
    ASSERT_TRUE(RunUntil([&] {
        // Counts polls in a row that see the same texture and drops to 0 on a change. Twenty
        // steady polls mean that the second download has had time to replace the first one's
        // result.
        steady = Bo().FriendPhoto == last ? steady + 1 : 0;
        last = Bo().FriendPhoto;
        return steady >= 20 && row_->FriendPhoto->texture() == last;
    }));

    row_->SetItemIndex(7);  // outside the list: nothing bound, nothing fetched
    EXPECT_EQ(row_->Data(), nullptr);
}

TEST_F(FriendRowTest, ATapFillsTheEntryFromItsReplyAndOpensTheProfile) {
    // The money value exceeds the 32-bit limit of 2147483647, so a narrower field would fail the
    // comparison below.
    Route("/FriendService/GetFriendUserInfo",
          R"({"retstatus": {"statuscode": 1000}, "lv": 12, "money": 3400000000, "avatarID": 4})");
    Start();
    row_->SetItemIndex(0);
    row_->OnClickProfile();
    ASSERT_TRUE(RunUntil([this] { return !profiles_.empty(); }));
    EXPECT_EQ(profiles_, std::vector<std::string>{"Bo 12"});
    EXPECT_EQ(Bo().Money, 3400000000LL);
    EXPECT_EQ(Bo().AvatarId, 4);
    const std::vector<std::string> bodies = Bodies();
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0], R"(/FriendService/GetFriendUserInfo {"fbAccount":"fb-1"})");
}

TEST_F(FriendRowTest, ARefusedProfileEndsInTheCommonErrorAndTheEntryKeepsItsValues) {
    Route("/FriendService/GetFriendUserInfo", R"({"retstatus": {"statuscode": 1702}})");
    Start();
    row_->SetItemIndex(0);
    row_->OnClickProfile();
    // The refusal's status code appears in the dialog, and neither the level nor the profile hook
    // is touched.
    EXPECT_EQ(DialogText(), "S13\n(1702)");
    EXPECT_EQ(Bo().Level, 3);
    EXPECT_TRUE(profiles_.empty());
}

TEST_F(FriendRowTest, ATapWhileOfflineOnlySaysSo) {
    // The route exists so that a request sent by mistake would be answered and recorded in
    // Bodies().
    Route("/FriendService/GetFriendUserInfo", R"({"retstatus": {"statuscode": 1000}})");
    Start();
    row_->SetItemIndex(1);
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    row_->OnClickProfile();
    EXPECT_EQ(DialogText(), "No network");
    // Gives a stray request ten frames to go out before the record is checked.
    engine::Engine::RunFrames(10);
    EXPECT_TRUE(Bodies().empty());
}

}  // namespace
