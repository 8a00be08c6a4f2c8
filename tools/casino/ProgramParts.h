#pragma once

// Joins the parts above the app that the program is made of (the lobby's reward and social
// features, the local bingo host and Quenmoor's console view) to the hooks through which the app
// reaches them, since the app library cannot link them.
void JoinProgramParts();
