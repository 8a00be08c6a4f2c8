/*
 * Shows a reward amount with its light, sound and animation, and makes sure the caller's two
 * callbacks are not lost when nothing can be shown. The OnReward overloads and PlayOnCanvas all
 * end in Play, which copies the prefab under the parent and hands the amount to the copy's
 * ShowReward. ShowReward gives the callbacks to the BonusTextAnimMag component and starts it.
 * Where an amount, the prefab or a component is missing, RunNow calls them directly.
 */
#include "lobby/rewards/RewardFx.h"

#include "app/lobby/LobbyViewSupport.h"
#include "core/audio/CSAudio.h"
#include "core/extensions/NumberExtension.h"
#include "data/models/ResourceItemType.h"
#include "data/models/ResourceManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "ui/core/ResourcePrefabs.h"
#include "ui/effects/BonusTextAnimMag.h"
#include "ui/widgets/GameObjectExtension.h"

#include <exception>
#include <utility>

using namespace engine;
using Common::Audio::AudioID;
using Common::Audio::CSAudio;

ENGINE_TYPE(RewardFx, "RewardFx") { type.Base<Behaviour>().Field("Bonustext", &RewardFx::Bonustext); }

namespace {

// Scroll-money runs first, so the reward is credited before the finished callback lets a waiting
// panel close. Either may be empty.
void RunNow(const RewardFx::Callback& scrollMoney, const RewardFx::Callback& callback) {
    if (scrollMoney) scrollMoney();
    if (callback) callback();
}

}  // namespace

void RewardFx::OnReward(GameObject* parent, int64_t money, RewardFXType rewardFX, Callback scrollMoney,
                        Callback callback) {
    Play(parent, money, rewardFX, nullptr, nullptr, Vector2(), std::move(scrollMoney), std::move(callback));
}

void RewardFx::OnReward(GameObject* parent, int64_t money, RewardFXType rewardFX, Transform* rewardFXStartPos,
                        Callback scrollMoney, Callback callback) {
    Play(parent, money, rewardFX, rewardFXStartPos, nullptr, Vector2(), std::move(scrollMoney), std::move(callback));
}

void RewardFx::OnReward(GameObject* parent, const Rows& resource, RewardFXType rewardFX, Transform* rewardFXStartPos,
                        Callback scrollMoney, Callback callback) {
    Play(parent, MoneyOf(resource), rewardFX, rewardFXStartPos, nullptr, Vector2(), std::move(scrollMoney),
         std::move(callback));
}

void RewardFx::OnReward(GameObject* parent, int32_t money, RewardFXType rewardFX, Transform* rewardFXStartPos,
                        Transform* rewardFXEndPos, Vector2 turnDir, Callback scrollMoney, Callback callback) {
    Play(parent, money, rewardFX, rewardFXStartPos, rewardFXEndPos, turnDir, std::move(scrollMoney),
         std::move(callback));
}

// A list that throws while being read counts as 0, which makes Play run both callbacks at once
// instead of passing the exception to the caller.
int64_t RewardFx::MoneyOf(const Rows& resource) {
    try {
        return BGUtility::GetResourceValue(resource, static_cast<int32_t>(ResourceItemType::MONEY));
    } catch (const std::exception& e) {
        Log::Warning("RewardFx", std::string("a reward list whose money does not read: ") + e.what());
        return 0;
    }
}

int64_t RewardFx::firstAmount(const Rows& resource) {
    if (resource.empty() || resource.front().size() < 3) {
        Log::Warning("RewardFx", "a reward list without a whole first entry shows no amount");
        return 0;
    }
    // The entry's type is not checked: [[5, 1, 20], [2, 0, 500]] gives 20, where MoneyOf counts
    // only money entries.
    return resource.front()[2];
}

void RewardFx::PlayOnCanvas(int64_t money, RewardFXType effectType, Transform* start, Callback scrollMoney,
                            Callback callback) {
    OnReward(LobbyViewSupport::NowCanvas(), money, effectType, start, std::move(scrollMoney), std::move(callback));
}

void RewardFx::Play(GameObject* parent, int64_t money, RewardFXType rewardFX, Transform* start, Transform* end,
                    Vector2 turnDir, Callback scrollMoney, Callback callback) {
    if (money <= 0) {
        RunNow(scrollMoney, callback);
        return;
    }
    std::shared_ptr<GameObject> prefab = ResourcePrefabs::Load(TemplatePath);
    GameObject* copy = prefab ? GameObjectExtension::ExAddChild(parent, prefab.get(), std::string(), true) : nullptr;
    RewardFx* effect = copy ? copy->GetComponent<RewardFx>() : nullptr;
    // Reached when the prefab did not load, was not copied or carries no RewardFx. A copy without
    // the component is destroyed, so it does not stay on the parent.
    if (!effect) {
        Log::Error("RewardFx", std::string("no reward effect on \"") + TemplatePath + "\"");
        if (copy) Object::Destroy(copy);
        RunNow(scrollMoney, callback);
        return;
    }
    RewardFxObj = Ref<RewardFx>(effect);
    effect->ShowReward(money, rewardFX, start, end, turnDir, std::move(scrollMoney), std::move(callback));
}

void RewardFx::ShowReward(int64_t money, RewardFXType rewardFX, Transform* rewardFXStartPos, Transform* rewardFXEndPos,
                          Vector2 rewardFXTurnDir, Callback scrollMoney, Callback callback) {
    // The plus sign is set larger than the number: 1234567 shows as +1,234,567. Without a label
    // the animation still plays.
    if (Text* label = Bonustext.Get())
        label->SetText("<size=60>+</size><size=45>" + NumberExtension::ExFormatNumberWithComma(money) + "</size>");
    gameObject()->SetActive(true);
    BonusTextAnimMag* mag = GetComponent<BonusTextAnimMag>();
    if (!mag) {
        RunNow(scrollMoney, callback);
        return;
    }
    // The callbacks, effect type and light position all have to be in place before Play starts the
    // animation that uses them.
    mag->MotionFinishCallBack = std::move(callback);
    mag->ScrollMoney = std::move(scrollMoney);
    mag->rewardFX = static_cast<int32_t>(rewardFX);
    // Only the two custom types use the positions passed in. With another type, such as AD, a
    // given start node is ignored and the light takes its default place.
    switch (rewardFX) {
        case RewardFXType::CustomStartEndPos:
            mag->SetLightFXPos(rewardFXStartPos, rewardFXEndPos, rewardFXTurnDir);
            break;
        case RewardFXType::CustomStartPos: mag->SetLightFXPos(rewardFXStartPos); break;
        default: mag->SetLightFXPos(); break;
    }
    mag->Play();
    CSAudio::Play(AudioID::CASE_OPEN_NUMBER);
}
