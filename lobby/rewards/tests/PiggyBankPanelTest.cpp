/*
 * Drives the piggy bank panel from filling pigs to credited coins, with the store replaced by a
 * hook. The hook records product ids and keeps the callback for a sale that fell through, so a
 * test decides how its purchase ends. A finished sale is played by StoreReceipt, which saves the
 * receipt in the module and returns the arguments of the completion event. Once the sale is taken,
 * the panel reaches PurchaseDone and closes without a further press. A receipt still saved when
 * the panel opens is sent then, with no new sale.
 */
#include "app/LobbyGameUpdate.h"
#include "app/lobby/LobbyPanelHooks.h"
#include "core/EventManager.h"
#include "data/TableManager.h"
#include "engine/runtime/BuildPaths.h"
#include "engine/runtime/Crypto.h"
#include "engine/runtime/NetFormat.h"
#include "lobby/rewards/GoldPig.h"
#include "lobby/rewards/PiggyBankModule.h"
#include "lobby/rewards/PiggyBankPanel.h"
#include "lobby/rewards/SilverPig.h"
#include "lobby/rewards/tests/RewardServerFixture.h"
#include "lobby/rewards/tests/SoundsPlaying.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using Common::Event::EventManager;

class PiggyBankPanelTest : public rewardtest::RewardServerFixture {
protected:
    void SetUp() override {
        RewardServerFixture::SetUp();
        // The first test expects prices from the shop table, so it is loaded before a panel opens.
        std::ifstream in(engine::BuildPaths::Content().string() + "/bundles/table_shop/shop.json");
        std::stringstream text;
        text << in.rdbuf();
        TableManager::AddTable(text.str(), false);
        // The lambda captures this, so TearDown clears the hook before the fixture is destroyed; a
        // later call would otherwise reach a dead object.
        LobbyPanelHooks::Instance().buyProduct = [this](const BaseProductSingleData& product,
                                                        std::function<void()> onNotBought) {
            EXPECT_EQ(product.BuyingType, ::BuyingType::PiggyBank);
            bought.push_back(product.ProductId);
            notBought = std::move(onNotBought);
        };
    }
    void TearDown() override {
        LobbyPanelHooks::Instance().buyProduct = {};
        RewardServerFixture::TearDown();
    }
    // What the purchase manager raises once the store has sold the gold pig.
    static engine::ObjectArray StoreReceipt(const std::string& order) {
        // Dumped once and reused: the signature is a hash of these exact bytes, so other spacing
        // or key order would give another signature. ordered_json keeps the keys as written.
        const std::string receipt =
            nlohmann::ordered_json{{"orderId", order}, {"productId", "com.pellarine.casino.goldpig"}}.dump();
        const std::string signature =
            engine::crypto::Base64Encode(engine::crypto::Sha1(engine::crypto::AsBytes(receipt)));
        // Saved while the arguments are being built, so the module holds the receipt before the
        // event that carries it is dispatched.
        GameModuleManager::Get<PiggyBankModule>().SavePurchaseTemp(receipt, signature, 4, 3);
        return {engine::Any(receipt), engine::Any(signature), engine::Any(int32_t{4}), engine::Any(int32_t{3})};
    }

    std::vector<std::string> bought;
    std::function<void()> notBought;
};

TEST_F(PiggyBankPanelTest, APigFilledByPlayIsBoughtBrokenAndItsCoinsCreditedOnce) {
    // Bets of 40,000 add 4,000 to the silver pig and 10,000 to the gold one.
    Played("Quenmoor", 40'000);
    PiggyBankPanel* panel = Open<PiggyBankPanel>(PanelType::PiggyBankPanel);
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->CurrentState, PiggyBankPanel::PiggyBankClientState::CanPurchase);
    EXPECT_EQ(panel->PiggySalesView->silverPigView->moneyText->text(), "24,000");  // 20,000 and a tenth of the bets
    EXPECT_EQ(panel->PiggySalesView->goldPigView->moneyText->text(), "60,000");    // 50,000 and a quarter
    // Both pigs are filling: each shows its filling look alone.
    for (PigBase* pig : {static_cast<PigBase*>(panel->PiggySalesView->silverPigView.Get()),
                         static_cast<PigBase*>(panel->PiggySalesView->goldPigView.Get())}) {
        // Stops the test before the indexes below could run past the end.
        ASSERT_EQ(pig->piggyState.size(), 3u);
        EXPECT_EQ(pig->state(), 1);
        EXPECT_FALSE(pig->piggyState[0]->activeSelf());
        EXPECT_TRUE(pig->piggyState[1]->activeSelf());
        EXPECT_FALSE(pig->piggyState[2]->activeSelf());
        EXPECT_GT(pig->price(), 0.0f);  // the shop table prices both pigs
    }
    panel->OnClickBuyGoldPigButton();
    panel->OnClickBuySilverPigButton();  // already buying: nothing more
    EXPECT_EQ(bought, (std::vector<std::string>{"com.pellarine.casino.goldpig"}));
    // The chosen pig is kept outside the panel, which lets the last test set it without a press.
    EXPECT_EQ(PiggyBankModule::PiggyBankBreakTemp(), PigBase::GoldPigNumber);

    const int64_t credit = user_->Credit;
    EventManager::PiggyBankEvent()->DispatchCallback(
        Common::Event::EventTable::PiggyBankUpdate::OnPiggyBankPurchasesComplete, StoreReceipt("gold-1"));
    ASSERT_TRUE(Until([&] { return panel->CurrentState == PiggyBankPanel::PiggyBankClientState::PurchaseDone; }));
    EXPECT_EQ(panel->PiggyBrokenView->resultMoneyText->text(), "60,000");
    EXPECT_TRUE(panel->PiggyBrokenView->gameObject()->activeSelf());
    EXPECT_FALSE(panel->PiggySalesView->gameObject()->activeSelf());
    // The gold pig breaks with the first clip of the view's sound player.
    EXPECT_EQ(rewardtest::SoundsPlaying(), std::vector<std::string>{"piggy_break_gold"});
    EXPECT_FALSE(GameModuleManager::Get<PiggyBankModule>().CheckUnfinishedPurchase());
    ASSERT_TRUE(Until([] { return !IsOpen(PanelType::PiggyBankPanel); }));
    // Client and server must both rise by a single 60,000; a payout credited twice would show here
    // as 120,000.
    EXPECT_EQ(user_->Credit, credit + 60000);
    EXPECT_EQ(ServerCredit(), credit + 60000);
    // Closing after the break reads the pigs again: the gold one starts empty.
    ASSERT_TRUE(Until(
        [] { return GameModuleManager::Get<PiggyBankModule>().ResultData->piggyBankState->goldPigCoin == 50000; }));
    EXPECT_TRUE(LobbyGameUpdate::GameSuspendKeys().empty());
}

TEST_F(PiggyBankPanelTest, APurchaseTheStoreDidNotCompletePutsBothPigsOnOfferAgain) {
    Played("Quenmoor", 40'000);
    PiggyBankPanel* panel = Open<PiggyBankPanel>(PanelType::PiggyBankPanel);
    ASSERT_TRUE(panel);
    panel->OnClickBuyGoldPigButton();
    // Calling an empty std::function throws, so the hook must have stored one first.
    ASSERT_TRUE(notBought);
    notBought();  // cancelled at the store
    EXPECT_EQ(panel->CurrentState, PiggyBankPanel::PiggyBankClientState::CanPurchase);
    panel->OnClickBuySilverPigButton();
    // The hook appends, so the cancelled gold id stays in the list; the second id shows that the
    // silver button worked again.
    EXPECT_EQ(bought, (std::vector<std::string>{"com.pellarine.casino.goldpig", "com.pellarine.casino.silverpig"}));
    EXPECT_EQ(panel->CurrentState, PiggyBankPanel::PiggyBankClientState::Purchasing);
    // StoreReceipt never ran on this path, so no receipt is waiting to be sent.
    EXPECT_FALSE(GameModuleManager::Get<PiggyBankModule>().CheckUnfinishedPurchase());
}

TEST_F(PiggyBankPanelTest, APurchaseTheServerHasNotTakenIsSentWhenThePanelOpensAgain) {
    // Called for its save alone: the returned arguments are dropped and no completion event is
    // dispatched.
    StoreReceipt("gold-2");
    // No buy button is pressed here, so the pig to break has to be set by hand.
    PiggyBankModule::SetPiggyBankBreakTemp(PigBase::GoldPigNumber);
    // Read before the panel opens, since opening it is what sends the saved receipt.
    const int64_t credit = ServerCredit();
    PiggyBankPanel* panel = Open<PiggyBankPanel>(PanelType::PiggyBankPanel);
    ASSERT_TRUE(panel);
    ASSERT_TRUE(Until([&] { return panel->CurrentState == PiggyBankPanel::PiggyBankClientState::PurchaseDone; }));
    EXPECT_TRUE(bought.empty());
    EXPECT_EQ(GameModuleManager::Get<PiggyBankModule>().salePig, PigBase::GoldPigNumber);
    ASSERT_TRUE(Until([] { return !IsOpen(PanelType::PiggyBankPanel); }));
    // Nothing was played in this test, so the gold pig pays its starting 50,000.
    EXPECT_EQ(ServerCredit(), credit + 50000);
}

}  // namespace
