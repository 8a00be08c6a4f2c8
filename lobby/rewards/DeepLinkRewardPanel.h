#pragma once

#include "app/AttributionHooks.h"
#include "core/BaseEvent.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "lobby/rewards/RewardViews.h"
#include "ui/core/PanelBase.h"

#include <cstdint>
#include <functional>
#include <vector>

// The outcome of a deep-link claim: the reward with its collect button, or the reason why there is
// none. It opens hidden, holds the lobby and any game suspended, and closes when the claim finds
// nothing to show.
class DeepLinkRewardPanel : public PanelBase {
public:
    static constexpr const char* SuspendKey = "DeepLinkRewardPanel";
    // How the app was reached through the link. The attribution glue installs it; unset, the link
    // opened the app.
    static inline std::function<AttributionLinkType()> AppsFlyerLinkType;

    engine::Ref<engine::GameObject> SuccessGrp;
    engine::Ref<engine::Text> CreditText;
    engine::Ref<engine::Text> CollectBtnText;
    engine::Ref<engine::GameObject> FailGrp;
    std::vector<engine::Ref<engine::GameObject>> Content;
    engine::Ref<engine::Text> ComfirmBtnText;
    std::vector<std::vector<int64_t>> rewards;

    DeepLinkRewardPanel() = default;
    DeepLinkRewardPanel(const DeepLinkRewardPanel& other)
        : PanelBase(other),
          SuccessGrp(other.SuccessGrp),
          CreditText(other.CreditText),
          CollectBtnText(other.CollectBtnText),
          FailGrp(other.FailGrp),
          Content(other.Content),
          ComfirmBtnText(other.ComfirmBtnText) {}

    PanelType Type() const override { return PanelType::DeepLinkRewardPanel; }
    engine::Coroutine Init(::PopType popType, engine::ObjectArray objs) override;
    void OnGetReward(const Common::Event::EventParam& args);
    void OnNoReward(const Common::Event::EventParam& args);
    void OnDeepLinkDirectClose(const Common::Event::EventParam& args);
    // The collect button: the reward flies and is credited, then the panel closes. A second press
    // while it flies does nothing.
    void OnCollectReward();
    void OnClickConfrim();
    void OnClose() override;

protected:
    void OnDestroy() override;

private:
    void RemoveEvent();
    bool collecting_ = false;
    RewardViews::SuspendHold suspend_{SuspendKey};
};
