/*
 * Declares an effect component that finds its states by id through a lazily built pool, tracks the
 * current one and leaves further set-up to the OnAwake and OnStart hooks of subclasses.
 */
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "ui/effects/EffectStateBase.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

// A visual effect made of states: it plays one at a time and keeps one completion callback.
class EffectBase : public engine::Behaviour {
public:
    // Maps each state's EffectId to the state. Null entries are skipped, and a repeated id empties
    // the map and makes valid() false.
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
    // Copies just the state list: the copy builds its own pool on first use and starts without a
    // callback or current state.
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
