#pragma once

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Vector.h"
#include "engine/ui/Text.h"
#include "lobby/rewards/CoinRewardPositionMag.h"

#include <cstdint>
#include <functional>
#include <vector>

// The shared reward effect: the amount pops up with a plus sign and a light, and its animation
// launches the coin fly-in toward the credit bar. The scroll-money callback is where callers credit
// the reward; the finished callback says the effect is over. With nothing to fly (no amount, no
// money entry in a reward list) both callbacks run at once, so a reward of gold or experience is
// still credited and the panel that waits for the effect still closes.
class RewardFx : public engine::Behaviour {
public:
    using Callback = std::function<void()>;
    using Rows = std::vector<std::vector<int64_t>>;

    static constexpr const char* TemplatePath = "prefabs/RewardFX/RewardFX";

    engine::Ref<engine::Text> Bonustext;
    // The text effect made last.
    static inline engine::Ref<RewardFx> RewardFxObj;

    RewardFx() = default;
    RewardFx(const RewardFx& other) : Behaviour(other), Bonustext(other.Bonustext) {}

    static void OnReward(engine::GameObject* parent, int64_t money, RewardFXType rewardFX, Callback scrollMoney = {},
                         Callback callback = {});
    static void OnReward(engine::GameObject* parent, int64_t money, RewardFXType rewardFX,
                         engine::Transform* rewardFXStartPos, Callback scrollMoney, Callback callback);
    // The money entries of `resource` ([type, id, amount] rows) summed.
    static void OnReward(engine::GameObject* parent, const Rows& resource, RewardFXType rewardFX,
                         engine::Transform* rewardFXStartPos, Callback scrollMoney, Callback callback);
    static void OnReward(engine::GameObject* parent, int32_t money, RewardFXType rewardFX,
                         engine::Transform* rewardFXStartPos, engine::Transform* rewardFXEndPos,
                         engine::Vector2 turnDir, Callback scrollMoney, Callback callback);

    // The effect of `money` on the current canvas, of the effect type `effectType`, from `start`.
    static void PlayOnCanvas(int64_t money, RewardFXType effectType, engine::Transform* start, Callback scrollMoney,
                             Callback callback);

    // The credit a reward list pays: the amounts of its money entries; 0 for an empty list or one
    // whose money entries do not read as amounts (logged).
    static int64_t MoneyOf(const Rows& resource);
    // The amount of a reward list's first entry, which the advert, first social-login and
    // deep-link rewards show whatever the other entries pay; 0 when the list has no whole first
    // entry (logged).
    static int64_t firstAmount(const Rows& resource);

    void ShowReward(int64_t money, RewardFXType rewardFX, engine::Transform* rewardFXStartPos,
                    engine::Transform* rewardFXEndPos, engine::Vector2 rewardFXTurnDir, Callback scrollMoney,
                    Callback callback);

private:
    static void Play(engine::GameObject* parent, int64_t money, RewardFXType rewardFX, engine::Transform* start,
                     engine::Transform* end, engine::Vector2 turnDir, Callback scrollMoney, Callback callback);
};
