#pragma once

#include "engine/reflect/Delegate.h"
#include "engine/runtime/ErrorBoundary.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

// Listeners called in the order they were added, over the list as it stood when the call began,
// each inside its own error boundary: one that throws is logged and the next still runs. A copy
// starts with no listeners (they belong to the object they were added to).
template <class... Args>
class AudioCallbackList {
public:
    using Listener = Delegate<void(Args...)>;

    AudioCallbackList() = default;
    AudioCallbackList(const AudioCallbackList&) {}
    AudioCallbackList& operator=(const AudioCallbackList&) { return *this; }

    void AddListener(Listener listener) {
        if (listener) Mutable().push_back(std::move(listener));
    }
    // Removes the last equal listener.
    void RemoveListener(const Listener& listener) {
        if (!list_) return;
        for (size_t i = list_->size(); i-- > 0;) {
            if ((*list_)[i] == listener) {
                auto& list = Mutable();
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }
    void RemoveAllListeners() {
        if (list_) Mutable().clear();
    }
    int GetListenerCount() const { return list_ ? static_cast<int>(list_->size()) : 0; }

    // `logSource` names the callback in the log when one throws; `stillValid` (when given) is
    // asked before each listener, so a dispatch ends once its owner is gone.
    void Invoke(std::string_view logSource, const std::function<bool()>& stillValid, Args... args) const {
        if (!list_ || list_->empty()) return;
        std::shared_ptr<std::vector<Listener>> snapshot = list_;
        for (const Listener& listener : *snapshot) {
            if (stillValid && !stillValid()) return;
            ContainLogged(logSource, {}, [&] { listener(args...); });
        }
    }

private:
    std::vector<Listener>& Mutable() {
        if (!list_) {
            list_ = std::make_shared<std::vector<Listener>>();
        } else if (list_.use_count() > 1) {
            list_ = std::make_shared<std::vector<Listener>>(*list_);
        }
        return *list_;
    }

    std::shared_ptr<std::vector<Listener>> list_;
};

}  // namespace engine
