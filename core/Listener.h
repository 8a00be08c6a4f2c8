#pragma once

#include "core/IListener.h"
#include "core/ILogger.h"
#include "core/ISetup.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

// The string broadcast bus. Handlers run in the order they were bound, over the list as it stood
// when the broadcast began; a handler that throws stops the broadcast and the error reaches the
// broadcaster. An object's tagged methods are its own class's, whatever their access, then the
// non-private ones of its bases, most derived first.
class Listener : public IListener, public ZentIoC::ISetup {
public:
    class BroadcastException : public std::runtime_error {
    public:
        explicit BroadcastException(std::string_view eventType);
    };
    class ListenerException : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    std::shared_ptr<ZentIoC::ILogger> logger;

    Listener() = default;
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    using IListener::AddListener;
    using IListener::RemoveListener;
    void AddListener(engine::TypedObject target) override;
    void RemoveListener(std::string_view eventType, const Handler& cb) override;
    void RemoveListener(engine::TypedObject target) override;
    // False when the name has no entry; raises BroadcastException when its entry holds no handler.
    bool Broadcast(std::string_view eventType) override;
    void Cleanup() override;

    // Sets the logger's context once the container has injected it.
    void Setup() override;

private:
    struct Entry {
        bool present = false;  // absent entries keep their storage for the next binding
        engine::MulticastDelegate<void()> list;
    };
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    struct Plan;

    static const Plan& PlanFor(const engine::TypeInfo& type);
    const std::vector<Entry*>& EntriesFor(const engine::TypeInfo& type, const Plan& plan);
    void ReportError(std::string_view text);

    std::unordered_map<std::string, Entry, NameHash, std::equal_to<>> eventTable;
    // Per class, the entry of each of the class's tagged methods (entries never move).
    std::unordered_map<const engine::TypeInfo*, std::vector<Entry*>> classEntries_;
};
