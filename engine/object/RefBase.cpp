#include "engine/object/RefBase.h"

#include "engine/object/Object.h"

namespace engine {

void RefBase::Assign(const Object* object) {
    if (!object || !object->registered_) {
        slot_ = 0;
        id_ = 0;
        return;
    }
    slot_ = object->slot_;
    id_ = object->id_;
}

void RefBase::SetObject(Object* object) { Assign(Accepts(object) ? object : nullptr); }

}  // namespace engine
