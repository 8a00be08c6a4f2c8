#pragma once

namespace engine::sdk {

// The base of every platform SDK interface. A real SDK may call back from its own threads; its
// adapter queues those calls and delivers them in Pump(), which the frame loop calls once a frame on
// the main thread, so every SDK callback runs on the main thread.
class IService {
public:
    virtual ~IService() = default;
    virtual void Pump() {}
};

}  // namespace engine::sdk
