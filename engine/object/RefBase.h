#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Object;

namespace detail {

// One entry per live engine object; a handle names a slot and the id that lived there. Slots are
// reused, ids never, so a handle to a destroyed object finds another id (or none) in its slot.
struct ObjectSlot {
    Object* object = nullptr;
    int32_t id = 0;
};
// Main thread only, like every engine object. Never destroyed: objects released at exit still
// leave their slots. Slot 0 stays empty.
inline std::vector<ObjectSlot>& ObjectSlots() {
    static auto* slots = new std::vector<ObjectSlot>(1);
    return *slots;
}

}  // namespace detail

// A weak, liveness-checked handle to an engine object: it tests false once the object has been
// destroyed. Copying and testing it is a few loads; it owns nothing.
class RefBase {
public:
    RefBase() = default;

    Object* GetObject() const {
        if (id_ == 0) return nullptr;
        const auto& slots = detail::ObjectSlots();
        if (slot_ >= slots.size() || slots[slot_].id != id_) return nullptr;
        return slots[slot_].object;
    }
    // Sets nothing (a null handle) when the object is not of the handle's type.
    void SetObject(Object* object);
    // Whether SetObject would keep this object.
    bool Accepts(const Object* object) const { return !object || !accepts_ || accepts_(object); }

    explicit operator bool() const { return GetObject() != nullptr; }
    // Handles are equal when they name the same live object; every dead handle equals null.
    bool operator==(const RefBase& other) const { return GetObject() == other.GetObject(); }
    bool operator==(std::nullptr_t) const { return GetObject() == nullptr; }

protected:
    using AcceptsFn = bool (*)(const Object*);
    explicit RefBase(AcceptsFn accepts) : accepts_(accepts) {}
    void Assign(const Object* object);

private:
    AcceptsFn accepts_ = nullptr;
    uint32_t slot_ = 0;
    int32_t id_ = 0;
};

}  // namespace engine
