#pragma once

// Puts the social features behind the lobby bars' and panels' hooks.
class SocialPanels {
public:
    static void BindHooks();
};
