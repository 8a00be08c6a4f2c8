#pragma once

#include "engine/reflect/Delegate.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

class WebRequest;

// What SendWebRequest gives back: done-ness, progress and the completion handlers.
class WebRequestAsyncOperation {
public:
    using Handler = Delegate<void(WebRequestAsyncOperation&)>;

    // Handlers run once, inside HttpPump::Poll, each in its own error boundary; one added after
    // the request finished runs at once.
    class CompletedList {
    public:
        void Add(Handler handler);
        bool Remove(const Handler& handler);
        size_t Count() const { return handlers_.size(); }
        CompletedList& operator+=(Handler handler) {
            Add(std::move(handler));
            return *this;
        }
        CompletedList& operator-=(const Handler& handler) {
            Remove(handler);
            return *this;
        }

    private:
        friend class WebRequestAsyncOperation;
        friend class WebRequest;
        explicit CompletedList(WebRequestAsyncOperation& owner) : owner_(owner) {}
        WebRequestAsyncOperation& owner_;
        std::vector<Handler> handlers_;
    };

    explicit WebRequestAsyncOperation(WebRequest& request) : request_(request) {}
    WebRequestAsyncOperation(const WebRequestAsyncOperation&) = delete;
    WebRequestAsyncOperation& operator=(const WebRequestAsyncOperation&) = delete;

    bool isDone() const;
    float progress() const;
    WebRequest& webRequest() const { return request_; }

    CompletedList completed{*this};

private:
    friend class WebRequest;
    friend class HttpPump;
    void RunCompleted();
    void Run(const Handler& handler);

    WebRequest& request_;
    bool ran_ = false;  // the handlers have been called
};

}  // namespace engine
