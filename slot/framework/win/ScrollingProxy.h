#pragma once

// Kept at its old place for the sources that still include it from here.
#include "slot/framework/winmodel/ScrollingProxy.h"
