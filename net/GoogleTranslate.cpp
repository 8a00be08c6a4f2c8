/*
 * Posts a text to the translation service as a form and takes the first quoted string of the reply
 * as the result. Translate starts the request and hands the shared state to a waiting routine,
 * which polls once per resume until the request is done.
 */
#include "net/GoogleTranslate.h"

#include "core/routine/CoroutineV2.h"
#include "engine/http/WebForm.h"
#include "engine/runtime/Settings.h"

namespace Molvek::Utils {

namespace {
std::optional<std::string>& ServiceUrlOverride() {
    static std::optional<std::string> url;
    return url;
}
}  // namespace

GoogleTranslate::GoogleTranslate() = default;

void GoogleTranslate::SetServiceUrl(std::string url) { ServiceUrlOverride() = std::move(url); }

std::string GoogleTranslate::ServiceUrl() {
    // An override wins as soon as one has been set, even an empty string; the settings are read
    // only without one.
    if (ServiceUrlOverride()) return *ServiceUrlOverride();
    return engine::Settings::Value<std::string>("translation", "serviceUrl", "");
}

engine::CoroutineHandle GoogleTranslate::Translate(const std::string& text, Lang fromLang, Lang toLang) {
    engine::WebForm form;
    form.AddField("client", "t");
    form.AddField("hl", "zh-TW");
    form.AddField("text", text);
    // The enum value is the index into LANG_STR, so both must keep the same order: Japanese is 3
    // and gives "ja".
    form.AddField("sl", LANG_STR[static_cast<int>(fromLang)]);
    form.AddField("tl", LANG_STR[static_cast<int>(toLang)]);
    form.AddField("ie", "UTF-8");
    form.AddField("oe", "UTF-8");
    state_->request = engine::WebRequest::PostForm(ServiceUrl() + kPath, form);
    state_->request->SendWebRequest();
    return CoroutineV2::StartCoroutine(Wait(state_));
}

engine::Coroutine GoogleTranslate::Wait(std::shared_ptr<State> state) {
    while (!state->request->isDone()) co_yield nullptr;
    const auto& request = *state->request;
    const bool answered = request.result() == engine::WebRequest::Result::Success && request.downloadHandler();
    const std::string text = answered ? request.downloadHandler()->text() : std::string();
    // The second piece of the text split at every double quote: the first quoted string.
    const size_t open = text.find('"');
    // A failed request leaves `text` empty and so ends here too, with `result` keeping its earlier
    // value.
    if (open == std::string::npos) co_return;
    const size_t close = text.find('"', open + 1);
    // For ["hi","en"] the quotes are at 1 and 4, so two characters from position 2 give hi.
    // Without a closing quote the rest of the text is taken.
    state->result = text.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
}

}  // namespace Molvek::Utils
