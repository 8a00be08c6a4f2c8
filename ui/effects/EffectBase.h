#pragma once

#include "engine/object/Component.h"
#include "engine/object/Ref.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

// One named state of a visual effect, with its own id; it decides when it has finished.
class EffectStateBase : public engine::Behaviour {
public:
    EffectStateBase() = default;
    EffectStateBase(const EffectStateBase& other) : Behaviour(other) {}

    virtual int32_t EffectId() const = 0;
    virtual void OnPlay() = 0;
    virtual void OnStop() = 0;
    virtual void OnSkip() = 0;
    virtual void OnAnimatorStateExit(const std::string& stateName) { (void)stateName; }

    bool IsPlaying() const { return isPlaying_; }
    void SetIsPlaying(bool value) { isPlaying_ = value; }
    void Play(std::function<void()> onPlayEnd);
    void Stop();
    void Skip();
    // For states to call when they have ended.
    void OnEffectFinished();

private:
    friend class EffectBase;
    std::function<void()> _onPlayEnd;
    bool isPlaying_ = false;
};

// A visual effect made of states: it plays one at a time and keeps one completion callback.
class EffectBase : public engine::Behaviour {
public:
    class EffectStatePool {
    public:
        explicit EffectStatePool(std::vector<engine::Ref<EffectStateBase>> list);
        bool valid() const { return valid_; }
        size_t Count() const { return _pool.size(); }
        EffectStateBase* Get(int32_t id) const;

    private:
        std::vector<engine::Ref<EffectStateBase>> _list;
        std::map<int32_t, engine::Ref<EffectStateBase>> _pool;
        bool valid_ = true;
    };

    std::vector<engine::Ref<EffectStateBase>> _effectStates;

    EffectBase() = default;
    EffectBase(const EffectBase& other) : Behaviour(other), _effectStates(other._effectStates) {}

    EffectStatePool& Pool();
    int32_t Count();
    EffectStateBase* operator[](size_t index);
    EffectStateBase* GetEffectState(int32_t id);
    EffectStateBase* CurrentState() const { return currentState_.Get(); }
    void SetCurrentState(EffectStateBase* state) { currentState_ = state; }
    bool IsPlaying() const;
    void Play(int32_t playType, std::function<void()> callBack);
    void Stop();
    void Skip();
    void OnEffectFinished();

protected:
    virtual void OnAwake() = 0;
    virtual void OnStart() = 0;
    void Awake() override;
    void Start() override;

private:
    std::unique_ptr<EffectStatePool> _pool;
    std::function<void()> _onFinished;
    engine::Ref<EffectStateBase> currentState_;
};

// Put beside an animator: tells the object's components by message when the named state is
// entered and left.
class AnimatorStateBehaviour : public engine::Behaviour {
public:
    static constexpr const char* OnAnimatorStateEnter = "OnAnimatorStateEnter";
    static constexpr const char* OnAnimatorStateExit = "OnAnimatorStateExit";
    std::string _stateName = "Don'tforgetToNamed";

    AnimatorStateBehaviour() = default;
    AnimatorStateBehaviour(const AnimatorStateBehaviour& other) : Behaviour(other), _stateName(other._stateName) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Entered(engine::Behaviour& animator, const std::string& state);
    void Left(engine::Behaviour& animator, const std::string& state);
    engine::Ref<engine::Behaviour> hooked_;
};
