#include "engine/device/Clipboard.h"

#include <utility>

namespace engine {

namespace {

struct State {
    std::string text;
    std::vector<std::string> history;
};

State& Current() {
    static State state;
    return state;
}

}  // namespace

std::string Clipboard::text() { return Current().text; }

void Clipboard::SetText(std::string text) {
    Current().history.push_back(text);
    Current().text = std::move(text);
}

const std::vector<std::string>& Clipboard::history() { return Current().history; }

void Clipboard::Reset() { Current() = State{}; }

}  // namespace engine
