#pragma once

// Something the resettable registry can reset.
class IResettable {
public:
    virtual ~IResettable() = default;
    virtual void Reset() = 0;
};
