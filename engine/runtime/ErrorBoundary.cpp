#include "engine/runtime/ErrorBoundary.h"

#include <exception>

namespace engine {

std::string CurrentExceptionText() {
    try {
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace engine
