/*
 * Start launches a coroutine that takes a fixed table of texts and language pairs through a single
 * translator, one request at a time. Every step waits for its request before reading the outcome,
 * then logs it and appends it to the list the panel reads, so that list grows in table order.
 */
#include "tools/dev/examples/GoogleTranslateExample.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Log.h"
#include "net/GoogleTranslate.h"

using Molvek::Utils::GoogleTranslate;

void GoogleTranslateExample::Start() { StartCoroutine(Series()); }

engine::Coroutine GoogleTranslateExample::Series() {
    struct Step {
        const char* text;
        GoogleTranslate::Lang from, to;
    };
    using L = GoogleTranslate::Lang;
    static constexpr Step steps[] = {
        {"haha", L::English, L::ChineseTraditional},      {"haha", L::English, L::Japanese},
        {"早安", L::ChineseTraditional, L::English},      {"早安", L::ChineseTraditional, L::Japanese},
        {"おはよう", L::Japanese, L::ChineseTraditional}, {"繁簡轉換", L::ChineseTraditional, L::ChineseSimplified}};
    // Lives in the coroutine's frame, so it outlasts the waits between the steps.
    GoogleTranslate translator;
    for (const Step& step : steps) {
        const engine::CoroutineHandle request = translator.Translate(step.text, step.from, step.to);
        // An empty handle offers nothing to wait on, so the step goes straight to the result.
        if (!request.IsEmpty()) co_yield request;
        // A reply without a translation leaves the last one; the log says so.
        const std::string result =
            translator.result() ? *translator.result() : std::string("(no translation of ") + step.text + ")";
        engine::Log::Info("GoogleTranslateExample", result);
        results_.push_back(std::string(step.text) + ": " + result);
    }
}

ENGINE_TYPE(GoogleTranslateExample, "GoogleTranslateExample") { type.Base<engine::Behaviour>(); }
