#pragma once
#include <cstddef>
#include <string>

// The test executables that include this replace the global operator new, so every allocation the game
// and the engine make on the main thread can be counted over a stretch of frames.
namespace AllocationCount {

/// Counts (and keeps the call stacks of the first few) allocations on this thread while it lives.
class Counter final {
public:
	Counter();
	~Counter();
	Counter(const Counter&) = delete;
	Counter& operator=(const Counter&) = delete;

	/// Allocations counted so far.
	[[nodiscard]] std::size_t count() const;
	/// The call stacks of the first allocations counted, one frame a line, for a failure message.
	[[nodiscard]] std::string Stacks() const;
};

}
