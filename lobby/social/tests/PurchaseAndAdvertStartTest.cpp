/*
 * Drives purchases through a scripted store and a routed test server, and the advert start through
 * scripted adverts. A purchase enters by a hook or by BingoIAPManager, goes through the store, is
 * posted to /ShopService/Purchase and, once accepted, ends in OnBuyComplete and the
 * purchase-complete panel. Until then its receipt stays in the temporary records of CSGameConfig,
 * which the check for unfinished purchases reads at the next start. The hooks have to be bound
 * before any of this, and the store has to be initialized before something is bought.
 */
#include "app/StartupRequestHooks.h"
#include "app/lobby/LobbyPanelHooks.h"
#include "app/lobby/LobbyStageHooks.h"
#include "app/tests/LobbyLayoutChecks.h"
#include "app/tests/LobbyPanelTestSupport.h"
#include "core/LobbyDataEvent.h"
#include "data/TableManager.h"
#include "data/models/BaseProductSingleData.h"
#include "data/models/CSGameConfig.h"
#include "data/models/ShopData.h"
#include "engine/device/Application.h"
#include "engine/sdk/Platform.h"
#include "engine/sdk/ScriptedAdvertising.h"
#include "engine/sdk/ScriptedStoreBilling.h"
#include "lobby/rewards/LuncherCoin.h"
#include "lobby/rewards/RewardFx.h"
#include "lobby/social/AdManager.h"
#include "lobby/social/BingoIAPManager.h"
#include "lobby/social/PurchaseCompletePanel.h"
#include "lobby/social/SocialPanels.h"
#include "lobby/social/StoreIAPManager.h"
#include "ui/core/PanelManager.h"
#include "ui/effects/BonusTextAnimMag.h"

namespace {

using Common::Data::CSGameConfig;
using Common::Event::EventTable::LobbyUpdate;

class PurchaseStartTest : public lobbytest::LobbyPanelFixture {
protected:
    void SetUp() override {
        LobbyPanelFixture::SetUp();
        // Row 1305 is the offer to send a waiting purchase, 1307 the title of the
        // purchase-complete panel and 1301 the answer for a product the store does not know.
        TableManager::AddTable(
            R"({"ClassName": "#string", "Rows": [{"Id": 1305, "Eng": "A purchase waits"}, {"Id": 1307, "Eng": "Thanks"},
                                  {"Id": 1301, "Eng": "Not for sale"}]})",
            false);
        SocialPanels::BindHooks();
        Common::Event::EventManager::LobbyEvent()->AddCallback(LobbyUpdate::OnBuyComplete, bought_);
    }
    // The callback captures this fixture, so it is removed before the fixture goes. The hooks, the
    // product being bought, the store manager and the platform services are global and would
    // otherwise carry over into the next test.
    void TearDown() override {
        Common::Event::EventManager::LobbyEvent()->RemoveCallback(LobbyUpdate::OnBuyComplete, bought_);
        StartupRequestHooks::Instance() = {};
        LobbyStageHooks::Instance() = {};
        BingoIAPManager::Instance()->buyingProductData.reset();
        StoreIAPManager::Reset();
        engine::sdk::Platform::Reset();
        LobbyPanelFixture::TearDown();
    }
    // A shop of one coin product and one one-time package, and a store that sells both.
    void OpenShop() {
        // The coin product has ProductType 0 and the package has 2, the type whose index is
        // recorded in IapPackageList when it is bought.
        TableManager::AddTable(R"({"ClassName": "#shop", "Sheets": {
            "l": {"ClassName": "#layout", "Rows": [{"Id": 1, "Data": [1]}]},
            "p": {"ClassName": "#product", "Rows": [{"Id": 1, "ProductId": "coins.small", "ProductType": 0}]},
            "k": {"ClassName": "#package", "Rows": [{"Id": 1, "ProductId": "pkg.starter", "ProductType": 2}]},
            "s": {"ClassName": "#system", "Rows": []}}})",
                               false);
        GameDatasManager::Register(std::make_shared<Common::Data::ShopData>());
        store_ = std::make_shared<engine::sdk::ScriptedStoreBilling>();
        engine::sdk::Platform::SetBilling(store_);
        // This gives the store its product list, so the shop table, ShopData and the billing
        // service are all set up before it.
        StartupRequestHooks::Instance().purchaseManagerInit();
        ASSERT_TRUE(RunUntil([this] { return store_->IsInitialized(); }));
    }
    // The mask is counted, not switched: a purchase under way holds it once, and the lobby is free
    // again only at 0.
    int Mask() const { return root_->MaskCount(MainControl::MaskType::ResourceLoading); }

    std::shared_ptr<engine::sdk::ScriptedStoreBilling> store_;
    // Leaves the four records as a purchase does that was paid for but not yet confirmed. The
    // product index is fixed at 4, which is the number the tests later expect in the request and
    // in IapPackageList.
    static void StoreReceipt(int32_t productType) {
        CSGameConfig::SetIAPReceiptTemp(R"({"orderId":"GPA.1"})");
        CSGameConfig::SetIAPSignatureTemp("c2lnbmF0dXJl");
        CSGameConfig::SetIAPProductIndexTemp(4);
        CSGameConfig::SetIAPProductTypeTemp(productType);
    }
    // Tells whether the check itself came to its end. The check opens its dialog and ends without
    // waiting for an answer, so true does not mean that the purchase is settled.
    bool RunCheck() {
        engine::CoroutineHandle check =
            CoroutineV2::StartCoroutine(LobbyStageHooks::Instance().checkUnfinishedPurchases());
        return RunUntil([&] { return !check.IsRunning(); });
    }

    int boughtCount_ = 0;
    // Kept as a member because the same callback object is needed again to remove it in TearDown.
    Common::Event::EventCallback bought_ =
        Common::Event::EventCallback([this](const Common::Event::EventParam&) { ++boughtCount_; });
};

TEST_F(PurchaseStartTest, WithoutAStoredReceiptTheLobbyStartsWithNoDialogAndNoRequest) {
    // The route would accept a purchase, so a request sent by mistake would be recorded in Bodies
    // and noticed.
    Route("/ShopService/Purchase", R"({"retstatus": {"statuscode": 1000}})");
    StartServer();
    StartupRequestHooks::Instance().purchaseManagerInit();
    ASSERT_TRUE(RunCheck());
    // A few frames give a late dialog or request the time to appear before their absence is
    // checked.
    engine::Engine::RunFrames(10);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_TRUE(Bodies().empty());
}

TEST_F(PurchaseStartTest, AnUnconfirmedPackageIsSentAgainOnOkAndForgottenOnceAccepted) {
    Route("/ShopService/Purchase", R"({"retstatus": {"statuscode": 1000}, "rewards": [[2, 0, 100000]]})");
    StartServer();
    StoreReceipt(2);
    ASSERT_TRUE(RunCheck());  // it does not wait for the player
    EXPECT_EQ(DialogText(), "A purchase waits");
    // Nothing goes to the server until the player presses OK.
    EXPECT_TRUE(Bodies().empty());
    Shown()->EnterBtn->onClick().Invoke();
    ASSERT_TRUE(RunUntil([this] { return boughtCount_ == 1; }));
    ASSERT_EQ(Bodies().size(), 1u);
    // A recorded body is the path, a space and the JSON text. The receipt is JSON itself but
    // travels as a string, hence its escaped quotes.
    EXPECT_EQ(
        Bodies()[0],
        R"(/ShopService/Purchase {"Receipt":"{\"orderId\":\"GPA.1\"}","Signature":"c2lnbmF0dXJl","ProductIndex":4,"ProductType":2})");
    EXPECT_EQ(CSGameConfig::IAPReceiptTemp(), "");
    EXPECT_EQ(CSGameConfig::IAPProductIndexTemp(), 0);
    // The stored type was 2, so the stored index 4 is recorded as a bought package.
    EXPECT_EQ(user_->IapPackageList, (std::vector<int32_t>{4}));
    EXPECT_EQ(root_->MaskCount(MainControl::MaskType::ResourceLoading), 0);

    // The purchase-complete panel shows the credits; collecting adds them and closes it.
    auto* panel = engine::Object::FindObjectOfType<PurchaseCompletePanel>();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->gameObject()->activeInHierarchy());
    EXPECT_EQ(panel->CreditText->text(), "100,000");
    EXPECT_EQ(panel->TitleText->text(), "Thanks");
    // Taken after the server's acceptance but before the collect, so the difference below comes
    // from OnClickAccept alone.
    const int64_t before = user_->Credit;
    lobbytest::ExpectEachButtonReachesAHandlerOfThatName(*panel->gameObject());
    panel->OnClickAccept();
    // This test binds no reward effect, so one frame is enough for the credits to land and the
    // panel to go.
    engine::Engine::RunFrames(1);
    EXPECT_EQ(user_->Credit, before + 100000);
    EXPECT_EQ(engine::Object::FindObjectOfType<PurchaseCompletePanel>(), nullptr);
}

TEST_F(PurchaseStartTest, APackageOfferIsBoughtAtTheStoreAndConfirmedWithItsReceipt) {
    Route("/ShopService/Purchase", R"({"retstatus": {"statuscode": 1000}, "rewards": [[2, 0, 50000]]})");
    StartServer();
    OpenShop();
    ASSERT_EQ(store_->CallsTo("Initialize")[0].args, std::vector<std::string>{"2"});  // the product, then the package
    PanelManager::Hooks().buyPackage(1);
    // The mask goes up within the call itself, before any frame has run, so the lobby is blocked
    // from the first moment.
    EXPECT_EQ(Mask(), 1);
    ASSERT_TRUE(RunUntil([this] { return boughtCount_ == 1; }));
    ASSERT_EQ(Bodies().size(), 1u);
    const std::string body = Bodies()[0];
    // The quotes are escaped because the store's receipt is a string inside the request body.
    EXPECT_NE(body.find(R"(\"productId\":\"pkg.starter\")"), std::string::npos) << body;
    EXPECT_NE(body.find(R"("ProductIndex":1,"ProductType":2)"), std::string::npos) << body;
    ASSERT_EQ(store_->transactions().size(), 1u);
    // The store's side has to be closed as well: a transaction left unfinished would be delivered
    // again at a later start.
    EXPECT_EQ(store_->transactions()[0].state, engine::sdk::TransactionState::Finished);
    EXPECT_EQ(user_->IapPackageList, (std::vector<int32_t>{1}));
    EXPECT_EQ(CSGameConfig::IAPReceiptTemp(), "");
    EXPECT_EQ(Mask(), 0);
    EXPECT_TRUE(engine::Object::FindObjectOfType<PurchaseCompletePanel>());
}

// The developer's purchase without store or server: a one-time package shows 100,000 credits and
// counts as bought, and a daily bingo item reaches its feature with a sample receipt; the store
// restores earlier purchases only on an Apple platform.
TEST_F(PurchaseStartTest, TheDevelopersTestPurchaseRoutesTheItemWithoutStoreOrServer) {
    OpenShop();
    BingoIAPManager& manager = *BingoIAPManager::Instance();
    BaseProductSingleData package;
    package.BuyingType = ::BuyingType::Shop;
    package.Index = 1;
    package.ProductType = 2;
    // AfterEditorTestPurchase takes the item from buyingProductData, which is therefore set by
    // hand in place of a call to OnBuyProduct.
    manager.buyingProductData = package;
    // A receipt is put in place first so that the check below can see it being cleared.
    CSGameConfig::SetIAPReceiptTemp(R"({"orderId":"GPA.1"})");
    manager.AfterEditorTestPurchase();
    ASSERT_TRUE(RunUntil([] { return engine::Object::FindObjectOfType<PurchaseCompletePanel>() != nullptr; }));
    EXPECT_EQ(engine::Object::FindObjectOfType<PurchaseCompletePanel>()->CreditText->text(), "100,000");
    EXPECT_EQ(user_->IapPackageList, (std::vector<int32_t>{1}));
    EXPECT_EQ(CSGameConfig::IAPReceiptTemp(), "");
    EXPECT_EQ(Mask(), 0);

    std::vector<std::string> delivered;
    // The event's arguments come as an array behind a pointer, and the receipt text is the first
    // of them. The callback writes to a local vector, so it is removed again within this test.
    Common::Event::EventCallback daily(
        [&](const Common::Event::EventParam& args) { delivered.push_back((*args)[0].As<std::string>()); });
    Common::Event::EventManager::LobbyEvent()->AddCallback(LobbyUpdate::OnDailyBingoPurchasesComplete, daily);
    BaseProductSingleData bingo;
    bingo.BuyingType = ::BuyingType::DailyBonus;
    manager.buyingProductData = bingo;
    manager.AfterEditorTestPurchase();
    Common::Event::EventManager::LobbyEvent()->RemoveCallback(LobbyUpdate::OnDailyBingoPurchasesComplete, daily);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_NE(delivered[0].find(R"("Store":"GooglePlay")"), std::string::npos) << delivered[0];
    // The text the feature receives is also the one kept in its own record.
    EXPECT_EQ(CSGameConfig::DailyBingoReceiptTemp(), delivered[0]);

    // The number is how many calls a restore adds: 0 on Android and 1 on an iPhone.
    for (const auto& [platform, restores] :
         {std::pair{engine::RuntimePlatform::Android, 0u}, std::pair{engine::RuntimePlatform::IPhonePlayer, 1u}}) {
        engine::Application::SetPlatform(platform);
        // Read anew in each round, since the store's record of calls goes on growing.
        const size_t before = store_->CallsTo("RestoreTransactions").size();
        StoreIAPManager::RestorePurchases();
        EXPECT_EQ(store_->CallsTo("RestoreTransactions").size(), before + restores);
    }
    // The platform is a global setting, so the iPhone of the last round must not stay in place for
    // later tests.
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
}

TEST_F(PurchaseStartTest, APurchaseTheStoreRefusesOrThePlayerCancelsSendsNothingAndFreesTheLobby) {
    Route("/ShopService/Purchase", R"({"retstatus": {"statuscode": 1000}})");
    StartServer();
    OpenShop();
    // The outcome is queued before the purchase starts and is used up by it.
    store_->purchaseOutcomes.Push(engine::sdk::PurchaseOutcome::Cancelled());
    PanelManager::Hooks().buyPackage(1);
    // A cancelled purchase raises no OnBuyComplete, so the mask going down is the sign that its
    // end was handled.
    ASSERT_TRUE(RunUntil([this] { return Mask() == 0; }));
    // The player cancelled on purpose, so no message is shown.
    EXPECT_EQ(Shown(), nullptr);

    // This id is not among the two products the store was given. The player is told so at once,
    // and no mask is left behind.
    BaseProductSingleData unknown;
    unknown.ProductId = "coins.unknown";
    unknown.BuyingType = ::BuyingType::Shop;
    BingoIAPManager::Instance()->OnBuyProduct(unknown);
    EXPECT_EQ(DialogText(), "Not for sale");
    EXPECT_EQ(Mask(), 0);

    // A receipt the store's payload does not carry cannot be confirmed; the lobby is freed. (The
    // store's own delivery is held back, so the unreadable one is the only one.)
    store_->purchaseOutcomes.Push(engine::sdk::PurchaseOutcome::Interrupted());
    BingoIAPManager::Instance()->OnBuyProduct(GameDatasManager::Get<Common::Data::ShopData>().PackageList[0]);
    // The purchase is under way, so it is the unreadable payload alone that stops it. The mask has
    // to come down here, as no answer from the server will follow to release it.
    BingoIAPManager::Instance()->OnProcessPurchase("not json");
    EXPECT_EQ(Mask(), 0);
    engine::Engine::RunFrames(20);
    EXPECT_TRUE(Bodies().empty());
    EXPECT_EQ(CSGameConfig::IAPReceiptTemp(), "");
}

TEST_F(PurchaseStartTest, APurchaseDeliveredWhileNoneIsUnderWayIsDropped) {
    StartServer();
    // The payload has both of its fields, so it is only the lack of a purchase under way that
    // makes the manager drop it.
    BingoIAPManager::Instance()->OnProcessPurchase(R"({"json": "{}", "signature": "c2ln"})");
    engine::Engine::RunFrames(10);
    EXPECT_TRUE(Bodies().empty());
    EXPECT_EQ(CSGameConfig::IAPReceiptTemp(), "");
}

TEST_F(PurchaseStartTest, APurchaseCompletePanelWithoutARewardListEndsTheSession) {
    // The three bad inputs are no argument at all, a reward list without entries, and an argument
    // of another type.
    for (engine::ObjectArray args :
         {engine::ObjectArray{}, engine::ObjectArray{engine::Any(std::vector<std::vector<int64_t>>{})},
          engine::ObjectArray{engine::Any(std::string("100000"))}}) {
        // Each round has to raise its own dialog, so the flag and the messages of the round before
        // are cleared first.
        root_->IsDoForceLogout = false;
        MessageManager::ClearAllMessage();
        CoroutineV2::StartCoroutine(PanelManager::Instance().AddObject(PanelType::PurchaseCompletePanel, canvasObject,
                                                                       PopType::None, std::move(args)));
        EXPECT_EQ(DialogText(), "S28\n(-4)");
        // A panel without a usable reward list must not credit anything.
        EXPECT_EQ(user_->Credit, 0);
        PanelManager::Instance().RemoveAllPanel();
        engine::Engine::RunFrames(1);
    }
}

// Collect plays the reward effect of the first reward's amount: the rewards land with its coins,
// once however often Collect is tapped, and the panel goes when the effect ends.
TEST_F(PurchaseStartTest, CollectingAPurchaseFliesItsCoinsAndCreditsOnceWhenTheyLand) {
    // Here the real effect and its coins are bound, so collecting takes time, unlike in the tests
    // that leave the effect out.
    LobbyPanelHooks::Instance().playRewardEffect = &RewardFx::PlayOnCanvas;
    LuncherCoin::BindHooks();
    CoroutineV2::StartCoroutine(PanelManager::Instance().AddObject(
        PanelType::PurchaseCompletePanel, canvasObject, PopType::None,
        engine::ObjectArray{engine::Any(std::vector<std::vector<int64_t>>{{2, 0, 100000}, {2, 0, 500}})}));
    ASSERT_TRUE(RunUntil([] { return engine::Object::FindObjectOfType<PurchaseCompletePanel>() != nullptr; }));
    auto* panel = engine::Object::FindObjectOfType<PurchaseCompletePanel>();
    const int64_t before = user_->Credit;
    // This pointer is static. Clearing it makes sure that the object found below was made by this
    // collect.
    RewardFx::RewardFxObj = nullptr;
    // Both taps come before a frame has run, while the first collect is still in progress.
    panel->OnClickAccept();
    panel->OnClickAccept();
    engine::Engine::RunFrames(1);
    ASSERT_TRUE(RewardFx::RewardFxObj);
    EXPECT_EQ(RewardFx::RewardFxObj->Bonustext->text(), "<size=60>+</size><size=45>100,000</size>");
    // While the coins are flying the credit is unchanged and the panel is still open.
    EXPECT_EQ(user_->Credit, before);
    EXPECT_TRUE(engine::Object::FindObjectOfType<PurchaseCompletePanel>());
    ASSERT_TRUE(engine::Engine::RunUntil([&] { return user_->Credit != before; }, engine::RunLimit::Seconds(10)));
    // The effect names only the first reward, but both are credited: 100,000 + 500 = 100,500. Had
    // the second tap counted too, it would be 201,000.
    EXPECT_EQ(user_->Credit, before + 100500);
    ASSERT_TRUE(
        engine::Engine::RunUntil([] { return engine::Object::FindObjectOfType<PurchaseCompletePanel>() == nullptr; },
                                 engine::RunLimit::Seconds(10)));
    // Runs on past the end of the effect, so that a second credit arriving late would still be
    // seen.
    engine::Engine::RunFor(3.0f);
    EXPECT_EQ(user_->Credit, before + 100500);
    // These three bindings are global and are taken back so that later tests collect without the
    // effect.
    LobbyPanelHooks::Instance().playRewardEffect = nullptr;
    BonusTextAnimMag::SetCoinLauncher({});
    BonusTextAnimMag::SetLightPositionOf({});
}

TEST_F(PurchaseStartTest, ARefusedConfirmationKeepsTheReceiptForTheNextStart) {
    // The accepting routes answer with status code 1000; any other code, such as this 1500, is a
    // refusal.
    Route("/ShopService/Purchase", R"({"retstatus": {"statuscode": 1500, "statusMsg": "bad receipt"}})");
    StartServer();
    StoreReceipt(1);
    ASSERT_TRUE(RunCheck());
    ASSERT_NE(DialogText(), "");
    Shown()->EnterBtn->onClick().Invoke();
    // The offer itself is a dialog too, so the wait goes on until the request has been made and a
    // dialog with another text is up.
    ASSERT_TRUE(
        RunUntil([this] { return Bodies().size() == 1 && Shown() && Shown()->Content->text() != "A purchase waits"; }));
    EXPECT_EQ(boughtCount_, 0);
    EXPECT_EQ(CSGameConfig::IAPReceiptTemp(), R"({"orderId":"GPA.1"})");
    // The list has no value at all, which is not the same as an empty list: nothing was recorded
    // as bought.
    EXPECT_FALSE(user_->IapPackageList.has_value());
}

TEST_F(PurchaseStartTest, TheAdvertManagerAsksForARewardedVideoOfConfigRow33OnceTheSdkIsReady) {
    auto ads = std::make_shared<engine::sdk::ScriptedAdvertising>();
    engine::sdk::Platform::SetAds(ads);
    TableManager::AddTable(R"({"ClassName": "#config", "Rows": [{"Id": 33, "Value": "reward-unit"}]})", false);
    StartupRequestHooks::Instance().advertManagerInit();
    // The init call only starts the SDK. The video is asked for in a later frame, once the SDK is
    // ready.
    EXPECT_EQ(ads->CountCalls("LoadRewarded"), 0u);
    ASSERT_TRUE(RunUntil([&] { return ads->CountCalls("LoadRewarded") == 1; }));
    // The advert unit is the Value of config row 33, passed on unchanged.
    EXPECT_EQ(ads->CallsTo("LoadRewarded")[0].args, std::vector<std::string>{"reward-unit"});
    ASSERT_TRUE(RunUntil([&] { return AdSystem::AdManager::Instance()->adMobManager()->IsLoad(); }));
    engine::sdk::Platform::Reset();
}

}  // namespace
