#pragma once

// Puts the social features behind the lobby bars' and panels' hooks, and the purchase and advert
// managers behind the login and lobby stages' start-up hooks, and the bug report behind the app
// root's report command.
class SocialPanels {
public:
    static void BindHooks();
};
