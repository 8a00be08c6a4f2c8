#pragma once

// Joins the lobby's hook structs to the app's own parts that serve them: the lobby bars, the game
// analytics, the advert icons, the bingo bet upload and the pop-up flow. Run once at start-up;
// hooks served from above the app are bound by the program.
struct LobbyWiring {
    static void Install();
};
