// Waiting for what the screen or a process shows, without timed assertions:
// a condition is checked again and again until it holds or a limit has passed.
#pragma once

#include <chrono>
#include <thread>

namespace e2e {

// Checks the condition every `step` until it holds or `limit` has passed;
// returns whether it held.
template <class Condition>
bool WaitFor(Condition condition, std::chrono::milliseconds limit,
             std::chrono::milliseconds step = std::chrono::milliseconds(50))
{
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        if (condition()) return true;
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(step);
    }
}

} // namespace e2e
