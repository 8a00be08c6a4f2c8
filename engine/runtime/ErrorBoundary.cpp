#include "engine/runtime/ErrorBoundary.h"

#include <exception>
#include <new>

namespace engine {

std::string CurrentExceptionText() {
    try {
        throw;
    } catch (const std::bad_alloc&) {
        return "out of memory";  // short enough to need no allocation itself
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace engine
