#pragma once

namespace ZentIoC {

// A set-up step the container calls once after injecting an object it made.
class ISetup {
public:
    virtual ~ISetup() = default;
    virtual void Setup() = 0;
};

}  // namespace ZentIoC
