#pragma once

#include <mutex>

// A plain object of which one instance is made, on first use, under a per-class lock; it lives to
// the end of the run. Every access takes the lock.
template <class T>
class Singleton {
public:
    static T* Instance() {
        std::lock_guard<std::recursive_mutex> guard(_lock);
        if (!_instance) _instance = new T();
        return _instance;
    }

protected:
    Singleton() = default;

private:
    static inline T* _instance = nullptr;
    static inline std::recursive_mutex _lock;
};
