#pragma once

#include "engine/reflect/Any.h"

#include <utility>

namespace engine {

// One box refilled for every send of a record, so a message that carries a record does not box a
// copy on the heap each time. A send made while the box is out (a receiver sending the record
// again) boxes a copy of its own, so no receiver sees its argument change under it.
template <class T>
class BoxedRecord {
public:
    // Calls send with the value boxed.
    template <class F>
    void Send(const T& value, F&& send) {
        if (out_) {
            std::forward<F>(send)(Any(value));
            return;
        }
        if (!box_.Is<T>()) box_ = Any(T{});
        box_.As<T>() = value;
        out_ = true;
        struct Back {
            bool& out;
            ~Back() { out = false; }
        } back{out_};
        std::forward<F>(send)(static_cast<const Any&>(box_));
    }

private:
    Any box_;
    bool out_ = false;
};

}  // namespace engine
