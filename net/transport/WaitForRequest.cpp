/*
 * Passes a result to the wrapped request and ends the wait that MoveNext reports.
 */
#include "net/transport/WaitForRequest.h"

namespace Engine::Net {

void WaitForRequest::SetResultData(const Json& result) {
    // The destructor runs on return and during exception unwinding, so a throwing request still
    // ends its wait.
    struct Release {
        bool& waiting;
        ~Release() { waiting = false; }
    } release{waiting};
    if (result != nullptr) Request->SetResultData(result);
}

const engine::YieldInstruction& WaitForRequest::Current() const {
    static const engine::YieldInstruction none;
    return none;
}

}  // namespace Engine::Net
