// The one source of this benchmark program that replaces the global allocation functions, so every
// benchmark in it can count its allocations.
#include "engine/bench/support/ReplaceAllocation.h"
