// The injection binding map reader on any text: a map is read or refused with its parse error.
#include "core/XMLParser.h"

#include <cstdint>
#include <cstdlib>
#include <exception>
#include <new>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    XMLParser parser;
    try {
        (void)parser.ParseMap(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const std::bad_alloc&) {
        std::abort();
    } catch (const std::exception&) {
    }
    return 0;
}
