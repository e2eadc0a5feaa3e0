#pragma once

// The bound of a wait for a state that only lasts this long when something is
// wrong: generous, for a loaded machine and a sanitized build. A wait whose
// short bound is itself what a test checks keeps its own bound.
constexpr int GENEROUS_WAIT_MS = 30000;
