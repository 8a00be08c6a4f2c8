#pragma once

// Makes the start-up calls of the feature libraries the program links (the lobby's reward and
// social features, the local bingo host, each bingo title's game server and console view): they
// join the hooks through which the app reaches them, since the app library cannot link them, and
// register the game servers with the host. The build generates it for each program from the
// libraries it links (casino_program_parts).
void JoinProgramParts();
