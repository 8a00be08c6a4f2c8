#pragma once

#include <memory>

namespace Korvane {

// Lets callbacks that outlive an object (hooks kept by the lobby, pop-up buttons kept by the host)
// reach it only while it lives. The owner holds one as a member.
template <class T>
class LiveHandle {
public:
    class Weak {
    public:
        // The owner, or null once it is gone.
        T* Get() const {
            auto live = pointer_.lock();
            return live ? *live : nullptr;
        }

    private:
        friend class LiveHandle;
        explicit Weak(std::weak_ptr<T*> pointer) : pointer_(std::move(pointer)) {}
        std::weak_ptr<T*> pointer_;
    };

    explicit LiveHandle(T* owner) : self_(std::make_shared<T*>(owner)) {}
    ~LiveHandle() { *self_ = nullptr; }
    LiveHandle(const LiveHandle&) = delete;
    LiveHandle& operator=(const LiveHandle&) = delete;

    Weak weak() const { return Weak(self_); }

private:
    std::shared_ptr<T*> self_;
};

}  // namespace Korvane
