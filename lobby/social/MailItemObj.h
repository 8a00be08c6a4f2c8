#pragma once

#include "data/models/MailData.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// One mail of the mail panel: its title, date, reward icons and collect button.
class MailItemObj : public engine::Behaviour {
public:
    using RewardRows = std::vector<std::vector<int64_t>>;
    // What the row plays once its mail is paid: the paid rewards and whether all mails were taken.
    using CollectFxAction = std::function<void(const RewardRows& rewards, bool isCollectAll)>;
    using CollectCallback = std::function<void(const MailItemData& mail, CollectFxAction fx)>;

    MailItemObj() = default;
    MailItemObj(const MailItemObj& other) = default;

    engine::Ref<engine::Transform> ItemContainer;
    engine::Ref<engine::Text> TitleTxt;
    engine::Ref<engine::Text> DateTxt;
    engine::Ref<engine::Transform> FxContainer;
    engine::Ref<engine::Text> CollectBtnText;

    void SetItemIndex(const MailItemData& data, CollectCallback collectCallback);
    void UpdateUI();
    void OnClickCollect();
    // Credits the paid rewards as the coin effect from the row lands.
    void CollectFx(const RewardRows& rewards, bool isCollectAll);
    // The reward effect from `start`; the rewards are credited when its coins land.
    static void PlayRewardEffect(const RewardRows& rewards, engine::Transform* start);

    const std::optional<MailItemData>& data() const { return _data; }

private:
    CollectCallback _collectCallback;
    std::optional<MailItemData> _data;
};
