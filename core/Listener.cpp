/*
 * Connects objects to message names through their tagged methods and calls those methods when a
 * name is broadcast. PlanFor reads a class's tags once and lists its slots; EntriesFor then ties
 * each slot to an entry of eventTable, so binding and unbinding walk two parallel lists by index.
 * The plans are shared by all buses, while the entries belong to one bus. Entries are switched off
 * through their present flag instead of being erased, because classEntries_ holds pointers to
 * them.
 */
#include "core/Listener.h"

#include "core/MessageListenerAttribute.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/ErrorBoundary.h"
#include "engine/runtime/Log.h"

#include <algorithm>
#include <optional>
#include <typeindex>

ENGINE_TYPE(Listener, "Listener") {
    type.Implements<IListener>().Implements<ZentIoC::ISetup>().Field("logger", &Listener::logger,
                                                                     {{"inject-as-value"}});
}

// One tagged method of a class: the message name and the method as its declaring class has it.
struct Listener::Plan {
    struct Slot {
        std::string msg;
        const engine::MethodInfo* method;
        // The target is upcast to this class before binding, since a base part may lie at another
        // address than the whole object.
        const engine::TypeInfo* declaring;
    };
    std::vector<Slot> slots;
};

Listener::BroadcastException::BroadcastException(std::string_view eventType)
    : std::runtime_error("Broadcasting message \"" + std::string(eventType) +
                         "\" but listeners have a different signature than the broadcaster.") {}

const Listener::Plan& Listener::PlanFor(const engine::TypeInfo& type) {
    // Plans are handed out by reference and never dropped, so a class is walked once per run.
    static std::unordered_map<const engine::TypeInfo*, std::unique_ptr<Plan>> plans;
    auto found = plans.find(&type);
    if (found != plans.end()) return *found->second;

    auto plan = std::make_unique<Plan>();
    // A method registered again by a more derived class (same name and parameter) is its override:
    // visited once, with the derived registration's tags.
    std::vector<std::pair<std::string_view, std::optional<std::type_index>>> seen;
    // True for the first pass only: the class's own private methods count, those of its bases are
    // skipped.
    bool own = true;
    for (const engine::TypeInfo* t = &type; t; t = t->Base(), own = false) {
        for (const engine::MethodInfo& method : t->Methods()) {
            if (!own && method.access == engine::Access::Private) continue;
            std::pair<std::string_view, std::optional<std::type_index>> signature{method.name, method.argumentType};
            if (std::find(seen.begin(), seen.end(), signature) != seen.end()) continue;
            // Recorded before the parameter and tag checks, so an untagged override also hides the
            // tagged method it replaces, and the base's message is not bound for this class.
            seen.push_back(signature);
            if (method.argumentType) continue;  // handlers take nothing
            for (const engine::Tag& tag : method.tags)
                if (tag.name == MessageListenerAttribute::kTag) plan->slots.push_back({tag.value, &method, t});
        }
    }
    return *plans.emplace(&type, std::move(plan)).first->second;
}

// Entry i belongs to plan slot i. A name seen for the first time gets an absent entry, so
// broadcasting it still returns false. The pointers survive growth of the table because
// unordered_map does not move its elements; erasing one would leave them dangling.
const std::vector<Listener::Entry*>& Listener::EntriesFor(const engine::TypeInfo& type, const Plan& plan) {
    auto found = classEntries_.find(&type);
    if (found != classEntries_.end()) return found->second;
    std::vector<Entry*> entries;
    entries.reserve(plan.slots.size());
    for (const Plan::Slot& slot : plan.slots) {
        auto it = eventTable.find(std::string_view(slot.msg));
        if (it == eventTable.end()) it = eventTable.emplace(slot.msg, Entry{}).first;
        entries.push_back(&it->second);
    }
    return classEntries_.emplace(&type, std::move(entries)).first->second;
}

// Falls back to the engine log when there is no logger or it declines level 3, so the text is
// still reported.
void Listener::ReportError(std::string_view text) {
    if (logger && logger->Writes(3)) {
        logger->LogError(text);
    } else {
        engine::Log::Error("Listener", text);
    }
}

void Listener::AddListener(engine::TypedObject target) {
    // A bus the container has not set up binds nothing.
    if (!logger) return;
    if (!target) {
        ReportError(target.object ? "AddListener: the target's class is not registered" : "AddListener: no target");
        return;
    }
    if (logger->Writes(1)) logger->Log("AddListenerAutomatically... ");
    // Unbinding first keeps a repeated call from running each handler twice; it also moves the
    // object's handlers behind those bound since.
    RemoveListener(target);
    const std::optional<std::string> failure = engine::Contain([&] {
        const Plan& plan = PlanFor(*target.type);
        const std::vector<Entry*>& entries = EntriesFor(*target.type, plan);
        for (size_t i = 0; i < plan.slots.size(); ++i) {
            const Plan::Slot& slot = plan.slots[i];
            Entry& entry = *entries[i];
            entry.present = true;
            // A tagged method that returns a value binds nothing but still makes the entry.
            if (!slot.method->bindAction) continue;
            entry.list.Add(slot.method->bindAction(target.type->Upcast(target.object, *slot.declaring)));
        }
    });
    if (failure) {
        ReportError(*failure);
    }
}

// Binds each method afresh and removes what compares equal, so no handler has to be stored per
// object.
void Listener::RemoveListener(engine::TypedObject target) {
    if (!target) return;
    const Plan& plan = PlanFor(*target.type);
    const std::vector<Entry*>& entries = EntriesFor(*target.type, plan);
    for (size_t i = 0; i < plan.slots.size(); ++i) {
        const Plan::Slot& slot = plan.slots[i];
        Entry& entry = *entries[i];
        if (!entry.present || entry.list.Empty() || !slot.method->bindAction) continue;
        Handler handler = slot.method->bindAction(target.type->Upcast(target.object, *slot.declaring));
        // Remove is repeated until it finds nothing. A method tagged twice with one name has two
        // equal handlers in the same list: the first slot takes out both and the second finds
        // none.
        bool removed = false;
        while (entry.list.Remove(handler)) removed = true;
        if (removed && entry.list.Empty()) entry.present = false;
    }
}

void Listener::RemoveListener(std::string_view eventType, const Handler& cb) {
    auto it = eventTable.find(eventType);
    if (it == eventTable.end() || !it->second.present) return;
    it->second.list.Remove(cb);
    // Without this, the next broadcast of the name would throw instead of returning false.
    if (it->second.list.Empty()) it->second.present = false;
}

bool Listener::Broadcast(std::string_view eventType) {
    auto it = eventTable.find(eventType);
    if (it == eventTable.end() || !it->second.present) return false;
    if (it->second.list.Empty()) throw BroadcastException(eventType);
    it->second.list.Invoke();
    return true;
}

void Listener::Cleanup() {
    for (auto& [name, entry] : eventTable) {
        // The entries themselves must stay, as classEntries_ still points at them.
        entry.present = false;
        entry.list = {};
    }
}

void Listener::Setup() {
    if (logger) logger->SetContext("Listener");
}
