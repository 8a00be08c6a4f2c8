#pragma once

#include "engine/http/WebRequest.h"
#include "engine/loop/Coroutine.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Molvek::Utils {

// Asks the public web translation service to translate one text; the reply's first quoted string
// becomes `result`. One request at a time per instance.
class GoogleTranslate {
public:
    enum class Lang {
        ChineseTraditional = 0,
        ChineseSimplified = 1,
        English = 2,
        Japanese = 3,
        Korean = 4,
        German = 5,
        French = 6
    };
    static constexpr const char* LANG_STR[] = {"zh-TW", "zh-CN", "en", "ja", "ko", "de", "fr"};
    static constexpr const char* kPath = "/translate_a/t";

    GoogleTranslate();

    // The handle of the waiting routine (empty when it ended at once).
    engine::CoroutineHandle Translate(const std::string& text, Lang fromLang, Lang toLang);
    const std::optional<std::string>& result() const { return state_->result; }

    // Scheme and host of the service: the "serviceUrl" of settings/translation.json unless set.
    static void SetServiceUrl(std::string url);
    static std::string ServiceUrl();

private:
    // Shared with the waiting routines, so they outlive neither the state nor a replaced request.
    struct State {
        std::optional<std::string> result;
        std::shared_ptr<engine::WebRequest> request;
    };
    static engine::Coroutine Wait(std::shared_ptr<State> state);

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace Molvek::Utils
