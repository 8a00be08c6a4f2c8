#pragma once

#include "engine/reflect/Any.h"
#include "engine/reflect/Delegate.h"

#include <memory>
#include <string>

struct LoadEventType {
    static constexpr const char* EVENT_TYPE_LOAD_PROGRESS = "event_type_load_progress";
    static constexpr const char* EVENT_TYPE_LOAD_COMPLETE = "event_type_load_complete";
};

// A notice of a finished (or progressing) load, sent to one global listener list.
class LoadEvent {
public:
    using Listener = engine::Delegate<void(const LoadEvent&)>;

    LoadEvent(std::string evtType, std::string fileName, std::shared_ptr<engine::ObjectArray> param)
        : EvtType(std::move(evtType)), FileName(std::move(fileName)), Param(std::move(param)) {}

    std::string EvtType;
    std::string FileName;                        // the full address of the request
    std::shared_ptr<engine::ObjectArray> Param;  // one float progress for a progress notice; null otherwise

    static void AddCallback(const Listener& listener) { _callback() += listener; }
    static void RemoveCallback(const Listener& listener) { _callback() -= listener; }
    static void DispatchEvent(const LoadEvent& event) { _callback().Invoke(event); }

private:
    static engine::MulticastDelegate<void(const LoadEvent&)>& _callback() {
        static engine::MulticastDelegate<void(const LoadEvent&)> list;
        return list;
    }
};
