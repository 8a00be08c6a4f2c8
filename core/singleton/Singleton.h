#pragma once

// A plain object of which one instance is made, on first use; it lives to the end of the run. The
// making is a local static's one-time initialisation: a thread that asks meanwhile waits for it, and
// a constructor that throws leaves nothing behind, so the next call makes it again.
template <class T>
class Singleton {
public:
    static T* Instance() {
        static T* const instance = new T();
        return instance;
    }

protected:
    Singleton() = default;
};
