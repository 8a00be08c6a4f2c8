#pragma once

#include "data/models/MailData.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/ui/Text.h"
#include "lobby/social/MailItemObj.h"
#include "ui/core/PanelBase.h"
#include "ui/widgets/ScrollRectV2.h"
#include "ui/widgets/ScrollRectV2_Resource.h"

#include <cstdint>
#include <vector>

// The player's mail box: one row a mail, each collected alone or all at once; the rewards are
// what the lobby server paid.
class MailPanel : public PanelBase {
public:
    MailPanel() = default;
    MailPanel(const MailPanel& other) = default;

    engine::Ref<ScrollRectV2_Resource> ScrollRectObj;
    // [0] shown without mail, [1] with.
    std::vector<engine::Ref<engine::GameObject>> StatusObj;
    engine::Ref<engine::Text> CollectAllBtnText;
    engine::Ref<engine::Text> PanelTitleText;
    engine::Ref<engine::Text> ExpireText;
    engine::Ref<engine::Text> NoMailText;
    engine::Ref<engine::Transform> RewardsPos;
    engine::Ref<engine::Text> ComfirmBtnText;

    PanelType Type() const override { return PanelType::MailPanel; }
    engine::Coroutine Init(::PopType popType, engine::ObjectArray objs) override;
    void UpdateUI(const engine::ObjectArray& param = {});
    void SetItemInfo(int32_t index, engine::GameObject* go);
    void OnClickCollectAll();
    void ClickCollect(const MailItemData& data, MailItemObj::CollectFxAction callback);
    void OnClickGoToFriendPanel();
    void OnCloseUI();

    // Tells the lobby server the new mail was seen; the result is only logged.
    static engine::Coroutine UpdateMailNewFlag();
    // Collects one mail (or every mail for none) on the web service's owner, so a closed panel
    // does not stop it; the mail leaves the box only once the server has paid it. While a claim
    // of the same mail (or of all) runs, another sends nothing. A refusal is told to the player
    // and refetches the box; other failures go to the common error handler.
    static engine::Coroutine MailCollect(engine::Ref<MailPanel> panel, std::optional<MailItemData> info,
                                         MailItemObj::CollectFxAction callback);

    void Awake() override;
    void OnDestroy() override;
};
