#pragma once

#include "engine/reflect/Any.h"
#include "ui/BaseUI.h"

// A UI element bound to a typed record and extra parameters; subclasses fill and clear their
// controls in the two hooks.
template <class T>
class StructUI : public BaseUI {
public:
    const T& Info() const { return _info; }
    const engine::ObjectArray& Param() const { return _param; }
    void SetParam(engine::ObjectArray param) { _param = std::move(param); }

    void ResetUI(T info, engine::ObjectArray param) {
        _info = std::move(info);
        _param = std::move(param);
        InitialUIInfo();
    }
    void Clear() {
        _info = T();
        ClearUIInfo();
    }

protected:
    virtual void InitialUIInfo() {}
    virtual void ClearUIInfo() {}

    T _info{};

private:
    engine::ObjectArray _param;
};
