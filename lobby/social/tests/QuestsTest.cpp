/*
 * Checks the quests page, the quest list and reward collection against a devserver run by the
 * fixture, comparing what the player sees with what the server holds. Bets go in through Play,
 * which reports a round straight to the lobby, and the client picks up the progress when it next
 * loads the quests. OpenPage does that load and shows the list, and Rows turns it into short
 * strings, so one comparison covers order, progress and button state. The quest manager, the title
 * lookup and the quests data are shared by the whole process, so SetUp resets the manager and
 * TearDown gives the lookup back.
 */
#include "app/BingoTitleNames.h"
#include "core/extensions/NumberExtension.h"
#include "core/routine/CoroutineV2.h"
#include "core/timer/TimerEx.h"
#include "data/models/CommonItemIcon.h"
#include "data/models/QuestsData.h"
#include "engine/http/HttpPump.h"
#include "lobby/social/QuestsItem.h"
#include "lobby/social/QuestsKinds.h"
#include "lobby/social/QuestsManager.h"
#include "lobby/social/QuestsObj.h"
#include "lobby/social/QuestsPanel.h"
#include "lobby/social/QuestsTitleObj.h"
#include "lobby/social/SocialPanels.h"
#include "lobby/social/tests/SocialServerFixture.h"
#include "ui/widgets/RewardItem.h"

namespace {

class QuestsTest : public socialtest::SocialServerFixture {
protected:
    void SetUp() override {
        SocialServerFixture::SetUp();
        SocialPanels::BindHooks();
        TableManager::AddTable(ContentText("bundles/table_quests/quests.json"), false);
        TableManager::AddTable(ContentText("bundles/table_string/string.json"), false);
        // The manager is a singleton, so quests loaded by an earlier test would otherwise still be
        // in it.
        QuestsManager::Instance().Reset();
        // The bingo layer names the titles in the program; here a stand-in names the two the quests do.
        keptNames_ = BingoTitleNames::Lookup();
        // Lookup hands out a reference to the one stored function, so this assignment holds for
        // the whole process until TearDown. Ids other than 5 and 6 get no name.
        BingoTitleNames::Lookup() = [](int32_t id) -> std::optional<std::string> {
            if (id == 5) return "Quenmoor";
            if (id == 6) return "Birrolet";
            return std::nullopt;
        };
    }
    // Undoes SetUp in reverse, so the manager is emptied while the fixture's server and scene are
    // still up.
    void TearDown() override {
        BingoTitleNames::Lookup() = keptNames_;
        QuestsManager::Instance().Reset();
        SocialServerFixture::TearDown();
    }
    // Reports one finished round to the server and leaves the client's own credit alone; a test
    // that compares user_->Credit must set it from ServerCredit afterwards. A bet of 40 that wins
    // 25 leaves the server's credit 15 lower. The ASSERT here ends only Play, not the test that
    // called it.
    void Play(const std::string& game, int32_t bet, int64_t win) {
        const int64_t credit = ServerCredit();
        const nlohmann::json reply =
            Lobby("BingoService/UpdateBingoBetAmount", {{"seq", "seq-" + std::to_string(++rounds_)},
                                                        {"gameName", game},
                                                        {"totalBet", bet},
                                                        {"bet", bet},
                                                        {"extraBalls", nlohmann::json::array()},
                                                        {"winCredit", win},
                                                        {"beforeCredit", credit},
                                                        {"afterCredit", credit - bet + win}});
        ASSERT_EQ(Status(reply), LobbyStatus::Success) << reply.dump();
    }
    static std::shared_ptr<QuestsBase> Quest(int32_t questsId) {
        // Entries with QuestsIndex 0 are passed over even when the id matches. A null result means
        // the quest is not loaded, which the session tests use to tell an empty list from a loaded
        // one.
        for (const auto& quest : QuestsManager::List())
            if (quest->_questsId == questsId && quest->QuestsIndex != 0) return quest;
        return nullptr;
    }
    // Runs the page's opening routine and waits until the page is found and active. The result of
    // the wait is not checked here, so callers assert on the pointer; it is null if no page ever
    // appeared.
    QuestsPanel* OpenPage() {
        CoroutineV2::StartCoroutine(QuestsPanel::Open(engine::Ref<engine::GameObject>(canvasObject)));
        QuestsPanel* page = nullptr;
        RunUntil([&] {
            page = engine::Object::FindObjectOfType<QuestsPanel>();
            return page && page->gameObject()->activeSelf();
        });
        engine::Engine::RunFrames(2);
        return page;
    }
    // Gives one string per visible row in the order of the container's children, such as "Bet 3
    // credits in Quenmoor 3/3 collect".
    static std::vector<std::string> Rows(QuestsPanel& page) {
        std::vector<std::string> rows;
        engine::Transform* content = page.DailyQuestsScrollRect->itemContainer();
        for (int32_t i = 0; i < content->childCount(); ++i) {
            auto* item = content->GetChild(i)->gameObject()->GetComponent<QuestsItem>();
            if (!item || !item->gameObject()->activeSelf()) continue;
            // An item holds the bar, a title and a quest row side by side, and the active one
            // decides what it is. For a quest row, Buttons[1] means collect, Buttons[2] collected,
            // and neither of them means play.
            if (item->GameRewardsObj->activeSelf())
                rows.push_back("bar");
            else if (item->QuestsTitle->gameObject()->activeSelf())
                rows.push_back("title " + item->QuestsTitle->TitleText->text());
            else
                rows.push_back(item->QuestsSeq->Content->text() + " " + item->QuestsSeq->QuestsStatusText->text() +
                               (item->QuestsSeq->Buttons[1]->activeSelf()   ? " collect"
                                : item->QuestsSeq->Buttons[2]->activeSelf() ? " collected"
                                                                            : " play"));
        }
        return rows;
    }
    int rounds_ = 0;
    std::function<std::optional<std::string>(int32_t)> keptNames_;
};

// One round of 40 bet and 25 won moves three quests at once: the win quest is capped at 10 of 10,
// the Quenmoor bet quest at 3 of 3, and the round quest goes to 1 of 5. The Birrolet quest stays
// at 0, since the round was in another game.
TEST_F(QuestsTest, PlayOnTheServerAdvancesTheQuestsAndAFinishedQuestPaysOnce) {
    Play("Quenmoor", 40, 25);
    QuestsPanel* page = OpenPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(Rows(*page), (std::vector<std::string>{
                               "bar", "title Daily quests", "Win 10 credits in Any Games 10/10 collect",
                               "Bet 3 credits in Quenmoor 3/3 collect", "title Achievements",
                               "Play 5 bingo rounds in Any Games 1/5 play", "Bet 2 credits in Birrolet 0/2 play"}));
    EXPECT_FALSE(QuestsManager::Instance().IsShowNotification());  // the open page put the badge out

    // Play changed the credit on the server only, so the client's copy is brought level before the
    // reward is added to both.
    user_->Credit = ServerCredit();
    const int64_t start = user_->Credit;
    const std::shared_ptr<QuestsBase> quest = Quest(2);
    ASSERT_TRUE(quest);
    ASSERT_TRUE(RunRoutine(QuestsManager::Instance().GetQuestsRewards(quest.get(), {})));
    EXPECT_EQ(user_->Credit, start + 3000);
    EXPECT_EQ(ServerCredit(), start + 3000);
    EXPECT_TRUE(quest->IsCollect());
    // Asks the server directly, past whatever the client knows about the quest being collected, so
    // the refusal is the server's own.
    EXPECT_EQ(Status(Lobby("QuestService/GetQuestsRewards", {{"questsType", 1}, {"questsIndex", 2}})),
              LobbyStatus::RequestRefused);
    EXPECT_EQ(ServerCredit(), start + 3000);
    // An unfinished quest is refused.
    EXPECT_EQ(Status(Lobby("QuestService/GetQuestsRewards", {{"questsType", 2}, {"questsIndex", 1}})),
              LobbyStatus::RequestRefused);
}

// The whole list puts the collectable quests of a section first; a section chosen alone keeps its
// book's order under its title.
TEST_F(QuestsTest, ASectionChosenAloneKeepsItsOrderWhereTheWholeListPutsCollectableQuestsFirst) {
    // No round is played here, so the quests start at 0 and the only finished one is the one set
    // by hand below.
    QuestsPanel* page = OpenPage();
    ASSERT_TRUE(page);
    std::shared_ptr<QuestsBase> birrolet;
    for (const auto& quest : QuestsManager::List())
        if (quest->QuestsIndex != 0 && quest->Content().find("Birrolet") != std::string::npos) birrolet = quest;
    ASSERT_TRUE(birrolet);
    // Two of two finishes the quest on the client alone. The open page has to notice this by
    // itself and sort again within the next two frames.
    birrolet->SetQuestsValue(2);
    engine::Engine::RunFrames(2);
    const std::vector<std::string> all = Rows(*page);
    ASSERT_EQ(all.size(), 7u);
    // The seven rows are the bar, the daily title with two quests, and the achievement title with
    // two quests, so the achievements start at index 4.
    EXPECT_EQ(std::vector<std::string>(all.begin() + 4, all.end()),
              (std::vector<std::string>{"title Achievements", "Bet 2 credits in Birrolet 2/2 collect",
                                        "Play 5 bingo rounds in Any Games 0/5 play"}));
    // Same data, other order: the finished Birrolet quest falls back behind the round quest,
    // because sorting by collectable belongs to the whole list only.
    page->OnClickSwitchList(static_cast<int32_t>(QuestsPanel::DropDownType::Achievement));
    engine::Engine::RunFrames(2);
    EXPECT_EQ(Rows(*page), (std::vector<std::string>{"title Achievements", "Play 5 bingo rounds in Any Games 0/5 play",
                                                     "Bet 2 credits in Birrolet 2/2 collect"}));
    // The rewards section has no title row, so the bar stands alone.
    page->OnClickSwitchList(static_cast<int32_t>(QuestsPanel::DropDownType::GameRewards));
    engine::Engine::RunFrames(2);
    EXPECT_EQ(Rows(*page), (std::vector<std::string>{"bar"}));
}

// The shipped page carries its filter: the four choices by name, the whole list first.
TEST_F(QuestsTest, TheShippedPagesFilterOffersItsFourChoicesAndAChoiceFiltersTheList) {
    QuestsPanel* page = OpenPage();
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->RegionDropDown);
    std::vector<std::string> names;
    for (const auto& option : page->RegionDropDown->options()) names.push_back(option.text);
    EXPECT_EQ(names, (std::vector<std::string>{"All", "GameRewards", "DailyQuests", "Achievement"}));
    ASSERT_TRUE(page->RegionDropDown->captionText());
    EXPECT_EQ(page->RegionDropDown->captionText()->text(), "All");
    EXPECT_EQ(Rows(*page).size(), 7u);
    // Goes through the drop-down itself rather than OnClickSwitchList, so the link from the widget
    // to the page is tested too. Options count from 0, which makes 2 DailyQuests.
    page->RegionDropDown->SetValue(2);
    engine::Engine::RunFrames(2);
    EXPECT_EQ(page->dropDownType(), QuestsPanel::DropDownType::DailyQuests);
    EXPECT_EQ(page->RegionDropDown->captionText()->text(), "DailyQuests");
    const std::vector<std::string> daily = Rows(*page);
    // The title and the two daily quests.
    ASSERT_EQ(daily.size(), 3u);
    EXPECT_EQ(daily[0], "title Daily quests");
}

// The daily title counts down to the reset in its string row's words, and keeps counting.
TEST_F(QuestsTest, TheDailyTitleCountsDownToTheResetInItsOwnWords) {
    QuestsPanel* page = OpenPage();
    ASSERT_TRUE(page);
    auto& quests = GameDatasManager::Get<Common::Data::QuestsData>();
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, so the label should start near 01:02:05.
    quests.DailyTimeStamp = static_cast<int32_t>(TimerEx::Add(3725));
    engine::Engine::RunFrames(2);
    QuestsTitleObj* daily = nullptr;
    engine::Transform* content = page->DailyQuestsScrollRect->itemContainer();
    // The daily title is known by its visible countdown, not by its text or place. The loop stops
    // at the first one found.
    for (int32_t i = 0; i < content->childCount() && !daily; ++i) {
        auto* item = content->GetChild(i)->gameObject()->GetComponent<QuestsItem>();
        if (item && item->QuestsTitle->gameObject()->activeSelf() &&
            item->QuestsTitle->CountdownText->gameObject()->activeSelf())
            daily = item->QuestsTitle.Get();
    }
    ASSERT_TRUE(daily);
    // Works out the expected text afresh on each call, so it moves with the clock while the label
    // must keep up by itself.
    const auto shown = [&] {
        return "Resets in " + NumberExtension::ExFormatTimeHHMMSS(TimerEx::CeilDiff(quests.DailyTimeStamp));
    };
    // rfind with position 0 tests for a prefix. The last digit is left open because a second may
    // pass between setting the stamp and drawing the label.
    EXPECT_EQ(daily->CountdownText->text().rfind("Resets in 01:02:0", 0), 0u) << daily->CountdownText->text();
    EXPECT_EQ(daily->CountdownText->text(), shown());
    // Two seconds on, a label written only once would no longer agree with shown().
    engine::Engine::RunFor(2.0);
    EXPECT_EQ(daily->CountdownText->text(), shown());
}

// No round is played first, so the quest stands at 0 and any progress seen afterwards could only
// come from the button.
TEST_F(QuestsTest, ThePlayButtonDoesTheQuestsActionAndAddsNoProgress) {
    QuestsPanel* page = OpenPage();
    ASSERT_TRUE(page);
    engine::Transform* content = page->DailyQuestsScrollRect->itemContainer();
    QuestsSeqObj* row = nullptr;
    for (int32_t i = 0; i < content->childCount() && !row; ++i) {
        auto* item = content->GetChild(i)->gameObject()->GetComponent<QuestsItem>();
        // The active check has to come before data(), since an item showing a title or the bar
        // need not have a quest in its row.
        if (item && item->QuestsSeq->gameObject()->activeSelf() && item->QuestsSeq->data()->_questsId == 3)
            row = item->QuestsSeq.Get();
    }
    ASSERT_TRUE(row);
    row->OnClickPlay();
    engine::Engine::RunFrames(2);
    // Both the value and the record's change flag are checked, so the press neither counts as
    // progress nor marks the quest as changed.
    EXPECT_EQ(row->data()->QuestsValue(), 0);
    EXPECT_FALSE(row->data()->QestsStatusSingleData()->IsChange);
}

// Each quest row shows its rewards' icons, its progress on the bar and its kind's look: dark text
// on a daily quest, light text on an achievement.
TEST_F(QuestsTest, EachQuestRowShowsItsRewardsItsBarAndItsKindsLook) {
    Play("Quenmoor", 40, 25);
    QuestsPanel* page = OpenPage();
    ASSERT_TRUE(page);
    std::vector<std::string> rows;
    engine::Transform* content = page->DailyQuestsScrollRect->itemContainer();
    for (int32_t i = 0; i < content->childCount(); ++i) {
        auto* item = content->GetChild(i)->gameObject()->GetComponent<QuestsItem>();
        if (!item || !item->gameObject()->activeSelf() || !item->QuestsSeq->gameObject()->activeSelf()) continue;
        QuestsSeqObj& row = *item->QuestsSeq;
        std::string line =
            row.Content->text() + " " + (row.Content->color() == engine::Color(0, 0, 0, 1) ? "dark" : "light");
        // The bar's value runs from 0 to 1 and the cast drops any fraction of a percent: 1 of 5
        // rounds is 0.2, shown as 20%.
        line += " bar " + std::to_string(static_cast<int>(row.SliderBar->value() * 100)) + "%";
        engine::Transform* icons = row.RewardsScrollRect->itemContainer();
        for (int32_t k = 0; k < icons->childCount(); ++k) {
            engine::GameObject* cell = icons->GetChild(k)->gameObject();
            // Only active cells that carry a RewardItem count as rewards; other children of the
            // container are ignored.
            if (!cell->activeSelf() || !cell->GetComponent<RewardItem>()) continue;
            // A cell may hold several texts, so the amount is picked by its object's name.
            for (engine::Text* label : cell->GetComponentsInChildren<engine::Text>())
                if (label->gameObject()->name() == "UINumberTxt") line += " " + label->text();
        }
        rows.push_back(line);
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"Win 10 credits in Any Games dark bar 100% x2000",
                                              "Bet 3 credits in Quenmoor dark bar 100% x3000",
                                              "Play 5 bingo rounds in Any Games light bar 20% x5",
                                              "Bet 2 credits in Birrolet light bar 0% x10000"}));

    // Shown again (the page redraws after a collect), a row keeps one icon per reward.
    const auto redraw = [&] {
        // This only finds the first item showing a quest; the redraw itself is the Init call
        // below.
        for (int32_t i = 0; i < content->childCount(); ++i)
            if (auto* item = content->GetChild(i)->gameObject()->GetComponent<QuestsItem>();
                item && item->QuestsSeq->gameObject()->activeSelf())
                return item->QuestsSeq.Get();
        // The cast is needed because a lambda's deduced return type must be the same in every
        // return, and a plain nullptr would not match QuestsSeqObj*.
        return static_cast<QuestsSeqObj*>(nullptr);
    };
    QuestsSeqObj* first = redraw();
    ASSERT_TRUE(first);
    // Runs Init on a row that is already filled, with its own data. If Init added icons without
    // dropping or reusing the old ones, the first cell would now hold two.
    first->Init(first->data());
    engine::Engine::RunFrames(2);
    EXPECT_EQ(first->RewardsScrollRect->itemContainer()->GetChild(0)->GetComponentsInChildren<CommonItemIcon>().size(),
              1u);
}

TEST_F(QuestsTest, TheKindsAdvanceByTheirRulesAndAFinishedQuestLightsTheBadge) {
    // Loads the quests without opening the page, because an open page would put the badge out.
    ASSERT_TRUE(RunRoutine(QuestsManager::Instance().Init()));
    auto* badge = engine::GameObject::Create("QuestsButton")->AddComponent<QuestsObj>();
    badge->Notify = engine::Ref<engine::GameObject>(engine::GameObject::Create("Notify"));
    badge->Init();
    EXPECT_FALSE(badge->Notify->activeSelf());

    // A report of 7 on a credit quest at 0 of 10, then 7 again: capped at 10.
    QuestsGameController controller(6);  // Birrolet
    // Seven of 10 is progress but not a finish, so the badge has to stay dark until the second
    // report takes the sum of 14 to its cap of 10.
    controller.SetValue(QuestsUnlockType::GameWinCredit, 7);
    EXPECT_EQ(Quest(1)->QuestsValue(), 7);
    EXPECT_FALSE(badge->Notify->activeSelf());
    controller.SetValue(QuestsUnlockType::GameWinCredit, 7);
    EXPECT_EQ(Quest(1)->QuestsValue(), 10);
    EXPECT_TRUE(badge->Notify->activeSelf());                   // the finished quest itself lit it
    controller.SetValue(QuestsUnlockType::GameSpendCredit, 1);  // quest 2 counts Quenmoor only
    EXPECT_EQ(Quest(2)->QuestsValue(), 0);
    // The second credit spent in Birrolet brings quest 4 to 2 of 2, while quest 2 took nothing
    // from either report.
    controller.SetValue(QuestsUnlockType::GameSpendCredit, 1);
    EXPECT_EQ(Quest(4)->QuestsValue(), 2);
    // The list to send holds the value reached, not the step, keyed by quest id. Quests 2 and 3
    // did not move and are left out.
    EXPECT_EQ(QuestsManager::Instance().CreateSendQuestsList().ToString(), R"({"1":10,"4":2})");

    Quests4 once;
    // Built by hand with id 1, this quest shares the record that quest 1 left at 10 above and does
    // not start from 0.
    once.Init(1, 9, 1, Json::Parse(std::string_view("[0, 3, 50]")), Json(), QuestsType::Daily);
    for (int32_t win : {49, 50, 120}) once.SetQuestsValue(win);
    EXPECT_EQ(once.QuestsValue(), 3);  // the record of quest 1 at 10 is capped at this kind's 3
    EXPECT_THROW(QuestsManager::Instance().GetQuestsInstance(QuestsUnlockType::GetRaRiz200), std::invalid_argument);
    try {
        // EXPECT_THROW discards the exception, so the call is made again to read its text. Were
        // nothing thrown here, the block would pass in silence; the check above covers that case.
        QuestsManager::Instance().GetQuestsInstance(QuestsUnlockType::GetRaRiz200);
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "沒有此成就類型! 條件 id=11");
    }
}

// The quests travel on the request-id transport's gateway; without a session there they ask
// nothing, and the list offers a retry.
TEST_F(QuestsTest, TheQuestsTravelThroughTheRequestGatewayAndWithoutASessionAskNothing) {
    // Counts the requests that went to the lobby's own quest service; each comparison adds 0 or 1.
    const auto lobbyPosts = [this] {
        size_t posts = 0;
        for (const std::string& path : server_->Requests()) posts += path.find("QuestService/") != std::string::npos;
        return posts;
    };
    ASSERT_TRUE(RunRoutine(QuestsManager::Instance().Init()));
    ASSERT_TRUE(Quest(1));
    EXPECT_EQ(lobbyPosts(), 0u);
    // The last request the server saw was for the gateway script, which shows the route the quests
    // took.
    EXPECT_EQ(server_->Requests().back(), std::string("/") + RequestIdSession::GatewayScript);

    Engine::Net::NetManager::Reset();
    // Counted after the reset, so that any request the fetch makes would show as a difference.
    const size_t asked = server_->Requests().size();
    // Calls GetQuestsList directly. Going through Init would open a new session first, as the next
    // test shows.
    ASSERT_TRUE(RunRoutine(QuestsManager::Instance().GetQuestsList()));
    EXPECT_EQ(DialogText(), "No connection to the server. Please try again later.");
    EXPECT_EQ(server_->Requests().size(), asked);
}

// The quests get a gateway session back within a run: after the devserver restarted, its
// sessions gone, the page's fetch offers the retry, which opens a session again and loads the
// quests; with no session held (the gateway never answered the login), the next fetch opens one.
TEST_F(QuestsTest, TheQuestsOpenTheGatewaySessionAgainWhenItIsGone) {
    ASSERT_TRUE(RunRoutine(QuestsManager::Instance().Init()));
    ASSERT_TRUE(Quest(1));
    auto& quests = GameDatasManager::Get<Common::Data::QuestsData>();

    // The devserver restarts on its store and its port: the player stays signed in.
    server_->Stop();
    // The same database file keeps the player's account and the same port keeps the client's
    // address valid, while sessions held by the old server object are lost.
    devserver::DevServer::Options options{
        engine::Settings::ContentDir(), engine::BuildPaths::Bundles(), port_, dbFile_, {}};
    options.keptRequests = 4096;
    server_ = std::make_unique<devserver::DevServer>(options);
    // The new server object starts with its own clock, so it has to be pinned again before it
    // serves anything.
    server_->Lobby().PinClock(kPinnedClock);
    ASSERT_EQ(server_->Start(), port_);
    // Without this, quests from the first load would still be in the list and Quest(1) would prove
    // nothing.
    quests.QuestsList.clear();
    // The client still holds a session that the new server does not know. It finds out only by
    // asking, so this load ends with the dialog and an empty list.
    ASSERT_TRUE(RunRoutine(QuestsManager::Instance().Init()));
    EXPECT_EQ(DialogText(), "No connection to the server. Please try again later.");
    EXPECT_FALSE(Quest(1));
    Shown()->EnterBtn->onClick().Invoke();
    // The retry runs on after the click returns, so the test waits for the quest to come back.
    ASSERT_TRUE(RunUntil([] { return Quest(1) != nullptr; }));
    engine::Engine::RunFrames(5);
    EXPECT_EQ(Shown(), nullptr) << "the retry loaded the quests";
    EXPECT_TRUE(Engine::Net::NetManager::IsConnectToServer());

    // No session held: the next fetch, as the page's opening runs it, opens one first.
    Engine::Net::NetManager::Reset();
    quests.QuestsList.clear();
    // This time the client knows it holds no session, so it opens one before asking and no dialog
    // appears.
    ASSERT_TRUE(RunRoutine(QuestsManager::Instance().Init()));
    EXPECT_TRUE(Quest(1));
    EXPECT_EQ(Shown(), nullptr);
}

// The player's sign-out ends the gateway's session there too: a batch of the session held answers
// "no session".
TEST_F(QuestsTest, ASignOutEndsTheGatewaysSessionThere) {
    const auto control = Engine::Net::NetManager::Control();
    ASSERT_TRUE(control && control->header());
    // The session id and the cookie are copied now because Close drops the client's session, and
    // both are needed to ask in its name later.
    const std::string ssid = control->ssid();
    std::string cookie;
    for (const auto& [name, value] : *control->header())
        if (name == "Cookie") cookie = value;
    ASSERT_FALSE(cookie.empty());
    const auto gatewayPosts = [this] {
        const std::vector<std::string> paths = server_->Requests();
        return std::count(paths.begin(), paths.end(), std::string("/") + RequestIdSession::GatewayScript);
    };
    const auto before = gatewayPosts();
    RequestIdSession::Close();
    EXPECT_FALSE(Engine::Net::NetManager::IsConnectToServer());
    // The client counts as disconnected at once, but its closing request is still under way.
    // Waiting for one more post and an idle pump makes sure the server has handled it before the
    // old session is tried.
    ASSERT_TRUE(
        RunUntil([&] { return gatewayPosts() == before + 1 && !engine::HttpPump::Instance().HasActiveRequests(); }));

    // A plain HTTP client is used because the net manager no longer has the session to send.
    httplib::Client client("127.0.0.1", port_);
    const auto reply = client.Post(
        std::string("/") + RequestIdSession::GatewayScript, {{"Cookie", cookie}},
        httplib::Params{
            {"c", nlohmann::json::array({nlohmann::json::array({nlohmann::json::array({91, nullptr})}), ssid, 9, "0"})
                      .dump()}});
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->body, R"([1,"no session"])");
}

// A finished quest's Collect tapped twice 0.3 s apart asks the server once, pays once and shows
// no refusal.
TEST_F(QuestsTest, ACollectTappedTwiceIsAskedOnceAndPaidOnce) {
    Play("Quenmoor", 40, 25);
    ASSERT_TRUE(RunRoutine(QuestsManager::Instance().Init()));
    user_->Credit = ServerCredit();
    const int64_t start = user_->Credit;
    const std::shared_ptr<QuestsBase> quest = Quest(2);
    ASSERT_TRUE(quest);
    ASSERT_TRUE(quest->IsFinish());
    // Counted after the quests are loaded, so the difference at the end is made by the taps alone.
    const size_t asked = server_->Requests().size();
    quest->OnClickCollect({});
    engine::Engine::RunFor(0.3f);
    quest->OnClickCollect({});
    ASSERT_TRUE(RunUntil([&] { return quest->IsCollect(); }));
    // Gives a second request, had one been sent, time to reach the server and bring up a refusal
    // message.
    engine::Engine::RunFor(2.0f);
    quest->OnClickCollect({});  // collected: nothing more to ask
    engine::Engine::RunFor(1.0f);
    // Three taps, one request: the second came 0.3 s after the first and the third after the quest
    // was collected.
    EXPECT_EQ(server_->Requests().size(), asked + 1);
    EXPECT_EQ(user_->Credit, start + 3000);
    EXPECT_EQ(ServerCredit(), start + 3000);
    EXPECT_EQ(MessageManager::CurrentMessage(), nullptr);
}

// A row's Collect plays its collect animation once the server has paid, and each section title
// takes its kind's background.
// The page as it ships: the daily title and the achievement title each show their own background.
TEST_F(QuestsTest, TheShippedSectionTitlesShowTheBackgroundOfTheirKind) {
    Play("Quenmoor", 40, 25);
    QuestsPanel* page = OpenPage();
    ASSERT_TRUE(page);
    engine::Transform* content = page->DailyQuestsScrollRect->itemContainer();
    std::vector<std::shared_ptr<engine::Sprite>> shown, shipped;
    for (int32_t i = 0; i < content->childCount(); ++i) {
        auto* item = content->GetChild(i)->gameObject()->GetComponent<QuestsItem>();
        if (!item || !item->gameObject()->activeSelf() || !item->QuestsTitle->gameObject()->activeSelf()) continue;
        const QuestsTitleObj& title = *item->QuestsTitle;
        ASSERT_EQ(title.TitleSprite.size(), 2u);
        // Each title carries the full pair of sprites, so keeping the last one seen is enough.
        shipped = title.TitleSprite;
        shown.push_back(title.TitleBg->sprite());
    }
    // The daily title comes first, the achievement title after it; each with its own background.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_TRUE(shipped[0] && shipped[1]);
    // If the two sprites were null or the same, the comparison below could pass without telling
    // the kinds apart.
    EXPECT_NE(shipped[0], shipped[1]);
    // Compares sprite pointers in order: the daily title must show entry 0 and the achievement
    // title entry 1.
    EXPECT_EQ(shown, shipped);
}

// Works in two parts: a real collect on the first finished row, then one title filled in turn with
// each kind of section.
TEST_F(QuestsTest, ACollectedRowPlaysItsAnimationAndEachTitleTakesItsKindsBackground) {
    Play("Quenmoor", 40, 25);
    QuestsPanel* page = OpenPage();
    ASSERT_TRUE(page);
    engine::Transform* content = page->DailyQuestsScrollRect->itemContainer();
    QuestsSeqObj* row = nullptr;
    std::vector<QuestsTitleObj*> titles;
    for (int32_t i = 0; i < content->childCount(); ++i) {
        auto* item = content->GetChild(i)->gameObject()->GetComponent<QuestsItem>();
        if (!item || !item->gameObject()->activeSelf()) continue;
        if (item->QuestsTitle->gameObject()->activeSelf()) titles.push_back(item->QuestsTitle.Get());
        if (!row && item->QuestsSeq->gameObject()->activeSelf() && item->QuestsSeq->data()->IsFinish())
            row = item->QuestsSeq.Get();
    }
    ASSERT_TRUE(row);
    ASSERT_TRUE(row->QuestsItemAnimMag);
    engine::GameObject* effect = row->QuestsItemAnimMag->FX_Collect.Get();
    ASSERT_TRUE(effect);
    // Hidden before the click, so its appearing later can only be put down to the collect.
    EXPECT_FALSE(effect->activeSelf());
    row->OnClickCollect();
    // The effect waits for the server's answer, so it is not there right after the click; once it
    // shows, the quest must already be collected.
    ASSERT_TRUE(RunUntil([&] { return effect->activeSelf(); }));
    EXPECT_TRUE(row->data()->IsCollect());
    row->QuestsItemAnimMag->OpenMask();
    EXPECT_TRUE(row->QuestsItemAnimMag->FX_Mask->activeSelf());
    row->QuestsItemAnimMag->CloseMask();
    EXPECT_FALSE(row->QuestsItemAnimMag->FX_Mask->activeSelf());

    ASSERT_FALSE(titles.empty());
    // Fresh sprites stand in for the shipped ones, so each is known by its pointer alone.
    const auto daily = std::make_shared<engine::Sprite>(), achievements = std::make_shared<engine::Sprite>();
    std::vector<std::shared_ptr<engine::Sprite>> shown;
    for (const QuestsType type : {QuestsType::Daily, QuestsType::Achieve, QuestsType::GameRewards}) {
        QuestsTitleObj& title = *titles[0];
        ASSERT_TRUE(title.TitleBg);
        title.TitleSprite = {daily, achievements};
        // Cleared in each round so that a sprite left by the kind before cannot pass for this
        // one's. The rewards kind sets no background, which is why null is expected last.
        title.TitleBg->SetSprite(nullptr);
        QuestsBase section;
        section.QuestsType = type;
        title.Init(section);
        shown.push_back(title.TitleBg->sprite());
    }
    EXPECT_EQ(shown, (std::vector<std::shared_ptr<engine::Sprite>>{daily, achievements, nullptr}));
}

}  // namespace
