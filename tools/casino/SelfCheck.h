#pragma once

// Prints each event of the engine self-check; 0 when all came in their expected frames, else 1.
int SelfCheck();
