/*
 * Drives the lobby's top and bottom bar, instantiated from its shipped prefab, against small
 * tables and a registered user. Changes to the user's data reach the bar as notices, and the tests
 * read the resulting texts, active flags and sprites. Recording widgets take the places of the
 * three reward views, so the order in which the bar calls them can be checked. Several tests
 * advance engine time by chosen amounts, as the credit count-up and the tip depend on it.
 */
#include "app/lobby/UpDownBar.h"

#include "app/lobby/LobbyPanelHooks.h"
#include "core/EventManager.h"
#include "core/timer/TimerEx.h"
#include "data/CSSettingsV3.h"
#include "data/GameDatasManager.h"
#include "data/UserData.h"
#include "data/bundles/CommonSourceManager.h"
#include "data/models/AdvData.h"
#include "data/models/CSGameConfig.h"
#include "data/models/LoginData.h"
#include "engine/loop/Engine.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tests/TestFolders.h"
#include "engine/tests/UiTestSupport.h"
#include "engine/tween/Tweens.h"
#include "ui/core/GlobalInputManager.h"
#include "ui/core/ResourcePrefabs.h"

#include <gtest/gtest.h>

namespace {

using Common::Data::UserData;
using Common::Event::EventManager;

// A reward widget that records what the bar asks of it; its Init takes `initFrames` frames.
class RecordingWidget : public LobbyBarWidget {
public:
    // Declaring the copy constructor below suppresses the implicit default constructor, so it has
    // to be declared as well.
    RecordingWidget() = default;
    RecordingWidget(const RecordingWidget& other) = default;

    // Logs at the start and again after initFrames yields. With 0 it never yields, so both entries
    // are written in one step.
    engine::Coroutine Init() override {
        log->push_back(name + " init");
        for (int i = 0; i < initFrames; ++i) co_yield nullptr;
        log->push_back(name + " ready");
    }
    void BackToLobbyUpdate() override { log->push_back(name + " back"); }
    void OnOpenGame() override { log->push_back(name + " game"); }

    // Not owned. It points at the fixture's log and must be set before the bar calls the widget,
    // since every method writes through it.
    std::vector<std::string>* log = nullptr;
    std::string name;
    int initFrames = 0;
};

class LobbyBarsTest : public enginetest::UiFixture {
protected:
    // Tables, level cap, user and icons are all in place before the prefab is instantiated,
    // because the bar fills its texts from them while it initialises.
    void SetUp() override {
        UiFixture::SetUp();
        ASSERT_TRUE(engine::PlayerPrefs::Open(engine::testing::FreshFolder("lobby-bars") / "prefs.sqlite"));
        CSSettingsV3::Reset();
        EventManager::ExInitialize();
        // Level 2 needs 150 experience and level 3 needs 400. The bonuses sit on the row of the
        // level they belong to, so a user at level 1 is shown the 300 and 40 of row 2. Of that
        // row's two AdsBouns entries, the first is the one displayed.
        TableManager::AddTable(R"({"ClassName": "#level", "Rows": [
            {"Id": 1, "Exp": 0}, {"Id": 2, "Exp": 150, "TreasureBonus": [[2, 0, 300]], "AdsBouns": [[2, 0, 40], [1, 0, 9]]},
            {"Id": 3, "Exp": 400, "TreasureBonus": [[2, 0, 500]], "AdsBouns": [[2, 0, 60]]}]})",
                               false);
        TableManager::AddTable(R"({"ClassName": "#string", "Rows": [
            {"Id": 52, "Eng": "Inbox"}, {"Id": 53, "Eng": "Friends"}, {"Id": 64, "Eng": "Wheel"},
            {"Id": 855, "Eng": "Next level"}, {"Id": 856, "Eng": "Exp"}, {"Id": 857, "Eng": "Treasure"},
            {"Id": 858, "Eng": "Ads"}, {"Id": 859, "Eng": "Top level {1}"}, {"Id": 860, "Eng": "+{1}"},
            {"Id": 861, "Eng": "MAX"}]})",
                               false);
        // The value 5 turns up as the number of seconds after which the level tip closes.
        TableManager::AddTable(R"({"ClassName": "#config", "Rows": [{"Id": 2, "Value": "5"}]})", false);
        // Equal to the last row of the level table, so reaching level 3 means reaching the cap.
        Common::Data::CSGameConfig::LimitMaxLevel = 3;
        user_ = std::make_shared<UserData>();
        GameDatasManager::Register(user_);
        GameDatasManager::Register(std::make_shared<Common::Data::LoginData>());
        user_->NickName = "Ana";
        user_->Credit = 5000;
        auto icons = std::make_unique<AvatarIconSetting>(2);
        // Three icons make 0, 1 and 2 the avatar ids that have a picture of their own.
        for (int i = 0; i < 3; ++i) icons->SourceIcon.push_back(std::make_shared<engine::Sprite>());
        CommonSourceManager::Instance()->AvatarIcon = std::move(icons);

        auto prefab = ResourcePrefabs::Load("prefabs/LobbyPanels/UpDownBar");
        ASSERT_TRUE(prefab);
        bar_ = engine::Object::Instantiate(*prefab, root())->GetComponent<UpDownBar>();
        ASSERT_TRUE(bar_);
        // The frame counts differ on purpose. With 3 for "up" and 1 for "down", views started
        // together finish in the opposite order to their lengths, which the log can tell apart
        // from views run one after the other.
        for (auto [slot, name, frames] : {std::tuple{&bar_->UpBigWheelView, "up", 3},
                                          {&bar_->DownBigWheelView, "down", 1},
                                          {&bar_->RewardAds, "ads", 0}}) {
            auto* widget = bar_->gameObject()->AddComponent<RecordingWidget>();
            widget->log = &log_;
            widget->name = name;
            widget->initFrames = frames;
            *slot = widget;
        }
        bar_->StartCoroutine(bar_->Init());
        // Five frames cover the longest widget, which takes three, and the plain one that starts
        // after it.
        engine::Engine::RunFrames(5);
    }
    // Tweens are killed first, so that no count-up still running writes to a text that the base
    // class is about to tear down. The managers and the level cap are shared by the whole process
    // and are cleared by hand.
    void TearDown() override {
        engine::Tweens::KillAll();
        UiFixture::TearDown();
        CommonSourceManager::Instance()->AvatarIcon.reset();
        LobbyPanelHooks::Instance() = {};
        GameDatasManager::Reset();
        CSSettingsV3::Reset();
        EventManager::ExInitialize();
        Common::Data::CSGameConfig::LimitMaxLevel = 0;
        engine::PlayerPrefs::Close();
    }

    std::string Credit() const { return bar_->UserCoinObj->UserMoney->text(); }
    // Removes the thousands separators first, because std::stoll stops at the first character that
    // is not a digit: "5,300" would otherwise read as 5.
    int64_t Shown() const {
        std::string digits = Credit();
        std::erase(digits, ',');
        return std::stoll(digits);
    }
    UserInfoObj& Info() const { return *bar_->UserInfoObj; }

    std::shared_ptr<UserData> user_;
    UpDownBar* bar_ = nullptr;
    std::vector<std::string> log_;
};

// "down" is ready after one frame and "up" after three, and "ads" starts only after both.
// ShopStates[0] is the ordinary shop button and ShopStates[1] the one shown while there is a deal.
TEST_F(LobbyBarsTest, InitWaitsForTheViewsThenShowsTheLobbyMode) {
    // The parallel views start together and the plain ones only once those are ready.
    EXPECT_EQ(log_,
              (std::vector<std::string>{"down init", "up init", "down ready", "up ready", "ads init", "ads ready"}));
    EXPECT_EQ(bar_->InboxText->text(), "Inbox");
    EXPECT_EQ(bar_->WheelIconText->text(), "Wheel");
    EXPECT_EQ(bar_->StoreInfoText->text(), "");  // a row the book lacks
    EXPECT_TRUE(bar_->ProfileIcon->activeSelf());
    EXPECT_FALSE(bar_->Homebutton->activeSelf());
    EXPECT_TRUE(bar_->DownBar->activeSelf());
    EXPECT_TRUE(bar_->ShopStates[0]->activeSelf());
    EXPECT_FALSE(bar_->ShopStates[1]->activeSelf());
    EXPECT_FALSE(bar_->MailNewIcon->activeSelf());
    EXPECT_EQ(Info().TextNickName->text(), "Ana");
    EXPECT_EQ(Info().tipCloseTime(), 5);
    EXPECT_EQ(Credit(), "5,000");
}

TEST_F(LobbyBarsTest, EnteringAGameSwapsInTheHomeButtonAndComingBackRestoresTheLobby) {
    log_.clear();
    bar_->OnEnterGame();
    EXPECT_TRUE(bar_->Homebutton->activeSelf());
    EXPECT_FALSE(bar_->ProfileIcon->activeSelf());
    EXPECT_FALSE(bar_->DownBar->activeSelf());
    bar_->SetBingoSN("SN-17");
    EXPECT_TRUE(bar_->BingoSNText->gameObject()->activeSelf());
    EXPECT_EQ(bar_->BingoSNText->text(), "SN-17");

    // Written straight to the field, so nothing is dispatched and the bar still shows 5,000.
    // Coming back has to read the credit again to reach 7,300.
    user_->Credit = 7300;  // won in the game without a notice
    engine::CoroutineHandle back = bar_->StartCoroutine(bar_->OnBackToLobby());
    EXPECT_FALSE(back.IsRunning());  // done in one step
    EXPECT_FALSE(bar_->Homebutton->activeSelf());
    EXPECT_TRUE(bar_->ProfileIcon->activeSelf());
    EXPECT_TRUE(bar_->DownBar->activeSelf());
    EXPECT_FALSE(bar_->BingoSNText->gameObject()->activeSelf());
    EXPECT_EQ(bar_->BingoSNText->text(), "");
    EXPECT_EQ(Credit(), "7,300");
    // Entering the game reaches only the two wheel views, while coming back reaches all three,
    // with the ads view first.
    EXPECT_EQ(log_, (std::vector<std::string>{"up game", "down game", "ads back", "up back", "down back"}));
}

TEST_F(LobbyBarsTest, AGainCountsUpOverEightTenthsOfASecondAndASpendJumps) {
    user_->AddMoney(1000);
    // Half of the 0.8 seconds, so the text must lie strictly between the old and the new credit.
    // The further 0.5 seconds make 0.9 in all, which is past the end.
    engine::Engine::RunFor(0.4f);
    const std::string midway = Credit();
    EXPECT_NE(midway, "5,000");
    EXPECT_NE(midway, "6,000");
    engine::Engine::RunFor(0.5f);
    EXPECT_EQ(Credit(), "6,000");

    user_->AddMoney(-1000);
    // Read without running a frame: a spend must show immediately.
    EXPECT_EQ(Credit(), "5,000");

    // A second gain replaces the first count-up and starts from its own start value.
    user_->AddMoney(100);
    engine::Engine::RunFor(0.2f);
    // The credit was 5,100 after the first gain, so this count-up runs from 5,100 to 5,300. After
    // one frame the figure has to be in that range, even though the first count-up had not yet
    // reached 5,100.
    user_->AddMoney(200);
    engine::Engine::RunFrames(1);
    EXPECT_GE(Shown(), 5100);
    EXPECT_LT(Shown(), 5300);
    engine::Engine::RunFor(1.0f);
    EXPECT_EQ(Credit(), "5,300");

    // An absolute set shows at once; the running count-up then ends on the credit of that moment.
    user_->AddMoney(700);
    engine::Engine::RunFor(0.2f);
    // The label shows 42 at once, but the count-up from 5,300 to 6,000 is still running. Its next
    // frame writes a figure above 5,300 again, and only its end reads the credit anew and settles
    // on 42.
    user_->SetMoneyAbsolute(42, true);
    EXPECT_EQ(Credit(), "42");
    engine::Engine::RunFrames(1);
    EXPECT_GT(Shown(), 5300);
    engine::Engine::RunFor(1.0f);
    EXPECT_EQ(Credit(), "42");
}

TEST_F(LobbyBarsTest, TheLevelAndExperienceFollowTheirNoticesUpToTheCap) {
    struct Case {
        int64_t exp;
        const char* percent;
    };
    // Level 1 needs 150 experience: 149 gives 99%, 150 gives 100%, and 300 is capped at 100%
    // rather than shown as 200%.
    for (const Case& c : {Case{149, "99%"}, Case{150, "100%"}, Case{300, "100%"}, Case{0, "0%"}}) {
        user_->SetExp(c.exp, false);
        EXPECT_EQ(Info().ExpPrecent->text(), c.percent) << c.exp;
    }
    user_->SetExp(75, false);
    // The percentage text was right at once, but the bar is given time to move before it is read.
    // It ends at 75 / 150 = 0.5, and the tip then asks for the remaining 150 - 75 = 75.
    engine::Engine::RunFor(0.6f);
    EXPECT_FLOAT_EQ(Info().ExpBar->value(), 0.5f);
    EXPECT_EQ(Info().LevelTxt->text(), "1");
    Info().OnClickTip();  // the tip reads the experience still needed when it opens
    EXPECT_EQ(Info().ValueTexts[0]->text(), "+75");
    EXPECT_EQ(Info().ValueTexts[1]->text(), "+300");
    EXPECT_EQ(Info().ValueTexts[2]->text(), "+40");

    // The tip is still open and follows the notice: the treasure bonus now comes from row 3, the
    // next level, and reads 500.
    user_->SetLevel(2);
    EXPECT_EQ(Info().LevelTxt->text(), "2");
    EXPECT_EQ(Info().ValueTexts[1]->text(), "+500");
    EXPECT_TRUE(Info().ExpBarObj->activeSelf());

    // At the cap there is no next level, so the bar gives way to the MAX text and the bonuses come
    // from row 3 itself. "+MAX" is row 861 placed into the "+{1}" of row 860.
    user_->SetLevel(3);
    EXPECT_FALSE(Info().ExpBarObj->activeSelf());
    EXPECT_TRUE(Info().MaxText->activeSelf());
    EXPECT_EQ(Info().MaxText->GetComponentInChildren<engine::Text>(true)->text(), "MAX");
    EXPECT_EQ(Info().TitleTexts[0]->text(), "Top level 3");
    EXPECT_EQ(Info().ValueTexts[0]->text(), "+MAX");
    EXPECT_EQ(Info().ValueTexts[2]->text(), "+60");
    EXPECT_EQ(Info().TitleTexts[3]->text(), "Ads");
}

TEST_F(LobbyBarsTest, TheTipClosesOnASecondTapAfterItsSecondsOrOnAnyTouch) {
    Info().OnClickTip();
    EXPECT_TRUE(Info().IsTipShown());
    Info().OnClickTip();
    EXPECT_FALSE(Info().IsTipShown());

    Info().OnClickTip();
    // The tip closes after 5 seconds: at 4.5 it is still open, and at 5.5 it is gone.
    engine::Engine::RunFor(4.5f);
    EXPECT_TRUE(Info().IsTipShown());
    engine::Engine::RunFor(1.0f);
    EXPECT_FALSE(Info().IsTipShown());

    Info().OnClickTip();
    GlobalInputManager::OnWorldMouseDown.Raise(engine::Vector3{});
    EXPECT_FALSE(Info().IsTipShown());
}

TEST_F(LobbyBarsTest, AnAvatarOutsideTheSetOrASocialPictureWithoutSocialLoginShowsIconOne) {
    const auto& icons = CommonSourceManager::Instance()->AvatarIcon->SourceIcon;
    // Ids 0 and 2 show their own icon. 99 and 7 have none among the three and fall back to index
    // 1.
    for (auto [id, shown] : {std::pair{2, 2}, {99, 1}, {7, 1}, {0, 0}}) {
        user_->SetAvatarId(id);
        EXPECT_EQ(Info().HeadImage->sprite(), icons[static_cast<size_t>(shown)]) << id;
    }
}

// The quests button's handler opens nothing, and the shipped bar binds no button to it nor offers a
// ranking button.
TEST_F(LobbyBarsTest, TheQuestsHandlerOpensNothingAndTheShippedBarOffersNoQuestsOrRankingButton) {
    for (const char* absent : {"QuestsButton", "RankButton"})
        EXPECT_FALSE(bar_->DownBar->transform()->Find(absent)) << absent;
    // Counted before the tap and again five frames later, so a panel that opens with a delay would
    // be noticed too.
    const int32_t children = root()->childCount();
    bar_->OnClickQuestsBtn();
    engine::Engine::RunFrames(5);
    EXPECT_EQ(root()->childCount(), children);
}

TEST_F(LobbyBarsTest, TheMailBadgeAndTheShopAndDealButtonsFollowTheirNotices) {
    using Common::Event::EventTable::LobbyUpdate;
    bool newMail = true;
    LobbyPanelHooks::Instance().newMailFlag = [&] { return newMail; };
    bar_->UpdateMailIcon(nullptr);  // no payload: the mail data's flag
    EXPECT_TRUE(bar_->MailNewIcon->activeSelf());
    // The payload says false while the flag behind the hook is still true, so the hidden badge
    // shows that the payload takes precedence.
    EventManager::LobbyEvent()->DispatchCallback(LobbyUpdate::NewMailEvent, engine::ObjectArray{engine::Any(false)});
    EXPECT_FALSE(bar_->MailNewIcon->activeSelf());

    // Inside the advert's window of 1000 to 9000, so the advert counts as running.
    TimerEx::SetServerTime(2000);
    TableManager::AddTable(R"({"ClassName": "#adv", "Sheets": {"l": {"ClassName": "#advList", "Rows": [
        {"Id": 3, "AdDisplayType": 1, "ClickList": [5], "PanelType": 1, "StartTimeStamp": 1000, "EndTimeStamp": 9000}]}}})",
                           false);
    TableManager::AddTable(
        R"({"ClassName": "#shop", "Sheets": {"p": {"ClassName": "#package", "Rows": [{"Id": 5, "ProductType": 2}]}}})",
        false);
    auto adverts = std::make_shared<Common::Data::AdvData>();
    adverts->Init();
    GameDatasManager::Register(adverts);
    std::vector<std::string> flows;
    // Writes each request as count, first id and type: "1:3 Deal" is a single advert, number 3,
    // opened as a deal.
    LobbyPanelHooks::Instance().initPopPanel = [&](const std::vector<int32_t>& ids, PopType type) {
        flows.push_back(std::to_string(ids.size()) + ":" + std::to_string(ids.at(0)) + " " +
                        std::string(PopTypeName(type)));
    };
    // No purchase has been recorded yet. The event only makes the bar look at the offers again,
    // and the running advert switches the shop button to its deal state.
    EventManager::LobbyEvent()->DispatchCallback(LobbyUpdate::OnBuyComplete, engine::ObjectArray{});
    EXPECT_TRUE(bar_->ShopStates[1]->activeSelf());
    EXPECT_FALSE(bar_->ShopStates[0]->activeSelf());
    bar_->OnClickDealBtn();
    EXPECT_EQ(flows, std::vector<std::string>{"1:3 Deal"});

    // Package 5 is the one in the advert's click list. Once it is owned the deal is over, the
    // ordinary shop button returns and a further tap opens nothing, so flows stays at one entry.
    user_->IapPackageList = std::vector<int32_t>{5};  // bought
    EventManager::LobbyEvent()->DispatchCallback(LobbyUpdate::OnBuyComplete, engine::ObjectArray{});
    EXPECT_TRUE(bar_->ShopStates[0]->activeSelf());
    EXPECT_FALSE(bar_->ShopStates[1]->activeSelf());
    bar_->OnClickDealBtn();
    EXPECT_EQ(flows.size(), 1u);
}

}  // namespace
