#pragma once

namespace myovera::test {

// The offscreen platform warns about every window feature it lacks (opacity,
// raise, size hints); those lines drown the test output. Call from
// initTestCase(), after the test framework installed its own message handler.
void quietPlatformWarnings();

} // namespace myovera::test
