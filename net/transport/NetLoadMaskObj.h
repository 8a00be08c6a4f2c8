#pragma once

#include "engine/object/Behaviour.h"

// Records itself as the current load-mask object when created; destroying it leaves Instance as it
// was (the handle then tests false).
class NetLoadMaskObj : public engine::Behaviour {
public:
    static engine::Ref<NetLoadMaskObj> Instance() { return instance_; }

protected:
    void Awake() override;

private:
    static inline engine::Ref<NetLoadMaskObj> instance_;
};
