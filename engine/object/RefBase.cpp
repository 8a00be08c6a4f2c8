/*
 * Writes the handles and keeps the table of marks for references that content left unset. A mark
 * is a negative id that stands for a descriptive text; reading such a handle yields null and, in
 * strict mode, reports that text.
 */
#include "engine/object/RefBase.h"

#include "engine/assets/StrictContent.h"
#include "engine/object/Object.h"
#include "engine/runtime/ThreadAnnotations.h"

#include <limits>
#include <string>
#include <unordered_map>

namespace engine {

namespace {

// What each mark stands for; a mark is minus one more than its entry's index.
struct Marks {
    Mutex mutex;
    std::vector<std::string> names GUARDED_BY(mutex);
    std::unordered_map<std::string, int32_t> byName GUARDED_BY(mutex);
};

Marks& TheMarks() {
    static auto* marks = new Marks;
    return *marks;
}

}  // namespace

void RefBase::Assign(const Object* object) {
    if (!object || !object->registered_) {
        slot_ = 0;
        id_ = 0;
        return;
    }
    slot_ = object->slot_;
    id_ = object->id_;
}

// An object of the wrong type clears the handle instead of leaving the old value.
void RefBase::SetObject(Object* object) { Assign(Accepts(object) ? object : nullptr); }

void RefBase::MarkLeftUnset(std::string_view what) {
    if (id_ != 0) return;
    Marks& marks = TheMarks();
    MutexLock lock(marks.mutex);
    // Equal texts share one mark, so the table grows only with distinct ones.
    auto [at, added] = marks.byName.try_emplace(std::string(what), 0);
    if (added) {
        if (marks.names.size() >= static_cast<size_t>(std::numeric_limits<int32_t>::max())) return;
        marks.names.emplace_back(what);
        at->second = -static_cast<int32_t>(marks.names.size());
    }
    slot_ = 0;
    id_ = at->second;
}

void RefBase::ReadLeftUnset(int32_t mark) {
    if (!StrictContent::On()) return;
    std::string name;
    {
        Marks& marks = TheMarks();
        MutexLock lock(marks.mutex);
        // The third name has index 2 and mark -3, which gives 3 - 1 = 2 here. Widening first keeps
        // the negation from overflowing.
        const size_t index = static_cast<size_t>(-static_cast<int64_t>(mark)) - 1;
        if (index < marks.names.size()) name = marks.names[index];
    }
    StrictContent::Lookup("field", name, false, __builtin_return_address(0));
}

}  // namespace engine
