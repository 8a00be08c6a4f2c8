/*
 * Tests the items of the lobby stage: the bingo game icon, the advert page and the home button,
 * each made from its shipped prefab. A game's state comes from its list entry and from a test
 * loader that counts downloads and picture fetches. Taps are judged by what they set off: OpenGame
 * events, loader calls, opened panels or a dialog. Several tests send lobby events by hand or hold
 * back a load, to check that an item reacts only to what concerns it.
 */
#include "app/lobby/BingoGameIcon.h"
#include "app/lobby/HomeBtnObj.h"
#include "app/lobby/LobbyAdItem.h"
#include "app/tests/LobbyTestSupport.h"
#include "engine/device/Application.h"
#include "engine/ui/Button.h"
#include "ui/core/ResourcePrefabs.h"

namespace {

using Common::Event::EventCallback;
using Common::Event::EventParam;
using Common::Event::EventTable::LobbyUpdate;
using lobbytest::LobbyFixture;
using lobbytest::TestGameLoader;

// The name is what the tests compare, so they can tell which sprite an image shows.
std::shared_ptr<engine::Sprite> Named(const char* name) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = name;
    return sprite;
}

class LobbyIconTest : public LobbyFixture {
protected:
    // Listens for OpenGame, so opened_ collects the ids of the games that taps really open. The
    // button sprites are given in the order play, locked, download, and the icon picks its face
    // from that order.
    void SetUp() override {
        LobbyFixture::SetUp();
        Common::Event::EventManager::LobbyEvent()->AddCallback(
            LobbyUpdate::OpenGame,
            EventCallback([this](const EventParam& p) { opened_.push_back((*p)[0].As<int32_t>()); }));
        icon_ = Make<BingoGameIcon>("prefabs/Lobby/BingoGameIcon");
        icon_->ButtonStatusSprite = {Named("play"), Named("locked"), Named("download")};
        icon_->GameStatusSprite = {Named("hot"), Named("new"), Named("soon")};
    }
    // Uses EXPECT because ASSERT can only be used in functions that return void.
    template <class T>
    static T* Make(const char* path) {
        std::shared_ptr<engine::GameObject> prefab = ResourcePrefabs::Load(path);
        EXPECT_TRUE(prefab);
        return engine::Object::Instantiate(*prefab)->GetComponent<T>();
    }
    // One game in the list, open unless told otherwise, with its loader's state.
    void Show(GameStatus status, int32_t unlockLevel, bool open, bool cached, bool picture) {
        constexpr int32_t id = 5;
        Common::Data::CSGameConfig::OpenGameIdList = open ? std::vector<int32_t>{id} : std::vector<int32_t>{};
        Lobby().GameList = Common::Data::LobbyData::GameIconList{
            std::make_shared<GameIconSingleData>(id, status, LobbyGameType::BingoGame, unlockLevel)};
        loader_ = loaders_.at(id);
        loader_->cached = cached;
        if (picture) loader_->GameLoading = std::make_shared<engine::Sprite>();
        // Comes last, because the icon picks its face from the loader's state at this point. A
        // flag changed later shows only after another notice.
        icon_->SetItem(0);
    }
    // An empty string means that no sprite is set, which keeps the comparison from reading a null
    // sprite.
    std::string Face() const { return icon_->ButtonStatusImg->sprite() ? icon_->ButtonStatusImg->sprite()->name : ""; }
    bool NoticeShown() const { return icon_->UnLockLevelText->activeSelf(); }

    BingoGameIcon* icon_ = nullptr;
    TestGameLoader* loader_ = nullptr;
    std::vector<int32_t> opened_;
};

// The tap and the console's open read one rule: what the icon's action says is what the tap does.
TEST_F(LobbyIconTest, ATapOpensTheGameOnlyThroughEveryGate) {
    using Action = BingoGameIcon::TapAction;
    // One row of the table: the game's state, the face and console text expected for it, and what
    // a single tap may set off.
    struct Case {
        const char* name;
        GameStatus status;
        int32_t unlockLevel;
        bool open, cached, picture;
        const char* face;
        const char* shown;  // what the console shows after the game's name and id
        Action action;
        bool opens, downloads, fetchesPicture, notice;
    };
    const Case cases[] = {
        // Coming soon, a game opens at no level, whatever its unlock level.
        {"coming soon without an advert", GameStatus::ComingSoon, 3, true, true, true, "locked", "locked",
         Action::Advert, false, false, false, false},
        {"level locked though cached", GameStatus::Hot, 3, true, true, true, "locked", "locked until level 3",
         Action::UnlockLevel, false, false, false, true},
        {"at its unlock level", GameStatus::Hot, 2, true, true, true, "play", "play", Action::Open, true, false, false,
         false},
        {"not in the open list", GameStatus::Hot, 1, false, true, true, "play", "play", Action::Nothing, false, false,
         false, false},
        {"bundle not downloaded", GameStatus::New, 1, true, false, false, "download", "download", Action::Download,
         false, true, false, false},
        {"loading picture not held", GameStatus::Hot, 1, true, true, false, "play", "play", Action::FetchLoadingPicture,
         false, false, true, false},
        {"ready", GameStatus::Hot, 1, true, true, true, "play", "play", Action::Open, true, false, false, false},
    };
    // The user's level decides the rows: an unlock level of 3 locks the game, while 2 is already
    // enough.
    User().SetLevel(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        opened_.clear();
        Show(c.status, c.unlockLevel, c.open, c.cached, c.picture);
        EXPECT_EQ(Face(), c.face);
        // The title holds the game's id as "(5): ", which is five characters long. Cutting just
        // after it leaves the state text alone.
        const std::string title = BingoGameIcon::Title(*icon_->Data(), BingoGameIcon::FaceOf(*icon_->Data()));
        EXPECT_EQ(title.substr(title.find("(5): ") + 5), c.shown) << title;
        EXPECT_EQ(BingoGameIcon::ActionOf(*icon_->Data()), c.action);
        // The checks below compare what the tap did with the action read just before it, so a rule
        // changed in only one of the two places fails here.
        icon_->OnCilckBingo();
        EXPECT_EQ(opened_.size(), c.opens ? 1u : 0u);
        EXPECT_EQ(loader_->downloads, c.downloads ? 1 : 0);
        EXPECT_EQ(loader_->pictureFetches, c.fetchesPicture ? 1 : 0);
        EXPECT_EQ(NoticeShown(), c.notice);
        // Longer than the 1.5 seconds a notice lasts, so the next row starts with none showing.
        engine::Engine::RunFor(2.5f);  // any notice ends
        EXPECT_FALSE(NoticeShown());
    }
    // A cached game without its picture takes two taps: the first fetches it, the second opens.
    opened_.clear();
    // The loader counts as cached but has no picture, which is the one state that takes two taps
    // to get through.
    Show(GameStatus::Hot, 1, true, true, false);
    icon_->OnCilckBingo();
    EXPECT_TRUE(opened_.empty());
    icon_->OnCilckBingo();
    EXPECT_EQ(opened_, std::vector<int32_t>{5});
}

TEST_F(LobbyIconTest, TheUnlockNoticeLastsASecondAndAHalfAndASecondTapChangesNothing) {
    Show(GameStatus::Hot, 3, true, true, true);
    icon_->OnCilckBingo();
    ASSERT_TRUE(NoticeShown());
    engine::Engine::RunFor(1.0f);
    icon_->OnCilckBingo();
    // 1.75 seconds after the first tap and 0.75 after the second. Had the second tap restarted the
    // notice, it would still be showing.
    engine::Engine::RunFor(0.75f);
    EXPECT_FALSE(NoticeShown());  // the first notice's 1.5 seconds, not restarted
    EXPECT_TRUE(opened_.empty());
}

TEST_F(LobbyIconTest, DownloadNoticesShowOnlyOnTheirOwnGamesIcon) {
    Show(GameStatus::Hot, 1, true, false, false);
    auto* lobby = Common::Event::EventManager::LobbyEvent();
    // Game 6 is not the one on this icon, so its progress must not bring up the download display.
    lobby->DispatchCallback(LobbyUpdate::OnDownLoadProgress,
                            engine::ObjectArray{engine::Any(int32_t{6}), engine::Any(int32_t{37})});
    EXPECT_FALSE(icon_->DownLoadObj->activeSelf());
    lobby->DispatchCallback(LobbyUpdate::OnDownLoadProgress,
                            engine::ObjectArray{engine::Any(int32_t{5}), engine::Any(int32_t{37})});
    EXPECT_TRUE(icon_->DownLoadObj->activeSelf());
    EXPECT_EQ(icon_->DownLoadProgress->text(), "37%");
    // 37 of 100 fills 0.37 of the ring, and the head turns by the same share of a full circle:
    // -0.37 * 360 = -133.2 degrees.
    EXPECT_FLOAT_EQ(icon_->DownLoadBar->fillAmount(), 0.37f);
    EXPECT_NEAR(icon_->DownLoadBarHead->transform()->localEulerAngles().z, -133.2f, 1e-3f);
    // At 100 the ring is closed and its head is hidden.
    lobby->DispatchCallback(LobbyUpdate::OnDownLoadProgress,
                            engine::ObjectArray{engine::Any(int32_t{5}), engine::Any(int32_t{100})});
    EXPECT_FALSE(icon_->DownLoadBarHead->activeSelf());

    // The face after a download follows the cache, not the download's own result.
    lobby->DispatchCallback(LobbyUpdate::OnDownLoadComplete, engine::ObjectArray{engine::Any(int32_t{5})});
    EXPECT_FALSE(icon_->DownLoadObj->activeSelf());
    // The download is reported complete but the loader still says not cached, so the face stays on
    // download. Only the second notice, sent with cached set, turns it to play.
    EXPECT_EQ(Face(), "download");
    loader_->cached = true;
    lobby->DispatchCallback(LobbyUpdate::OnDownLoadComplete, engine::ObjectArray{engine::Any(int32_t{5})});
    EXPECT_EQ(Face(), "play");

    // Without a connection a tap on an uncached game says so and starts nothing.
    loader_->cached = false;
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    icon_->OnCilckBingo();
    EXPECT_EQ(loader_->downloads, 0);
    // The dialog does not have to be up straight after the tap, so frames are run until it
    // appears.
    EXPECT_TRUE(RunUntil([] { return Shown() != nullptr; }));
    // Reachability is set for the whole application, so it is put back for the tests that follow.
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
}

// The icon's notices and its no-connection dialog are lobby texts, from the shipped string book.
TEST_F(LobbyIconTest, TheDownloadNoticesAndTheNoConnectionDialogReadTheStringBook) {
    // Loads the string book from the content folder, so the texts compared below are the ones that
    // ship.
    TableManager::AddTable(
        lobbytest::ReadFile(engine::Settings::ContentDir() / "bundles" / "table_string" / "string.json"), true);
    Show(GameStatus::Hot, 1, true, false, false);
    auto* lobby = Common::Event::EventManager::LobbyEvent();
    lobby->DispatchCallback(LobbyUpdate::OnWaiting, engine::ObjectArray{engine::Any(int32_t{5})});
    EXPECT_EQ(icon_->DownLoadProgress->text(), "Waiting to download…");
    lobby->DispatchCallback(LobbyUpdate::OnDownLoading, engine::ObjectArray{engine::Any(int32_t{5})});
    EXPECT_EQ(icon_->DownLoadProgress->text(), "Still loading. Please wait a moment.");

    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    icon_->OnCilckBingo();
    ASSERT_TRUE(RunUntil([] { return Shown() != nullptr; }));
    EXPECT_EQ(Shown()->Content->text(), "No connection to the server. Please try again later.");
    engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST_F(LobbyIconTest, AnIndexOutsideTheListsLeavesTheItemEmpty) {
    Show(GameStatus::Hot, 1, true, true, true);
    // The list holds a single game, so 0 is the only valid index: -1 lies before it, 1 just past
    // the end and 99 far beyond.
    for (int32_t index : {-1, 1, 99}) {
        icon_->SetItem(index);
        EXPECT_FALSE(icon_->Data()) << index;
        // A tap on an emptied item must do nothing, neither open the game it showed before nor
        // fail for lack of data.
        icon_->OnCilckBingo();
    }
    EXPECT_TRUE(opened_.empty());

    auto* item = Make<LobbyAdItem>("prefabs/Lobby/LobbyAdItem");
    // With an empty list even index 0 is outside, and the advert page must treat it like the icon
    // does.
    Lobby().AdvIconList = Common::Data::LobbyData::AdvIconDataList{};
    item->SetItemIndex(0);
    EXPECT_FALSE(item->Data());
    item->OnClickAD();
    EXPECT_TRUE(pops_.empty());
}

TEST_F(LobbyIconTest, AnAdvertPageShowsOnlyThePictureOfTheAdvertItShowsNow) {
    std::vector<std::pair<std::shared_ptr<AdvIconSingleData>, std::function<void(int32_t)>>> loads;
    // Keeps each request with its callback instead of loading anything, so the test decides when a
    // picture arrives and in which order.
    LobbyStageHooks::Instance().loadAdvIconResource = [&loads](std::shared_ptr<AdvIconSingleData> data,
                                                               std::function<void(int32_t)> done) -> engine::Coroutine {
        loads.emplace_back(std::move(data), std::move(done));
        co_return;
    };
    // The first number identifies the advert, the second is its click id, where 0 means none, and
    // the third says what a tap may open.
    Lobby().AdvIconList = Common::Data::LobbyData::AdvIconDataList{
        std::make_shared<AdvIconSingleData>(11, 0, 2), std::make_shared<AdvIconSingleData>(12, 40, 0),
        std::make_shared<AdvIconSingleData>(13, 41, 2), std::make_shared<AdvIconSingleData>(14, 42, 1)};
    auto* page = Make<LobbyAdItem>("prefabs/Lobby/LobbyAdItem");
    page->SetItemIndex(0);
    EXPECT_TRUE(page->LoadingObj->activeSelf());
    page->SetItemIndex(1);  // scrolled on before the first picture came
    ASSERT_EQ(loads.size(), 2u);
    auto late = Named("late");
    loads[0].first->AdvIcon = late;
    // Reports advert 11 while the page already shows advert 12. The late picture must not be taken
    // over, so the loading state stays until 12 itself is reported.
    loads[0].second(loads[0].first->AdvIndex);
    EXPECT_TRUE(page->LoadingObj->activeSelf());
    loads[1].first->AdvIcon = Named("now");
    loads[1].second(loads[1].first->AdvIndex);
    EXPECT_FALSE(page->LoadingObj->activeSelf());
    EXPECT_EQ(page->AdvIconImg->sprite()->name, "now");

    // A language change shows the loading state and loads the picture again.
    Common::Event::EventManager::LobbyEvent()->DispatchCallback(LobbyUpdate::ChangeLanguage, engine::ObjectArray{});
    EXPECT_TRUE(page->LoadingObj->activeSelf());
    // Two loads came from the two pages shown and the third from the language change.
    EXPECT_EQ(loads.size(), 3u);

    // Taps: no click id ignores, Side opens its system row, Both its advert, Panel nothing.
    for (int32_t index : {0, 1, 2, 3}) {
        page->SetItemIndex(index);
        page->OnClickAD();
    }
    // Advert 11 has no click id and 14 is of the Panel kind, so neither opens anything. Side
    // passes on the click id, 40, while Both passes on the number of the advert itself, 13.
    EXPECT_EQ(pops_, (std::vector<std::string>{"system 40", "panel 13"}));
}

TEST_F(LobbyIconTest, TheHomeButtonSwitchesWithItsLogoAndATapInTheLobbyChangesNothing) {
    auto* home = Make<HomeBtnObj>("prefabs/Lobby/HomeBtnObj");
    home->HomeBtnSwitch(false);
    EXPECT_FALSE(home->Homebutton->activeSelf());
    EXPECT_TRUE(home->Logo->activeSelf());
    home->HomeBtnSwitch(true);
    EXPECT_TRUE(home->Homebutton->activeSelf());
    EXPECT_FALSE(home->Logo->activeSelf());
    engine::Engine::Tick();
    EXPECT_EQ(HomeBtnObj::HomeBtnObjInstance.Get(), home);
    // Goes through the button in the prefab rather than calling the handler, so the binding made
    // there is tested as well.
    home->Homebutton->GetComponent<engine::Button>()->onClick().Invoke();
    // Gives anything the tap may have started a few frames to show itself before the mode and the
    // trace are read.
    engine::Engine::RunFrames(5);
    EXPECT_EQ(LobbyController::LobbyMode, LobbyController::LobbyType::LOBBY);
    EXPECT_TRUE(trace_.empty());
}

}  // namespace
