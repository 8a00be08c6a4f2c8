#pragma once

#include <string_view>

// The sound channels and play modes of the slot mixer. A channel's name is the name of the mixer
// group its sounds are routed to ("Effets", as the mixer assets spell it).
class Sound {
public:
    enum class Channel { Master = 0, BGM = 1, Effets = 2, SuperSound = 3, Sound = 4 };
    enum class PlayMode { Normal = 0, SuperSound = 1 };

    static std::string_view NameOf(Channel channel);
};
