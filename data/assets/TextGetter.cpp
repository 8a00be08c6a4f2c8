/*
 * Hands out the download's text; without a request or data it logs an error and returns an empty
 * Any.
 */
#include "data/assets/TextGetter.h"

#include "core/DebugEx.h"

engine::Any TextGetter::GetData() const {
    if (!Request || !Request->Data) {
        DebugEx::LogError("[Error] the TextGetter data is null.");
        return {};
    }
    return engine::Any(Request->Data->text());
}
