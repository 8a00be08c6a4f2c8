/*
 * Runs the advert panel from book row to closed panel against an in-memory file server. The
 * fixture serves one real content bundle, loads small advert, shop and string books, fixes the
 * server clock and records which targets a click asks for. Most cases open an advert with Open,
 * wait for its content with Loaded and then check the panel, the suspended game or the recorded
 * targets. The remaining cases cover what surrounds the panel: icon paths, the installed hooks,
 * the game dialogs, the panel gates and the expiry format.
 */
#include "app/GameCommonManager.h"
#include "app/LobbyGameUpdate.h"
#include "app/lobby/AdvIconResource.h"
#include "app/lobby/AdvPanel.h"
#include "app/lobby/AdvPanelSetting.h"
#include "app/lobby/LobbyPanels.h"
#include "app/lobby/OpenPanelSettings.h"
#include "app/tests/LobbyPanelTestSupport.h"
#include "core/timer/TimerEx.h"
#include "data/DatasManager.h"
#include "data/bundles/LobbyAssetBundleManager.h"
#include "data/bundles/PathSetting.h"
#include "data/tables/LanguageManager.h"
#include "data/tables/LoaderManager.h"
#include "data/tests/DownloadTestSupport.h"
#include "engine/assets/BundleCache.h"
#include "engine/assets/BundleWriter.h"

#include <typeinfo>

namespace {

// The content template of the "summer" advert: two buttons by index, a close button, an expiry label.
constexpr const char* kContent = R"({"root": {"name": "ENG", "layer": 5,
  "components": [{"type": "engine.RectTransform"},
    {"type": "AdvPanelContent", "fields": {"ExpiryInText": {"ref": "ENG/Expiry", "component": "engine.Text"},
      "PopHideGrp": {"ref": "ENG/Hide"}, "PopHideToggle": {"ref": "ENG/Hide/Mark"},
      "PopHideText": {"ref": "ENG/Hide/Text", "component": "engine.Text"}}}],
  "children": [{"name": "Expiry", "components": [{"type": "engine.RectTransform"}, {"type": "engine.Text"}]},
               {"name": "Hide", "components": [{"type": "engine.RectTransform"}],
                "children": [{"name": "Mark", "components": [{"type": "engine.RectTransform"}]},
                             {"name": "Text", "components": [{"type": "engine.RectTransform"}, {"type": "engine.Text"}]}]}]}})";

// Holds the server, cache folder and click record for one case. Much of what the panels use is
// static, so what SetUp changes there has to be put back in TearDown.
class AdvPanelTest : public lobbytest::LobbyPanelFixture {
protected:
    // The order counts: storage and loader come first, then the bundle list is loaded, and the
    // books and hooks follow, so that a case can open a panel right away.
    void SetUp() override {
        LobbyPanelFixture::SetUp();
        folder_ = engine::testing::FreshFolder("adv-panel");
        engine::BundleCache::SetRoot(folder_ / "bundle-cache");
        DatasManager::Initialize();
        // The address is copied into the hook, which therefore does not depend on the fixture
        // staying alive.
        LobbyShellHooks::Instance().storagePath = [base = storage_.base()] { return base; };
        LoaderManager::BindDataLoader();
        PathSetting::storagePath = storage_.base();
        // The bundle name is in lower case and ends in the language, while the book says "Summer";
        // the panel has to build this form to find it.
        const std::vector<uint8_t> bundle = engine::BundleWriter("advcontent/summer/eng")
                                                .AddAsset("ENG", "GameObject", "ENG.prefab.json", std::string(kContent))
                                                .Build();
        storage_.Put(Web("advcontent/summer/eng"), bundle);
        // The checksum is computed from the bytes just built, so editing kContent needs no change
        // here. No "Missing" bundle is listed, which is what makes advert 3 fail.
        storage_.Put(
            Web("config.json"),
            R"({"AssetBundles": [{"Name": "advcontent/summer/eng", "Hash": "00112233445566778899aabbccddeeff", "CRC": )" +
                std::to_string(engine::Crc32(bundle)) + "}]}");
        bool failed = false;
        LobbyAssetBundleManager* manager = LobbyAssetBundleManager::Instance();
        // The manager is a singleton and may still count as loaded from an earlier case, which
        // would end the wait below at once.
        manager->SetIsLoaded(false);
        CoroutineV2::StartCoroutine(manager->Initialize([&] { failed = true; }));
        // Waiting for either outcome lets a failed load stop the case at once and not at the time
        // limit.
        ASSERT_TRUE(RunUntil([&] { return manager->IsLoaded() || failed; }));
        ASSERT_FALSE(failed);

        // Against this clock advert 1, ending at 4725, has 3725 seconds left, and advert 2, ending
        // at 900, is already over.
        TimerEx::SetServerTime(1000);
        TableManager::AddTable(R"({"ClassName": "#adv", "Sheets": {"l": {"ClassName": "#advList", "Rows": [
            {"Id": 1, "AdDisplayType": 1, "ClickList": [11, 12], "PanelType": 0, "BundleName": "Summer", "IsClosePanel": true,
             "ShowEndsTime": true, "EndTimeStamp": 4725},
            {"Id": 2, "AdDisplayType": 1, "ClickList": [11], "PanelType": 0, "BundleName": "Summer", "EndTimeStamp": 900},
            {"Id": 3, "AdDisplayType": 1, "ClickList": [5, 6], "PanelType": 1, "BundleName": "Missing"}]},
            "s": {"ClassName": "#advsystemList", "Rows": [{"Id": 11, "SystemType": 1, "SystemId": 3}, {"Id": 12, "SystemType": 1, "SystemId": 4}]}}})",
                               false);
        // Advert 3 lists these two packages as its click targets.
        TableManager::AddTable(R"({"ClassName": "#shop", "Sheets": {"p": {"ClassName": "#package", "Rows": [
            {"Id": 5, "ProductType": 2}, {"Id": 6, "ProductType": 2}]}}})",
                               false);
        // Rows 91 and 90 are the expiry patterns without and with days; 608 and 1304 are the texts
        // the cases look for.
        TableManager::AddTable(
            R"({"ClassName": "#string", "Rows": [{"Id": 91, "Eng": "{1}:{2}:{3}"}, {"Id": 90, "Eng": "{1}d {2}:{3}:{4}"},
            {"Id": 608, "Eng": "Hide today"}, {"Id": 1304, "Eng": "Bought already"}]})",
            false);
        // Notes the requested target and returns no row, so a click can be checked without opening
        // anything further.
        PanelManager::Hooks().advSystemRow = [this](int32_t id) -> std::optional<AdvSystemRow> {
            opened_.push_back(id);
            return std::nullopt;
        };
        PanelManager::Instance().ExInitialize();
        LobbyShellHooks::Instance().lobbyGameType = [] { return 1; };
    }
    // Panels are removed first, while the hooks and storage they may use are still in place; the
    // shared suspend state, path and cache root are reset afterwards.
    void TearDown() override {
        PanelManager::Instance().RemoveAllPanel();
        LobbyGameUpdate::GameSuspendKeys().clear();
        LobbyGameUpdate::GameSuspend() = false;
        PathSetting::storagePath.clear();
        LobbyPanelFixture::TearDown();
        DatasManager::Initialize();
        engine::BundleCache::SetRoot({});
    }
    // Gives the key under which the server must hold a file for the loader to request it.
    static std::string Web(const std::string& relative) { return "StreamingAssets/AssetBundles/Android/" + relative; }

    // Waits for the opening coroutine, not for the content, which may still be loading; use Loaded
    // for that. Returns null when no panel was created, as for an advert whose package is owned.
    AdvPanel* Open(int32_t id, PopType popType) {
        engine::CoroutineHandle opening = CoroutineV2::StartCoroutine(
            PanelManager::Instance().AddObject(PanelType::AdvPanel, canvasObject, popType, {engine::Any(id)}));
        RunUntil([&] { return !opening.IsRunning(); });
        return dynamic_cast<AdvPanel*>(PanelManager::Instance().Entry(PanelType::AdvPanel)->Panel.Get());
    }
    // Both conditions are needed: the content object must exist and its container must have been
    // switched on.
    bool Loaded(AdvPanel* panel) {
        return RunUntil([&] { return panel->Content && panel->Container->activeSelf(); });
    }
    bool IsOpen() { return PanelManager::Instance().Entry(PanelType::AdvPanel)->IsActive; }

    datatest::FixtureServer storage_;
    std::filesystem::path folder_;
    // Target ids in the order they were clicked.
    std::vector<int32_t> opened_;
};

TEST_F(AdvPanelTest, TheContentLoadsForTheLanguageAndAGameStaysSuspendedUntilTheClose) {
    AdvPanel* panel = Open(1, PopType::Init);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(LobbyGameUpdate::GameSuspend());
    EXPECT_EQ(LobbyGameUpdate::GameSuspendKeys(), std::vector<std::string>{"AdvPanel"});
    ASSERT_TRUE(Loaded(panel));
    EXPECT_FALSE(panel->OnLoadingPanel->activeSelf());
    // 4725 minus the server time of 1000.
    EXPECT_EQ(panel->expiryTimes(), 3725);
    // Opened by the start-up flow: the hide-for-today group shows.
    EXPECT_TRUE(panel->Content->PopHideGrp->activeSelf());
    EXPECT_EQ(panel->Content->PopHideText->text(), "Hide today");

    // A little over one second gives the countdown time to write its text. Since 3725 seconds are
    // 01:02:05, one tick later reads 01:02:04, and either is accepted.
    engine::Engine::RunFor(1.1f);
    EXPECT_TRUE(panel->Content->ExpiryInText->gameObject()->activeSelf());
    const std::string shown = panel->Content->ExpiryInText->text();
    EXPECT_TRUE(shown == "01:02:04" || shown == "01:02:05") << shown;

    // A click of an advert that closes its panel closes first, then opens the target.
    panel->Content->OnClickButton(1);
    // Index 1 of the click list [11, 12] is target 12.
    EXPECT_EQ(opened_, std::vector<int32_t>{12});
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(LobbyGameUpdate::GameSuspend());
}

// Advert 2 has the single target 11, so index 1 is just past the end, -1 lies before it and 7 far
// beyond; index 0 then shows that a valid click still works.
TEST_F(AdvPanelTest, AButtonIndexOutsideTheClickListOpensNothing) {
    AdvPanel* panel = Open(2, PopType::None);
    ASSERT_TRUE(panel);
    ASSERT_TRUE(Loaded(panel));
    EXPECT_FALSE(panel->Content->PopHideGrp->activeSelf());
    for (int32_t idx : {1, -1, 7}) panel->Content->OnClickButton(idx);
    EXPECT_TRUE(opened_.empty());
    EXPECT_TRUE(IsOpen());  // this advert does not close on a click
    panel->Content->OnClickButton(0);
    EXPECT_EQ(opened_, std::vector<int32_t>{11});
    // Without the end-time display the panel never closes on its own, though the advert has ended.
    engine::Engine::RunFor(5.0f);
    EXPECT_TRUE(IsOpen());
    panel->Content->OnClose();
    EXPECT_FALSE(IsOpen());
}

// Advert 3 points to a bundle the server list does not have. The panel object is created first and
// closes once the load fails, and the game must not stay suspended.
TEST_F(AdvPanelTest, AContentThatFailsToLoadClosesThePanel) {
    AdvPanel* panel = Open(3, PopType::None);
    ASSERT_TRUE(panel);
    ASSERT_TRUE(RunUntil([&] { return !IsOpen(); }));
    EXPECT_FALSE(LobbyGameUpdate::GameSuspend());
}

TEST_F(AdvPanelTest, ABoughtPackageKeepsItsAdvertClosedSilentlyInAFlowAndSaysSoOutsideOne) {
    // Owning package 6 is enough, although the advert lists both 5 and 6.
    user_->IapPackageList = std::vector<int32_t>{6};
    EXPECT_FALSE(Open(3, PopType::Init));
    // A few frames give a delayed dialog the chance to appear before its absence is checked.
    engine::Engine::RunFrames(5);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_FALSE(Open(3, PopType::None));
    EXPECT_EQ(DialogText(), "Bought already");
    EXPECT_FALSE(LobbyGameUpdate::GameSuspend());
}

// The first number is the advert's row: row 1 gives "Summer", lowered to "summer", and row 40 does
// not exist, which yields an empty name instead of an error.
TEST_F(AdvPanelTest, ASideIconIsAddressedByItsLowerCaseBundleAndLanguage) {
    AdvIconSingleData icon(1, 11, 2);
    EXPECT_EQ(AdvIconResource::Path(icon), "advside/summer/eng");
    LanguageManager::SetLanguageForTests(LanguageType::TCH);
    EXPECT_EQ(AdvIconResource::Path(icon), "advside/summer/tch");
    // The language is shared between cases, so it is put back here.
    LanguageManager::ResetForTests();
    EXPECT_EQ(AdvIconResource::BundleName(AdvIconSingleData(40, 0, 0)), "");  // a row the book lacks
}

// As the app installs them: the panel manager reads adverts, targets and games from the books.
TEST_F(AdvPanelTest, ThePanelManagerReadsTheAdvertBookThroughTheAppsHooks) {
    // Drops the recording hook of SetUp, so the answers below come from what Install sets.
    PanelManager::Hooks() = {};
    LobbyPanels::Install();
    const PanelManagerHooks& hooks = PanelManager::Hooks();
    EXPECT_TRUE(hooks.hasAdvRow(1));
    EXPECT_FALSE(hooks.hasAdvRow(99));
    const std::optional<AdvSystemRow> target = hooks.advSystemRow(12);
    ASSERT_TRUE(target.has_value());
    // Row 12 of the book has system type 1 and id 4.
    EXPECT_EQ(target->systemType, SystemType::WebUrl);
    EXPECT_EQ(target->systemId, 4);
    EXPECT_FALSE(hooks.advSystemRow(99).has_value());
    EXPECT_EQ(hooks.advUrl(1), std::nullopt);  // the book has no address sheet
    EXPECT_EQ(hooks.stringMsg(1304), "Bought already");
    // Package 5 exists in the shop book, but this case gives the player no purchases.
    EXPECT_FALSE(hooks.isAlreadyBuyPackage(5));
    EXPECT_TRUE(hooks.checkIsCache(424242));  // a game the lobby does not list
    EXPECT_FALSE(hooks.isDoForceLogout());
}

// The panel manager's game dialogs are the lobby's own: titles and buttons left empty read the
// system strings of the player's language, 1 for the title and confirm and 2 for cancel.
TEST_F(AdvPanelTest, TheOpenGameDialogsTakeTheirWordingFromTheSystemStrings) {
    PanelManagerHooks& hooks = PanelManager::Hooks();
    hooks.checkGameOpen = [](int32_t) { return true; };
    hooks.checkUnLockLevel = [](int32_t) { return true; };
    // A game that is on the device and one that is not both lead to a question, with the same
    // title and buttons.
    for (bool cached : {true, false}) {
        hooks.checkIsCache = [cached](int32_t) { return cached; };
        PanelManager::Instance().OpenGame(5);
        auto* dialog = dynamic_cast<MessageNormal*>(MessageManager::CurrentMessage());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->Title->text(), "S1");
        EXPECT_EQ(dialog->EnterText->text(), "S1");
        EXPECT_EQ(dialog->CancalText->text(), "S2");
        // The dialog is cancelled and given two frames to go, so the next round reads a new one.
        dialog->OnCancel();
        engine::Engine::RunFrames(2);
    }
    // For a game that is not open there is nothing to choose, so the cancel button is hidden and
    // confirm alone remains.
    hooks.checkGameOpen = [](int32_t) { return false; };
    PanelManager::Instance().OpenGame(5);
    auto* ok = dynamic_cast<MessageNormal*>(MessageManager::CurrentMessage());
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->EnterText->text(), "S1");
    EXPECT_FALSE(ok->CancalBtn->gameObject()->activeSelf());
    ok->OnEnter();
}

// Each of the lobby's own panels has a gate of its own name that lets it open in any flow; the
// features' panels get theirs from the features.
TEST_F(AdvPanelTest, TheLobbysOwnPanelsHaveGatesOfTheirOwnThatAlwaysAllow) {
    // Pairs each panel with the exact class its gate must have; a new panel of the lobby needs a
    // row here as well.
    const struct {
        PanelType type;
        const std::type_info& gate;
    } cases[] = {
        {PanelType::ConnectFBPanel, typeid(ConnectFBPanelSetting)},
        {PanelType::FriendPanel, typeid(FriendPanelSetting)},
        {PanelType::MailPanel, typeid(MailPanelSetting)},
        {PanelType::ProfilePanel, typeid(ProfilePanelSetting)},
        {PanelType::PurchaseCompletePanel, typeid(PurchaseCompletePanelSetting)},
        {PanelType::SettingPanel, typeid(SettingPanelSetting)},
        {PanelType::ShopPanel, typeid(ShopPanelSetting)},
        {PanelType::StorePanel, typeid(StoreInfoPanelSetting)},
        {PanelType::UnLoackGamePanel, typeid(UnLockGamePanelSetting)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        const std::unique_ptr<PanelSettingBase> gate = AdvPanelSetting::ForPanel(c.type);
        ASSERT_TRUE(gate);
        // The pointer is dereferenced so that typeid gives the actual class and not
        // PanelSettingBase.
        EXPECT_EQ(typeid(*gate), c.gate);
        for (PopType flow : {PopType::None, PopType::Init, PopType::Deal}) EXPECT_TRUE(gate->CanShow(flow, {}));
    }
    // The wheel belongs to a feature, and no feature has supplied its gate in this case.
    EXPECT_FALSE(AdvPanelSetting::ForPanel(PanelType::BigWheelPanel));
}

// 90061 is 86400 + 3600 + 60 + 1, one of each unit. 86399 is the last second below a day and still
// uses the pattern without days.
TEST_F(AdvPanelTest, TheExpiryTextCountsDaysOnlyFromOneDay) {
    EXPECT_EQ(AdvPanelContent::FormatTime(90061), "1d 01:01:01");
    EXPECT_EQ(AdvPanelContent::FormatTime(3725), "01:02:05");
    EXPECT_EQ(AdvPanelContent::FormatTime(86399), "23:59:59");
}

}  // namespace
