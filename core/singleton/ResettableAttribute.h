#pragma once

// Marks a static collection that a singleton's ResetData empties (see StaticFields).
struct ResettableAttribute {};
