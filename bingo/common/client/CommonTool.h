#pragma once

#include "engine/object/Behaviour.h"
#include "engine/runtime/OrderedMap.h"

#include <functional>
#include <string>
#include <string_view>

namespace Korvane::Bingo::Client {

// The developer console: named commands taking one word, and the text they have written.
class CommonTool : public engine::Behaviour {
public:
    using Command = std::function<void(const std::string&)>;

    // The one console, made on first use on an object of its own.
    static CommonTool& Instance();

    // "name word ..." runs the command registered as name with the word (empty when absent);
    // further words are dropped and an unknown name does nothing.
    void OnEnterCommon(std::string_view text);
    // The debug window's one label.
    const std::string& DoMyWindow(int32_t) const { return m_CurrentLog; }

    engine::OrderedMap<std::string, Command> m_CommonList;
    std::string m_CurrentLog;

protected:
    void Start() override;
    void OnDestroy() override;
};

// An empty component to start new ones from.
class CodeTemplate : public engine::Behaviour {};

}  // namespace Korvane::Bingo::Client
