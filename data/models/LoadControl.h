#pragma once

// A type that exists only to be named; it holds nothing.
class LoadControl {};
