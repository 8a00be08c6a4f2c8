/*
 * Plays an effect by handing the work to one of its states, looked up by id. Play stores the
 * caller's callback here and gives the state a weakly bound OnEffectFinished; when the state ends,
 * that link runs the stored callback once. The pool is built on first use, so lookups do not
 * depend on Awake having run.
 */
#include "ui/effects/EffectBase.h"

#include "core/DebugEx.h"
#include "engine/object/GameObject.h"
#include "engine/object/WeakBind.h"
#include "engine/reflect/TypeBuilder.h"

using namespace engine;

ENGINE_TYPE(EffectBase, "EffectBase") { type.Base<Behaviour>().Field("_effectStates", &EffectBase::_effectStates); }

EffectBase::EffectStatePool::EffectStatePool(std::vector<Ref<EffectStateBase>> list) : _list(std::move(list)) {
    for (const Ref<EffectStateBase>& state : _list) {
        if (!state) continue;
        // emplace fails on a repeated id: with ids 1, 2, 1 the third state empties the pool, so
        // Count is 0 and each id lookup gives null.
        if (!_pool.emplace(state->EffectId(), state).second) {
            DebugEx::LogError("EffectStatePool: two states with id ", state->EffectId());
            _pool.clear();
            valid_ = false;
            return;
        }
    }
}

EffectStateBase* EffectBase::EffectStatePool::Get(int32_t id) const {
    auto it = _pool.find(id);
    return it == _pool.end() ? nullptr : it->second.Get();
}

EffectBase::EffectStatePool& EffectBase::Pool() {
    if (!_pool) {
        if (_effectStates.empty())
            for (EffectStateBase* state : gameObject()->GetComponentsInChildren<EffectStateBase>(false))
                _effectStates.emplace_back(state);
        // The pool takes a copy of the list, so states added to _effectStates later can be reached
        // by index but not by id.
        _pool = std::make_unique<EffectStatePool>(_effectStates);
    }
    return *_pool;
}

int32_t EffectBase::Count() { return static_cast<int32_t>(Pool().Count()); }

EffectStateBase* EffectBase::operator[](size_t index) {
    Pool();
    return index < _effectStates.size() ? _effectStates[index].Get() : nullptr;
}

EffectStateBase* EffectBase::GetEffectState(int32_t id) { return Pool().Get(id); }

bool EffectBase::IsPlaying() const { return currentState_ && currentState_->IsPlaying(); }

void EffectBase::Awake() {
    Pool();
    currentState_ = (*this)[0];
    OnAwake();
}

void EffectBase::Start() { OnStart(); }

void EffectBase::Play(int32_t playType, std::function<void()> callBack) {
    EffectStateBase* state = Pool().Get(playType);
    if (!state) {
        DebugEx::LogError("EffectBase.Play: no state ", playType);
        return;
    }
    _onFinished = std::move(callBack);
    currentState_ = state;
    // A state that is already playing goes on without a restart; only the stored callback has been
    // replaced.
    if (state->IsPlaying()) return;
    state->_onPlayEnd = engine::WeakBind(this, &EffectBase::OnEffectFinished);
    state->isPlaying_ = true;
    state->OnPlay();
}

void EffectBase::Stop() {
    EffectStateBase* state = currentState_.Get();
    if (!state || !state->IsPlaying()) return;
    state->OnStop();
    state->isPlaying_ = false;
}

void EffectBase::Skip() {
    EffectStateBase* state = currentState_.Get();
    if (state && state->IsPlaying()) state->OnSkip();
}

void EffectBase::OnEffectFinished() {
    if (!_onFinished) return;
    // Moved out and cleared first, so a callback that calls Play again can store a new one without
    // losing it.
    std::function<void()> callback = std::move(_onFinished);
    _onFinished = nullptr;
    callback();
}
