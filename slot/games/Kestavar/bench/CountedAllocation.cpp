// The one source of this benchmark program that replaces the global allocation functions, so its
// benchmarks can count their allocations.
#include "engine/bench/support/ReplaceAllocation.h"
