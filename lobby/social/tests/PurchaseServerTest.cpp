// Purchases end to end: the scripted store, the purchase manager and the devserver's shop over
// loop-back HTTP, with the shop book as shipped.
#include "app/LobbyGameUpdate.h"
#include "app/StartupRequestHooks.h"
#include "app/lobby/LobbyPanelHooks.h"
#include "app/lobby/LobbyStageHooks.h"
#include "app/tests/LobbyPanelTestSupport.h"
#include "data/TableManager.h"
#include "data/models/CSGameConfig.h"
#include "data/models/LobbyData.h"
#include "data/models/ShopData.h"
#include "engine/runtime/BuildPaths.h"
#include "engine/sdk/Platform.h"
#include "engine/sdk/ScriptedAttribution.h"
#include "engine/sdk/ScriptedStoreBilling.h"
#include "lobby/social/BingoIAPManager.h"
#include "lobby/social/PendingPurchases.h"
#include "lobby/social/PurchaseCompletePanel.h"
#include "lobby/social/SocialPanels.h"
#include "lobby/social/StoreIAPManager.h"
#include "net/DataStruct/LobbyStatus.h"
#include "tools/devserver/DevServer.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace {

using Common::Event::EventTable::LobbyUpdate;
using engine::sdk::PurchaseFailureReason;
using engine::sdk::PurchaseOutcome;
using engine::sdk::TransactionState;
using Json = nlohmann::ordered_json;

// A file that cannot be opened gives an empty string and no error.
std::string ReadFile(const std::filesystem::path& path) {
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

// Runs the game's own purchase code against a real devserver. Each test gets a server with an
// empty player database, a new guest account and a store started with the shipped shop book.
// Server credit and client credit are kept apart throughout: ServerCredit asks the server, while
// user_->Credit is what the player sees.
class PurchaseServerTest : public lobbytest::LobbyPanelFixture {
protected:
    void SetUp() override {
        LobbyPanelFixture::SetUp();
        // With a fresh folder, no accounts, credits or order ids from another test are in the
        // database.
        const std::filesystem::path folder = engine::testing::FreshFolder("purchase-server");
        devserver::DevServer::Options serverOptions{
            engine::BuildPaths::Content(), engine::BuildPaths::Bundles(), 0, folder / "players.sqlite", {}};
        // ShopRequests counts entries in the server's record of requests, so the record has to be
        // long enough for a whole test.
        serverOptions.keptRequests = 4096;
        server_ = std::make_unique<devserver::DevServer>(serverOptions);
        ASSERT_GT(server_->Start(), 0);
        // The address is known only once the server has started, so the game's service setting is
        // filled in from BaseUrl here.
        ServiceSetting setting;
        setting.serverpath.pro = server_->BaseUrl();
        Config::LobbyInitSetting = setting;
        token_ = NewGuest();
        // The token travels as the app keeps it, refreshed before every purchase.
        Pellarine::Lobby::WebService::hooks().getJWT = [this] { return token_; };
        // Called with a new token, this replaces token_, so the direct calls in Call go on using
        // the current one. Without a value the old token stays.
        Pellarine::Lobby::WebService::hooks().setJWT = [this](const std::optional<std::string>& jwt) {
            if (jwt) token_ = *jwt;
        };
        user_->SetJWT(token_);
        // The client starts with the server's figure, so the later comparisons between the two
        // begin from equal amounts.
        user_->SetMoneyAbsolute(ServerCredit(), false);

        TableManager::AddTable(R"({"ClassName": "#string", "Rows": [{"Id": 1305, "Eng": "A purchase waits"},
            {"Id": 1307, "Eng": "Thanks"}, {"Id": 1310, "Eng": "Not credited"}, {"Id": 1301, "Eng": "Not for sale"}, {"Id": 1302, "Eng": "Store closed"}]})",
                               false);
        // Amounts and ids in the tests come from this shipped table: ProductList[0] is 10,000
        // credits, ProductList[1] is 60,000 and PackageList[0] is 50,000.
        TableManager::AddTable(ReadFile(engine::BuildPaths::Content() / "bundles/table_shop/shop.json"), false);
        GameDatasManager::Register(std::make_shared<Common::Data::ShopData>());
        SocialPanels::BindHooks();
        Common::Event::EventManager::LobbyEvent()->AddCallback(LobbyUpdate::OnBuyComplete, bought_);
        engine::sdk::Platform::SetBilling(store_);
        engine::sdk::Platform::SetAttribution(attribution_);
        // Comes last because it needs the hooks bound by BindHooks, the shop data and the billing
        // service.
        StartStore();
    }
    void TearDown() override {
        // The callback captures this fixture and must be gone before it. The hooks, the store
        // manager and the suspend keys below are global and are emptied for the next test.
        Common::Event::EventManager::LobbyEvent()->RemoveCallback(LobbyUpdate::OnBuyComplete, bought_);
        StartupRequestHooks::Instance() = {};
        LobbyStageHooks::Instance() = {};
        LobbyPanelHooks::Instance() = {};
        BingoIAPManager::Instance()->buyingProductData.reset();
        StoreIAPManager::Reset();
        engine::sdk::Platform::Reset();
        LobbyGameUpdate::GameSuspendKeys().clear();
        LobbyPanelFixture::TearDown();
        // The server goes last, so it is still there while the base class takes the lobby down.
        server_.reset();
    }

    // Talks to the server directly, past the game's own web service, so that it can serve as an
    // independent check. Without a reply the result is a null Json; a body that is not JSON gives
    // a discarded value instead of an exception.
    Json Call(const std::string& method, const Json& body, const std::string& token = {}) {
        std::string base = server_->BaseUrl();
        base.pop_back();  // the trailing slash
        httplib::Client client(base);
        httplib::Headers headers;
        // Creating an account and logging in come before there is a token, so those calls send no
        // header.
        if (!token.empty()) headers.emplace("Authorization", token);
        auto reply = client.Post("/" + method, headers, body.dump(), "application/json");
        return reply ? Json::parse(reply->body, nullptr, false) : Json();
    }
    // Creates an account and logs in with the account name and password the server returned. The
    // token comes from the login, not from the creation. A field missing from an answer is read as
    // an empty string.
    std::string NewGuest() {
        const Json created =
            Call("LoginService/CreateAccount", {{"platform", 1}, {"accountType", 0}, {"imeiCode", "device-9"}});
        const Json login = Call("LoginService/Login", {{"platform", 1},
                                                       {"account", created.value("account", "")},
                                                       {"password", created.value("password", "")},
                                                       {"version", "1.1.10"}});
        engine::PlayerPrefs::SetString("Account", created.value("account", ""));
        return login.value("jwt", "");
    }
    // Reads the amount out of the first entry of userMoney. The value is fetched from the server
    // at each call and is never the client's copy.
    int64_t ServerCredit() {
        return Call("LoginService/GetAccountInfo", Json::object(), token_)["userMoney"][0][1].get<int64_t>();
    }

    // The login stage's start: the catalogue and the store connection.
    void StartStore() {
        StartupRequestHooks::Instance().purchaseManagerInit();
        // The store reports its start in a later frame. A purchase tried before that finds the
        // store closed.
        ASSERT_TRUE(RunUntil([this] { return store_->IsInitialized(); }));
    }
    // The app ends and starts again on the same preferences and the same store account.
    void Restart() {
        // The process does not really end, so the mask and the panels that would vanish with it
        // are removed by hand. Preferences and store transactions are left alone, because they are
        // what outlives a restart.
        root_->SetMask(MainControl::MaskType::ResourceLoading, false, true);
        PanelManager::Instance().RemoveAllPanel();
        engine::Engine::RunFrames(1);
        store_->Restart();
        StartStore();
    }
    // The app starts again, offers the purchase that waits, and the player sends it.
    void RestartAndSendTheWaitingPurchase() {
        // The checks in here leave only this function when they fail, which is why callers wrap it
        // in ASSERT_NO_FATAL_FAILURE. Sending goes through the dialog's OK button, as Shown() is
        // the offer at that point.
        Restart();
        ASSERT_TRUE(RunCheck());
        ASSERT_EQ(DialogText(), "A purchase waits");
        Shown()->EnterBtn->onClick().Invoke();
    }
    void Buy(const BaseProductSingleData& item) {
        // The catalogue is const and shared, so the buying type is set on a copy.
        BaseProductSingleData data = item;
        data.BuyingType = ::BuyingType::Shop;
        BingoIAPManager::Instance()->OnBuyProduct(data);
    }
    static const Common::Data::ShopData& Shop() { return GameDatasManager::Get<Common::Data::ShopData>(); }
    int Mask() const { return root_->MaskCount(MainControl::MaskType::ResourceLoading); }
    static PurchaseCompletePanel* CompletePanel() { return engine::Object::FindObjectOfType<PurchaseCompletePanel>(); }
    // Returns once the check has ended; the dialog it may have opened is still waiting for an
    // answer then.
    bool RunCheck() {
        engine::CoroutineHandle check =
            CoroutineV2::StartCoroutine(LobbyStageHooks::Instance().checkUnfinishedPurchases());
        return RunUntil([&] { return !check.IsRunning(); });
    }
    // Waits for the panel to be active, not just present, then accepts. One frame later the
    // credits have landed, as this fixture binds no reward effect.
    void Collect() {
        ASSERT_TRUE(RunUntil([] { return CompletePanel() && CompletePanel()->gameObject()->activeInHierarchy(); }));
        CompletePanel()->OnClickAccept();
        engine::Engine::RunFrames(1);
    }
    // Counts the confirmations that reached the server, refused ones included.
    size_t ShopRequests() const {
        const std::vector<std::string> requests = server_->Requests();
        return static_cast<size_t>(std::count(requests.begin(), requests.end(), "/ShopService/Purchase"));
    }

    std::unique_ptr<devserver::DevServer> server_;
    std::string token_;
    // Held through a shared pointer to the base type, so that a test can put a store of its own in
    // its place.
    std::shared_ptr<engine::sdk::ScriptedStoreBilling> store_ = std::make_shared<engine::sdk::ScriptedStoreBilling>();
    std::shared_ptr<engine::sdk::ScriptedAttribution> attribution_ =
        std::make_shared<engine::sdk::ScriptedAttribution>();
    int boughtCount_ = 0;
    Common::Event::EventCallback bought_ =
        Common::Event::EventCallback([this](const Common::Event::EventParam&) { ++boughtCount_; });
};

TEST_F(PurchaseServerTest, AProductIsBoughtConfirmedCreditedOnCollectAndItsReceiptForgottenOnceAccepted) {
    // Starts before the purchase, so everything logged on the way is covered by the checks at the
    // end.
    engine::LogCapture log;
    user_->NickName = "Nova Quill";
    const int64_t before = ServerCredit();
    Buy(Shop().ProductList[1]);  // 60,000 credits
    EXPECT_EQ(Mask(), 1);
    ASSERT_TRUE(RunUntil([this] { return boughtCount_ == 1; }));
    // The server credits the purchase when it confirms the receipt, while the client's figure
    // follows only at the collect.
    EXPECT_EQ(ServerCredit(), before + 60000);
    ASSERT_EQ(store_->transactions().size(), 1u);
    EXPECT_EQ(store_->transactions()[0].state, TransactionState::Finished);
    // Both sides are closed by now: the store's transaction is finished and no receipt waits to be
    // sent.
    EXPECT_TRUE(PendingPurchases::Empty());
    EXPECT_EQ(Mask(), 0);

    ASSERT_TRUE(CompletePanel());
    EXPECT_EQ(CompletePanel()->CreditText->text(), "60,000");
    EXPECT_EQ(user_->Credit, before);  // the coins bring it
    Collect();
    EXPECT_EQ(user_->Credit, ServerCredit());
    EXPECT_EQ(CompletePanel(), nullptr);
    // The purchase must leave no key behind that would keep a game suspended.
    EXPECT_TRUE(LobbyGameUpdate::GameSuspendKeys().empty());
    // The attribution SDK has the purchase data, its signature and the price to check and report.
    const std::vector<engine::sdk::CallRecord> reports = attribution_->CallsTo("ValidateAndSendInAppPurchase");
    ASSERT_EQ(reports.size(), 1u);
    // The receipt is wrapped twice: its Payload field is a string that is JSON again and holds the
    // purchase data and its signature. Hence the two parses.
    const Json payload = Json::parse(Json::parse(store_->transactions()[0].receipt)["Payload"].get<std::string>());
    // The order is signature, purchase data, price and currency, with both texts exactly as the
    // store gave them.
    EXPECT_EQ(reports[0].args, (std::vector<std::string>{payload["signature"], payload["json"], "0.99", "USD"}));
    EXPECT_EQ(StoreIAPManager::google_public_key().size(), 392u);
    // Neither the token (refreshed on the way), the receipt's purchase token nor the name is logged.
    for (const std::string& secret : {token_, std::string("token-GPA."), std::string("Nova Quill")})
        EXPECT_FALSE(log.Contains(secret)) << secret;
}

// Tells, for each purchase the store finishes, whether its receipt was kept by then.
class WatchedStore : public engine::sdk::ScriptedStoreBilling {
public:
    // Holds one entry for each purchase answered with Complete, true if its receipt was in
    // PendingPurchases at that moment. The order matters: the store does not deliver a finished
    // purchase again, so a receipt not kept by then would be lost if the app ended.
    std::vector<bool> keptWhenFinished;
    void Initialize(engine::sdk::StoreListener listener,
                    std::vector<engine::sdk::ProductDefinition> products) override {
        // The game's handler is copied out before the listener's is replaced; the new one calls
        // the copy, where calling the listener would lead back to itself.
        auto process = listener.ProcessPurchase;
        listener.ProcessPurchase = [this, process](const engine::sdk::Product& purchase) {
            // The game's handler runs first and the records are read before its result goes back,
            // which is the last moment before the store finishes the purchase.
            const engine::sdk::PurchaseProcessingResult result = process(purchase);
            const Json payload = Json::parse(Json::parse(purchase.receipt)["Payload"].get<std::string>());
            // PendingPurchases keeps the inner purchase data, not the store's whole receipt, so
            // this is the text to compare.
            const std::string receipt = payload["json"].get<std::string>();
            bool kept = false;
            for (const PendingPurchases::Entry& entry : PendingPurchases::All())
                kept = kept || entry.Receipt == receipt;
            // Any other answer leaves the transaction open, so there is nothing to note for it.
            if (result == engine::sdk::PurchaseProcessingResult::Complete) keptWhenFinished.push_back(kept);
            return result;
        };
        ScriptedStoreBilling::Initialize(std::move(listener), std::move(products));
    }
};

TEST_F(PurchaseServerTest, AReceiptIsKeptBeforeTheStoreIsToldThePurchaseIsComplete) {
    auto watched = std::make_shared<WatchedStore>();
    // SetUp has already started the manager with the plain store. The platform gets the watched
    // one, and the manager is started again to listen to it.
    store_ = watched;
    engine::sdk::Platform::SetBilling(store_);
    StartStore();
    Buy(Shop().ProductList[0]);
    ASSERT_TRUE(RunUntil([this] { return boughtCount_ == 1; }));
    // One purchase, finished once, with its receipt kept by then.
    EXPECT_EQ(watched->keptWhenFinished, std::vector<bool>{true});
    EXPECT_TRUE(PendingPurchases::Empty());  // and forgotten once accepted
}

// The one receipt waiting is the shop's four records; one delivered while it waits is kept beside
// them, not over them; the list an earlier version kept every receipt in is read as well.
TEST_F(PurchaseServerTest, TheWaitingReceiptIsTheShopsFourRecordsAndAnotherWaitsBesideThem) {
    using Common::Data::CSGameConfig;
    // Lists the receipts in the order All() gives them, so the checks below cover the order as
    // well.
    const auto receipts = [] {
        std::vector<std::string> texts;
        for (const PendingPurchases::Entry& entry : PendingPurchases::All()) texts.push_back(entry.Receipt);
        return texts;
    };
    // The fields are receipt, signature, product index, product type and the store's transaction
    // id.
    ASSERT_TRUE(PendingPurchases::Add({"receipt-A", "signature-A", 3, 1, "GPA.A"}));
    EXPECT_EQ(CSGameConfig::IAPReceiptTemp(), "receipt-A");
    EXPECT_EQ(CSGameConfig::IAPSignatureTemp(), "signature-A");
    EXPECT_EQ(CSGameConfig::IAPProductIndexTemp(), 3);
    EXPECT_EQ(CSGameConfig::IAPProductTypeTemp(), 1);
    // As long as a single receipt waits, the four records are enough and the list is not written.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(PendingPurchases::kListKey));
    // Adding the same receipt again still reports success, because it is kept, but makes no second
    // entry.
    ASSERT_TRUE(PendingPurchases::Add({"receipt-A", "signature-A", 3, 1, "GPA.A"}));
    EXPECT_EQ(receipts(), std::vector<std::string>{"receipt-A"}) << "a receipt is kept once";

    ASSERT_TRUE(PendingPurchases::Add({"receipt-B", "signature-B", 4, 2, "GPA.B"}));
    EXPECT_EQ(CSGameConfig::IAPReceiptTemp(), "receipt-A") << "the waiting one stays";
    EXPECT_EQ(receipts(), (std::vector<std::string>{"receipt-A", "receipt-B"}));
    // Removing A empties the four records; B is not moved up into them but stays in the list.
    PendingPurchases::Remove("receipt-A");
    EXPECT_EQ(CSGameConfig::IAPReceiptTemp(), "");
    EXPECT_EQ(CSGameConfig::IAPProductIndexTemp(), 0);
    EXPECT_EQ(receipts(), std::vector<std::string>{"receipt-B"});
    // The records are free again, so C goes there and not to the list. All() reads the records
    // before the list, which puts C ahead of the older B.
    ASSERT_TRUE(PendingPurchases::Add({"receipt-C", "signature-C", 1, 0, "GPA.C"}));
    EXPECT_EQ(CSGameConfig::IAPReceiptTemp(), "receipt-C");
    EXPECT_EQ(receipts(), (std::vector<std::string>{"receipt-C", "receipt-B"}));
    PendingPurchases::Remove("receipt-B");
    PendingPurchases::Remove("receipt-C");
    EXPECT_TRUE(PendingPurchases::Empty());

    // A receipt refused for now, as an earlier version kept it: in the list alone. The next start
    // offers it; sent again, it is accepted and forgotten.
    server_->Lobby().ProvokeStatus("ShopService/Purchase", LobbyStatus::Maintenance);
    Buy(Shop().ProductList[0]);
    // The refusal is over when the mask is down and its dialog is up.
    ASSERT_TRUE(RunUntil([this] { return Mask() == 0 && Shown(); }));
    ASSERT_EQ(PendingPurchases::All().size(), 1u);
    // Copied by value, because the records it comes from are cleared in the next step.
    const PendingPurchases::Entry waiting = PendingPurchases::All()[0];
    CSGameConfig::ClearPurchaseTemp();
    // Writes the real receipt and signature back as the only entry of the list. The server can
    // accept them, although the transaction id here is a made-up one.
    engine::PlayerPrefs::SetString(PendingPurchases::kListKey, Json::array({{{"Receipt", waiting.Receipt},
                                                                             {"Signature", waiting.Signature},
                                                                             {"ProductIndex", waiting.ProductIndex},
                                                                             {"ProductType", waiting.ProductType},
                                                                             {"TransactionID", "GPA.old"}}})
                                                                   .dump());
    // The refusal left a dialog and a forced sign-out behind. Both are cleared, or the offer after
    // the restart could not be told from them.
    MessageManager::ClearAllMessage();
    root_->IsDoForceLogout = false;
    ASSERT_NO_FATAL_FAILURE(RestartAndSendTheWaitingPurchase());
    ASSERT_TRUE(RunUntil([this] { return boughtCount_ == 1; }));
    EXPECT_TRUE(PendingPurchases::Empty());
    Collect();
}

TEST_F(PurchaseServerTest, APurchaseRedeliveredAfterARestartIsCreditedOnce) {
    const int64_t before = ServerCredit();
    // Interrupted leaves the purchase paid for and delivered but not finished, so the store hands
    // it over again when it next starts.
    store_->purchaseOutcomes.Push(PurchaseOutcome::Interrupted());
    Buy(Shop().PackageList[0]);  // the starter package: 50,000 credits
    engine::Engine::RunFrames(10);
    ASSERT_EQ(store_->transactions().size(), 1u);
    EXPECT_EQ(store_->transactions()[0].state, TransactionState::Delivered);

    // Nothing under way asked for it: it is the catalogue's package, bought in the shop.
    Restart();
    ASSERT_TRUE(RunUntil([this] { return boughtCount_ == 1; }));
    EXPECT_EQ(ServerCredit(), before + 50000);
    // The package is recorded although no purchase was under way: its type and index come from the
    // catalogue.
    EXPECT_EQ(user_->IapPackageList, (std::vector<int32_t>{1}));
    Collect();
    EXPECT_EQ(user_->Credit, ServerCredit());

    // The transaction is finished and the receipt forgotten, so a second restart has nothing to
    // deliver or to offer, and the number of requests stays at 1.
    Restart();
    ASSERT_TRUE(RunCheck());
    engine::Engine::RunFrames(10);
    EXPECT_EQ(Shown(), nullptr);
    EXPECT_EQ(ShopRequests(), 1u);
    EXPECT_EQ(ServerCredit(), before + 50000);
}

TEST_F(PurchaseServerTest, AReceiptSentAgainAfterItsAnswerWentMissingIsCreditedOnce) {
    const int64_t before = ServerCredit();
    Buy(Shop().ProductList[0]);
    ASSERT_TRUE(RunUntil([this] { return boughtCount_ == 1; }));
    Collect();
    ASSERT_EQ(user_->Credit, before + 10000);

    // As if the answer had not come: the receipt kept, the app restarted with the server's credit.
    const std::string sent = store_->transactions()[0].receipt;
    const Json payload = Json::parse(Json::parse(sent)["Payload"].get<std::string>());
    // The same receipt and signature are put back under another transaction id. The server has
    // already credited this receipt once.
    ASSERT_TRUE(PendingPurchases::Add({payload["json"], payload["signature"], 1, 1, "GPA.again"}));
    ASSERT_NO_FATAL_FAILURE(RestartAndSendTheWaitingPurchase());
    // OnBuyComplete comes for the repeated receipt too, so it tells that the receipt was accepted,
    // not that credits were added.
    ASSERT_TRUE(RunUntil([this] { return boughtCount_ == 2; }));
    EXPECT_EQ(ServerCredit(), before + 10000);
    // The second acceptance adds nothing on either side: 10,000 and not 20,000.
    EXPECT_EQ(user_->Credit, before + 10000);
    EXPECT_EQ(CompletePanel(), nullptr);  // nothing new to collect
    EXPECT_TRUE(PendingPurchases::Empty());
    EXPECT_EQ(Mask(), 0);
}

TEST_F(PurchaseServerTest, APurchaseMadeWhileAnotherIsWaitingForItsCollectShowsItsOwnPanelNext) {
    const int64_t before = ServerCredit();
    Buy(Shop().ProductList[1]);  // 60,000 credits
    ASSERT_TRUE(RunUntil([this] { return boughtCount_ == 1; }));
    ASSERT_TRUE(CompletePanel());
    Buy(Shop().ProductList[0]);  // 10,000 credits, bought before the first panel is collected
    // Waits for the request and the mask, not for a second OnBuyComplete, because that one may
    // come only after the first panel has been collected.
    ASSERT_TRUE(RunUntil([this] { return ShopRequests() == 2 && Mask() == 0; }));
    engine::Engine::RunFrames(10);
    // Both purchases are confirmed at the server, 60,000 + 10,000, while the client has not
    // collected either of them.
    EXPECT_EQ(ServerCredit(), before + 70000);
    EXPECT_EQ(CompletePanel()->CreditText->text(), "60,000");  // the first stays to be collected
    Collect();
    // Collecting the first panel makes room for the second, which shows its own amount and not the
    // sum.
    ASSERT_TRUE(RunUntil([this] { return boughtCount_ == 2; }));
    ASSERT_TRUE(CompletePanel());
    EXPECT_EQ(CompletePanel()->CreditText->text(), "10,000");
    Collect();
    EXPECT_EQ(user_->Credit, before + 70000);
    EXPECT_EQ(CompletePanel(), nullptr);
    EXPECT_EQ(Mask(), 0);
    EXPECT_TRUE(PendingPurchases::Empty());
}

TEST_F(PurchaseServerTest, TwoPurchasesBeforeTheFirstDeliveryAreEachMatchedToTheirOwnProduct) {
    const int64_t before = ServerCredit();
    Buy(Shop().ProductList[0]);  // 10,000 credits
    Buy(Shop().PackageList[2]);  // the store has one purchase open at a time: refused
    // Each call raised the mask, the refused one included, so each has to release its own share
    // for the count to come back to 0.
    EXPECT_EQ(Mask(), 2);
    ASSERT_TRUE(RunUntil([this] { return boughtCount_ == 1; }));
    EXPECT_EQ(ServerCredit(), before + 10000);
    // The refused package must not be recorded in place of the product that was delivered.
    EXPECT_FALSE(user_->IapPackageList.has_value());
    EXPECT_EQ(Mask(), 0);
    EXPECT_TRUE(BingoIAPManager::Instance()->purchasesUnderWay().empty());
    EXPECT_EQ(Shown(), nullptr);
}

TEST_F(PurchaseServerTest, EachStoreFailureFreesTheLobbyAndSendsAndKeepsNothing) {
    // One cancel, then one failure for each value from 0 up to Unknown. This relies on the reasons
    // being numbered without gaps and on Unknown being the last.
    std::vector<PurchaseOutcome> outcomes{PurchaseOutcome::Cancelled()};
    for (int reason = 0; reason <= static_cast<int>(PurchaseFailureReason::Unknown); ++reason)
        outcomes.push_back(PurchaseOutcome::Failed(static_cast<PurchaseFailureReason>(reason)));
    for (const PurchaseOutcome& outcome : outcomes) {
        SCOPED_TRACE(std::string(engine::sdk::ToString(outcome.reason)));
        store_->purchaseOutcomes.Push(outcome);
        Buy(Shop().ProductList[2]);
        ASSERT_TRUE(RunUntil([this] { return Mask() == 0; }));
        // A few more frames, so that a late message or a receipt kept afterwards would still be
        // caught.
        engine::Engine::RunFrames(5);
        EXPECT_EQ(Shown(), nullptr);
        EXPECT_TRUE(PendingPurchases::Empty());
        EXPECT_TRUE(BingoIAPManager::Instance()->purchasesUnderWay().empty());
    }
    EXPECT_EQ(ShopRequests(), 0u);
    EXPECT_EQ(boughtCount_, 0);

    // A store that did not start: the player is told, and it is asked to start again.
    store_->Restart();
    // Makes the next Initialize fail, so the manager is left without a working store.
    store_->initializeFailure = engine::sdk::InitializationFailureReason::PurchasingUnavailable;
    StartupRequestHooks::Instance().purchaseManagerInit();
    engine::Engine::RunFrames(5);
    Buy(Shop().ProductList[2]);
    EXPECT_EQ(DialogText(), "Store closed");
    EXPECT_EQ(Mask(), 0);
    // Three calls in all: the one in SetUp, the failed start above, and the one made because the
    // player tried to buy.
    EXPECT_EQ(store_->CountCalls("Initialize"), 3u);
}

// The red ball, the paid lucky round and the pigs sell at the store like the shop's products, and
// each receipt goes to its feature, kept, once; none reaches the shop's confirmation.
TEST_F(PurchaseServerTest, EachFeatureProductIsSoldAtTheStoreAndHandedToItsFeatureOnce) {
    // Ties a row of the shop's layout to the feature that sells it and to the product id the store
    // must be asked for.
    struct Case {
        int32_t layoutRow;
        ::BuyingType feature;
        std::string productId;
    };
    const Case cases[] = {
        {Common::Data::ShopData::DailyBingoLayoutRow, ::BuyingType::DailyBonus, "com.pellarine.casino.dailybingo"},
        {Common::Data::ShopData::LuckyBonusLayoutRow, ::BuyingType::LuckyBonusGame, "com.pellarine.casino.timereward"},
        {Common::Data::ShopData::SilverPigLayoutRow, ::BuyingType::PiggyBank, "com.pellarine.casino.silverpig"},
        {Common::Data::ShopData::GoldPigLayoutRow, ::BuyingType::PiggyBank, "com.pellarine.casino.goldpig"},
    };
    std::vector<std::pair<::BuyingType, std::string>> kept;
    // Stands in for the features' own keeping of receipts. Returning true tells the purchase code
    // that the receipt has been kept.
    LobbyPanelHooks::Instance().keepFeaturePurchase = [&](::BuyingType feature, const std::string& receipt,
                                                          const std::string&, int32_t, int32_t) {
        kept.emplace_back(feature, receipt);
        return true;
    };
    std::vector<std::string> heard;
    // One callback listens to the events of all three features, so the size of heard counts every
    // delivery, whichever feature it is for. The event carries four arguments, and the receipt is
    // the first.
    auto hear = Common::Event::EventCallback([&](const Common::Event::EventParam& obj) {
        ASSERT_TRUE(obj && obj->size() == 4u);
        heard.push_back((*obj)[0].As<std::string>());
    });
    using namespace Common::Event;
    EventManager::LobbyEvent()->AddCallback(EventTable::LobbyUpdate::OnDailyBingoPurchasesComplete, hear);
    EventManager::TimeRewardsEvent()->AddCallback(EventTable::TimeRewardsUpdate::OnLuckyGamePurchasesComplete, hear);
    EventManager::PiggyBankEvent()->AddCallback(EventTable::PiggyBankUpdate::OnPiggyBankPurchasesComplete, hear);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.productId);
        const SystemSingleData* product = Shop().SystemProduct(c.layoutRow);
        ASSERT_TRUE(product);
        EXPECT_EQ(product->ProductId, c.productId);
        // The feature must also be found from the product id alone, because a purchase delivered
        // after a restart has no buyer waiting for it.
        EXPECT_EQ(Shop().SystemProductUse(c.productId), c.feature);
        BaseProductSingleData item = *product;
        item.BuyingType = c.feature;
        bool notBought = false;
        // Cancelled first: the feature hears of it and may offer the product again.
        store_->purchaseOutcomes.Push(PurchaseOutcome::Cancelled());
        // The second argument is called when the purchase does not come about. The same item is
        // bought again below, so a cancel must not leave it blocked.
        LobbyPanelHooks::Instance().buyProduct(item, [&] { notBought = true; });
        ASSERT_TRUE(RunUntil([&] { return notBought; }));
        EXPECT_EQ(Mask(), 0);
        // The list grows over all cases, so each delivery is measured against its size just before
        // the purchase.
        const size_t before = heard.size();
        LobbyPanelHooks::Instance().buyProduct(item, [&] { notBought = true; });
        ASSERT_TRUE(RunUntil([&] { return heard.size() == before + 1; }));
        EXPECT_EQ(Mask(), 0);
        // The daily bonus is left out here; this check covers the features whose receipts go
        // through keepFeaturePurchase.
        if (c.feature != ::BuyingType::DailyBonus) {
            ASSERT_FALSE(kept.empty());
            // What was kept and what the feature heard are the same receipt, tagged with the right
            // feature.
            EXPECT_EQ(kept.back(), std::make_pair(c.feature, heard.back()));
        }
        EXPECT_NE(heard.back().find(c.productId), std::string::npos);
    }
    // A pig paid for while the app went away is delivered again at the next start: to the piggy
    // bank, not the shop.
    store_->purchaseOutcomes.Push(PurchaseOutcome::Interrupted());
    BaseProductSingleData gold = *Shop().SystemProduct(Common::Data::ShopData::GoldPigLayoutRow);
    gold.BuyingType = ::BuyingType::PiggyBank;
    // The callback for a purchase that does not come about may be left empty.
    LobbyPanelHooks::Instance().buyProduct(gold, {});
    engine::Engine::RunFrames(10);
    const size_t before = heard.size();
    Restart();
    ASSERT_TRUE(RunUntil([&] { return heard.size() == before + 1; }));
    EXPECT_EQ(kept.back().first, ::BuyingType::PiggyBank);
    engine::Engine::RunFrames(10);
    // Ten more frames must bring no second delivery of the same pig.
    EXPECT_EQ(heard.size(), before + 1);
    // Holds for the whole test: no feature receipt was sent to the shop's confirmation or put
    // among its waiting receipts.
    EXPECT_EQ(ShopRequests(), 0u);
    EXPECT_TRUE(PendingPurchases::Empty());

    // The callback refers to local variables, so it is removed from all three event tables before
    // they go out of scope.
    EventManager::LobbyEvent()->RemoveCallback(EventTable::LobbyUpdate::OnDailyBingoPurchasesComplete, hear);
    EventManager::TimeRewardsEvent()->RemoveCallback(EventTable::TimeRewardsUpdate::OnLuckyGamePurchasesComplete, hear);
    EventManager::PiggyBankEvent()->RemoveCallback(EventTable::PiggyBankUpdate::OnPiggyBankPurchasesComplete, hear);
}

// One purchase of an offer at a time: taps again while it is at the store, or while a feature's
// receipt waits for the lobby server, start no second purchase at the store.
TEST_F(PurchaseServerTest, AnOfferIsBoughtOnceHoweverOftenItsBuyIsTappedWhileItsPurchaseIsInFlight) {
    // Plays the feature's receipt that has been kept but not yet taken by the lobby server. The
    // hook below sets it and returns true in one expression, and the other hook reports it back.
    bool waiting = false;
    LobbyPanelHooks::Instance().keepFeaturePurchase = [&](::BuyingType, const std::string&, const std::string&, int32_t,
                                                          int32_t) { return waiting = true; };
    LobbyPanelHooks::Instance().featurePurchaseWaiting = [&](::BuyingType feature) {
        return feature == ::BuyingType::LuckyBonusGame && waiting;
    };
    BaseProductSingleData lucky = *Shop().SystemProduct(Common::Data::ShopData::LuckyBonusLayoutRow);
    lucky.BuyingType = ::BuyingType::LuckyBonusGame;
    // The counts below are relative to this one.
    const size_t started = store_->CountCalls("InitiatePurchase");
    // The three taps come within one frame, with the first purchase still open at the store.
    for (int tap = 0; tap < 3; ++tap) LobbyPanelHooks::Instance().buyProduct(lucky, {});
    EXPECT_EQ(store_->CountCalls("InitiatePurchase"), started + 1);
    ASSERT_TRUE(RunUntil([&] { return waiting && Mask() == 0; }));
    // The store is idle again, so it is the waiting receipt alone that stops this tap.
    LobbyPanelHooks::Instance().buyProduct(lucky, {});
    engine::Engine::RunFrames(10);
    EXPECT_EQ(store_->CountCalls("InitiatePurchase"), started + 1);
    // Once the server has taken the receipt the offer sells again.
    waiting = false;
    LobbyPanelHooks::Instance().buyProduct(lucky, {});
    EXPECT_EQ(store_->CountCalls("InitiatePurchase"), started + 2);
    // This purchase has to be over before the shop's turn, as the store has only one open at a
    // time.
    ASSERT_TRUE(RunUntil([&] { return waiting && Mask() == 0; }));

    const size_t sent = ShopRequests();
    // The same rule for a shop product, where the purchase under way is what stops the second and
    // third tap.
    for (int tap = 0; tap < 3; ++tap) Buy(Shop().ProductList[0]);
    ASSERT_TRUE(RunUntil([this] { return boughtCount_ == 1 && Mask() == 0; }));
    engine::Engine::RunFrames(10);
    EXPECT_EQ(boughtCount_, 1);
    EXPECT_EQ(ShopRequests(), sent + 1);
    // Two rounds of the lucky product and one shop product make three starts for eight taps.
    EXPECT_EQ(store_->CountCalls("InitiatePurchase"), started + 3);
}

// A refusal that may pass (maintenance, a lost session) signs the player out; the receipt waits.
TEST_F(PurchaseServerTest, AReceiptRefusedForNowIsKeptForTheNextStartAndLeavesTheGameFree) {
    // Reports a bingo game as the current one, so that the check on suspend keys covers a player
    // who is in a game.
    LobbyShellHooks::Instance().lobbyGameType = [] { return static_cast<int32_t>(LobbyGameType::BingoGame); };
    for (const int32_t status : {LobbyStatus::Maintenance, LobbyStatus::TokenRefused}) {
        SCOPED_TRACE(status);
        // The counters run on through both rounds, so each round compares with its own starting
        // values.
        const int bought = boughtCount_;
        const size_t sent = ShopRequests();
        server_->Lobby().ProvokeStatus("ShopService/Purchase", status);
        Buy(Shop().ProductList[0]);
        ASSERT_TRUE(RunUntil([this] { return Mask() == 0 && Shown(); }));
        EXPECT_TRUE(root_->IsDoForceLogout);
        EXPECT_EQ(boughtCount_, bought);
        EXPECT_TRUE(LobbyGameUpdate::GameSuspendKeys().empty());
        // The receipt survives the refusal, and the forced sign-out above leads to the restart at
        // which it is offered again.
        ASSERT_EQ(PendingPurchases::All().size(), 1u);
        EXPECT_EQ(CompletePanel(), nullptr);

        // The next start offers it once; sent again, it is accepted.
        MessageManager::ClearAllMessage();
        // Cleared by hand, as a real restart would begin without the sign-out of the last session.
        root_->IsDoForceLogout = false;
        ASSERT_NO_FATAL_FAILURE(RestartAndSendTheWaitingPurchase());
        ASSERT_TRUE(RunUntil([&] { return boughtCount_ == bought + 1; }));
        EXPECT_TRUE(PendingPurchases::Empty());
        // Two requests in this round: the refused one and the one sent again after the restart.
        EXPECT_EQ(ShopRequests(), sent + 2);
        // Closes the panel, so that the next round starts without one and its check for a missing
        // panel holds.
        Collect();
    }
}

// One way for the server to refuse a receipt for good. The name only labels a failing round.
struct FinalRefusalCase {
    const char* name;
    int32_t provoked;  // a status the server is made to answer; 0: the devserver's own refusal
};

// A receipt the server refuses for good is forgotten with a word to the player: kept, it would be
// offered and refused at every start, each time ending in a forced sign-out.
TEST_F(PurchaseServerTest, AReceiptRefusedForGoodIsSettledAndNeverSentAgain) {
    const std::vector<FinalRefusalCase> cases = {
        {"an order bought before", 0},
        {"a body the server cannot read", LobbyStatus::BadRequest},
        {"a record that does not match", LobbyStatus::RequestRefused},
    };
    const int64_t before = ServerCredit();
    // Fixes the order id of the first purchase, so that the first case can present the same order
    // a second time.
    store_->orderIds.Push("GPA.1111-2222-3333-44444");
    Buy(Shop().ProductList[0]);  // 10,000 credits
    ASSERT_TRUE(RunUntil([this] { return boughtCount_ == 1; }));
    Collect();
    for (const FinalRefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A status other than 0 is forced on the next purchase request. With 0 the server decides
        // by itself: it already credited this order for ProductList[0] and now gets it for
        // ProductList[1].
        if (c.provoked)
            server_->Lobby().ProvokeStatus("ShopService/Purchase", c.provoked);
        else
            store_->orderIds.Push("GPA.1111-2222-3333-44444");  // the same order for another product
        const size_t sent = ShopRequests();
        // Taken before the purchase, so the check below sees whether this one was finished at the
        // store.
        const size_t finished = store_->CountCalls("FinishTransaction");
        Buy(Shop().ProductList[1]);
        ASSERT_EQ(DialogText(), "Not credited");
        // This is the difference from a refusal that may pass: the player is told but stays signed
        // in.
        EXPECT_FALSE(root_->IsDoForceLogout);
        EXPECT_EQ(Mask(), 0);
        EXPECT_TRUE(PendingPurchases::Empty());
        // The store is told that the purchase is complete although the server refused it. Left
        // open, it would be delivered again at the next start and refused again.
        EXPECT_EQ(store_->CountCalls("FinishTransaction"), finished + 1);
        EXPECT_EQ(store_->transactions().back().state, TransactionState::Finished);
        // Still the 1 from the first purchase: a refused receipt raises no OnBuyComplete.
        EXPECT_EQ(boughtCount_, 1);
        EXPECT_EQ(CompletePanel(), nullptr);
        EXPECT_EQ(ServerCredit(), before + 10000);

        // The next start offers nothing and sends nothing.
        Shown()->EnterBtn->onClick().Invoke();
        // The dialog is closed and the messages are emptied, so that one shown after the restart
        // could only come from the new start.
        MessageManager::ClearAllMessage();
        Restart();
        ASSERT_TRUE(RunCheck());
        engine::Engine::RunFrames(10);
        EXPECT_EQ(Shown(), nullptr);
        // The restart added no request: the single one since the count was taken is the refused
        // purchase itself.
        EXPECT_EQ(ShopRequests(), sent + 1);
    }
}

}  // namespace
