#pragma once

#include "core/BaseEvent.h"
#include "core/TimeRewardsEvent.h"
#include "engine/anim/Animator.h"
#include "engine/loop/Coroutine.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

class TimeRewardsModule;

// What the treasury and vault views of the time rewards panel share: the amount, the countdown
// or the collect buttons, the collect request (one at a time) and the reward effect of its reply.
class TimeBonusView : public engine::Behaviour {
public:
    engine::Ref<engine::Text> BonusText;
    engine::Ref<engine::Text> CountdownText;
    engine::Ref<engine::GameObject> ButtonsContainer;
    engine::Ref<engine::GameObject> CountDownTextContainer;
    engine::Ref<engine::GameObject> FXPos;

    TimeBonusView() = default;
    TimeBonusView(const TimeBonusView& other) = default;

    void Init();
    void OnClose() { RemoveEvent(); }
    void OnClickCollect() { Collect(false); }
    // A rewarded video first when the bonus is ready; otherwise the same status check as collect.
    void OnClickWatchAds();
    // The rewarded advert belongs to the advert manager; once it has paid, the collect is sent
    // with the advert flag.
    void OnAdFinished() { Collect(true); }
    bool isCollecting() const { return collecting_; }

protected:
    struct Events {
        Common::Event::EventTable::TimeRewardsUpdate collect, statusChange, countDown;
    };
    virtual Events BonusEvents() const = 0;
    virtual int64_t BaseRewards(const TimeRewardsModule& module) const = 0;
    virtual bool IsCanCollect(const TimeRewardsModule& module) const = 0;
    // Whether the buttons act in the module's state.
    virtual bool Acts(const TimeRewardsModule&) const { return true; }
    virtual engine::Coroutine Request(TimeRewardsModule& module, bool isWatchAds) = 0;
    virtual void PlayCollect(const TimeRewardsModule& module) = 0;

    void OnDestroy() override { RemoveEvent(); }

private:
    void Collect(bool isWatchAds);
    void ApplyStatus(const Common::Event::EventParam& = nullptr);
    void OnCountDown(const Common::Event::EventParam& obj);
    void OnRewardCollect(const Common::Event::EventParam& obj);
    void RemoveEvent();
    static engine::Coroutine Sending(engine::Ref<TimeBonusView> view, engine::Coroutine request);

    bool collecting_ = false;
};
