#pragma once

#include "engine/reflect/Delegate.h"

#include <string>

namespace Korvane::Bingo::Client {

// The message board. Where the title's board says so, Show also sends "GameDisconnect" to the
// lobby's controller object.
class IMessageBoardController {
public:
    virtual ~IMessageBoardController() = default;
    virtual void Show(const std::string& sTitle, const std::string& sContent) = 0;
    // Whether a message without a display time tells the lobby the game ended.
    virtual bool ShowEndsGame() const { return true; }
    // A shown message goes idle by itself after this many seconds.
    virtual void ShowFor(const std::string& sTitle, const std::string& sContent, float seconds) = 0;
    virtual void Idle() = 0;
    virtual void ControlMiniGameBlackScene(bool r_IsOpenBlackScene) = 0;
    virtual bool IsShowing() const = 0;

    engine::MulticastDelegate<void()> OnIdleEvent;
};

}  // namespace Korvane::Bingo::Client
