#include "app/CSMessage.h"
#include "app/MainControl.h"
#include "data/GameDatasManager.h"
#include "data/UserData.h"
#include "engine/loop/Engine.h"
#include "engine/object/GameObject.h"
#include "net/WebService.h"

#include <gtest/gtest.h>

namespace {

using Mask = MainControl::MaskType;

class MainControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        root_ = engine::GameObject::Create("MainControl")->AddComponent<MainControl>();
    }
    void TearDown() override {
        engine::Engine::Reset();
        Pellarine::Lobby::WebService::hooks() = {};
        GameDatasManager::Reset();
        CSMessage::Pending().clear();
    }
    MainControl* root_ = nullptr;
};

TEST_F(MainControlTest, MasksCountTheirShows) {
    struct Step {
        bool show, force;
        int32_t count;
    };
    const Step steps[] = {{true, false, 1}, {true, false, 2}, {false, false, 1}, {true, false, 2},
                          {false, true, 0}, {false, false, 0}, {true, false, 1}};
    for (const Step& step : steps) {
        root_->SetMask(Mask::Empty, step.show, step.force);
        EXPECT_EQ(root_->MaskCount(Mask::Empty), step.count);
        EXPECT_EQ(root_->IsMaskShown(Mask::Empty), step.count > 0);
    }
    root_->SetMask(Mask::Loading, true, false);  // no mask object
    EXPECT_FALSE(root_->IsMaskShown(Mask::Loading));
    EXPECT_EQ(MainControl::Instance(), root_);
}

TEST_F(MainControlTest, TheWebServiceReachesTheMasksMessagesAndToken) {
    auto user = std::make_shared<Common::Data::UserData>();
    user->SetJWT("tok");
    GameDatasManager::Register(user);
    auto& hooks = Pellarine::Lobby::WebService::hooks();
    hooks.setMask(Pellarine::Lobby::WebService::MASK_RESOURCE_LOADING, true, false);
    EXPECT_TRUE(root_->IsMaskShown(Mask::ResourceLoading));
    hooks.showOkMessage("COMMON_MOVE_TEMPORARILY");
    ASSERT_EQ(CSMessage::Pending().size(), 1u);
    EXPECT_EQ(CSMessage::Pending().front().msg, "COMMON_MOVE_TEMPORARILY");
    EXPECT_FALSE(CSMessage::Pending().front().title);
    EXPECT_EQ(hooks.getJWT(), "tok");
}

}  // namespace
