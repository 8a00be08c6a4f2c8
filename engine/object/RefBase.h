#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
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

    // Always inlined, so that a read of a handle the content left unset is noted at the reader.
    [[gnu::always_inline]] Object* GetObject() const {
        if (id_ <= 0) {
            if (id_ < 0) [[unlikely]] {
                ReadLeftUnset(id_);
                // Keeps the call from becoming a jump, whose return address would be the reader's caller.
                asm volatile("");
            }
            return nullptr;
        }
        const auto& slots = detail::ObjectSlots();
        if (slot_ >= slots.size() || slots[slot_].id != id_) return nullptr;
        return slots[slot_].object;
    }
    // Sets nothing (a null handle) when the object is not of the handle's type.
    void SetObject(Object* object);
    // Whether SetObject would keep this object.
    bool Accepts(const Object* object) const { return !object || !accepts_ || accepts_(object); }

    [[gnu::always_inline]] explicit operator bool() const { return GetObject() != nullptr; }
    // Handles are equal when they name the same live object; every dead handle equals null.
    [[gnu::always_inline]] bool operator==(const RefBase& other) const { return GetObject() == other.GetObject(); }
    [[gnu::always_inline]] bool operator==(std::nullptr_t) const { return GetObject() == nullptr; }

    // In the strict content mode a scene or prefab marks each reference it leaves unset with what
    // it is (`what`: the field, its component and object, the file); a read of it is then noted
    // as a miss at the reading place. Marks only a handle that names nothing.
    void MarkLeftUnset(std::string_view what);
    // Whether the handle was never given an object (a dead one was).
    bool IsUnassigned() const { return id_ <= 0; }

protected:
    using AcceptsFn = bool (*)(const Object*);
    explicit RefBase(AcceptsFn accepts) : accepts_(accepts) {}
    void Assign(const Object* object);
    // The other handle's object, or its mark, as it is (the caller knows the types fit).
    void Take(const RefBase& other) {
        slot_ = other.slot_;
        id_ = other.id_;
    }

private:
    // Notes the read of a marked handle against the place it was called from.
    [[gnu::noinline]] static void ReadLeftUnset(int32_t mark);

    AcceptsFn accepts_ = nullptr;
    uint32_t slot_ = 0;
    // An object's id; 0 for none; below 0 for none, marked as left unset by its content.
    int32_t id_ = 0;
};

}  // namespace engine
