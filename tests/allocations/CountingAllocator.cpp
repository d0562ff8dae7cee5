/*
 * Replaces the global operator new and delete so that a test can count allocations. The new forms
 * go through Allocate or AllocateAligned, which call Note before taking memory; Note counts only
 * while a Counter lives on the thread and keeps the call stacks of the first ones. The count and
 * the stacks are shared globals that a new Counter starts over, so use one Counter at a time.
 * Direct calls to malloc are not seen.
 */
#include "allocations/CountingAllocator.h"

#include <execinfo.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <new>

namespace AllocationCount {

namespace {

constexpr int StackDepth = 24;
// Later allocations are still counted but leave no stack; the fixed array means that recording
// needs no memory of its own.
constexpr std::size_t KeptStacks = 64;

struct Stack {
	std::array<void*, StackDepth> frames{};
	int depth = 0;

	// Only the first depth frames count; the slots behind them may hold leftovers from an earlier
	// Counter.
	bool operator==(const Stack& other) const
	{
		return depth == other.depth && std::equal(frames.begin(), frames.begin() + depth, other.frames.begin());
	}
};

// Only the counting thread counts; the workers of the run (downloads, say) allocate as they please.
thread_local bool counting = false;
// Taking a call stack may allocate on its first use; those allocations are not the game's.
thread_local bool inside = false;
std::atomic<std::size_t> total{0};
std::array<Stack, KeptStacks> stacks;

void Note()
{
	if (!counting || inside)
		return;
	inside = true;
	// The old total is also this allocation's slot, so the first gets index 0.
	const std::size_t index = total.fetch_add(1);
	if (index < KeptStacks)
		stacks[index].depth = backtrace(stacks[index].frames.data(), StackDepth);
	inside = false;
}

void* Allocate(std::size_t size)
{
	Note();
	// malloc(0) may return null, which would look like a failure, while operator new must return a
	// valid pointer for size 0; hence one byte.
	if (void* memory = std::malloc(size == 0 ? 1 : size))
		return memory;
	throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment)
{
	Note();
	const auto align = static_cast<std::size_t>(alignment);
	// The size is rounded up to a multiple of the alignment, as aligned_alloc traditionally
	// demands: 20 bytes at alignment 16 become 35 / 16 * 16 = 32.
	if (void* memory = std::aligned_alloc(align, (size + align - 1) / align * align))
		return memory;
	throw std::bad_alloc();
}

}

Counter::Counter()
{
	// Taken once before counting, so the unwinder's own first-use allocations fall outside.
	std::array<void*, 2> warm{};
	backtrace(warm.data(), 2);
	// Reset after the warm-up and before counting starts. The old stacks need no clearing, because
	// Stacks reads only as many as the total covers.
	total = 0;
	counting = true;
}

Counter::~Counter() { counting = false; }

std::size_t Counter::count() const { return total.load(); }

std::string Counter::Stacks() const
{
	// Building the text allocates, so counting pauses meanwhile; otherwise the report would change
	// the count it describes.
	const bool was = counting;
	counting = false;
	std::string text;
	const std::size_t kept = std::min(total.load(), KeptStacks);
	// Each place that allocates is shown once, with how often it did among the first allocations.
	for (std::size_t i = 0; i < kept; ++i) {
		// A stack found earlier in the array has been printed already. For the stacks A, B, A the
		// report has "allocation 1 (2 of the first 3)" and "allocation 2 (1 of the first 3)".
		if (std::find(stacks.begin(), stacks.begin() + static_cast<std::ptrdiff_t>(i), stacks[i]) !=
			stacks.begin() + static_cast<std::ptrdiff_t>(i))
			continue;
		const auto times = std::count(stacks.begin() + static_cast<std::ptrdiff_t>(i),
			stacks.begin() + static_cast<std::ptrdiff_t>(kept), stacks[i]);
		text += "allocation " + std::to_string(i + 1) + " (" + std::to_string(times) + " of the first " +
			std::to_string(kept) + "):\n";
		// The result is one malloc block holding the pointers and the strings, so a single free
		// releases it; on failure it is null and each frame prints as "?".
		char** names = backtrace_symbols(stacks[i].frames.data(), stacks[i].depth);
		// The first frame is this file's own.
		for (int frame = 1; frame < stacks[i].depth; ++frame)
			text += std::string("  ") + (names != nullptr ? names[frame] : "?") + "\n";
		std::free(static_cast<void*>(names));
	}
	counting = was;
	return text;
}

}

void* operator new(std::size_t size) { return AllocationCount::Allocate(size); }
void* operator new[](std::size_t size) { return AllocationCount::Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
	// Allocate reports failure by throwing, but this form must return null and is noexcept, so an
	// escaping exception would end the program.
	try {
		return AllocationCount::Allocate(size);
	} catch (...) {
		return nullptr;
	}
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void* operator new(std::size_t size, std::align_val_t alignment) { return AllocationCount::AllocateAligned(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return AllocationCount::AllocateAligned(size, alignment); }
// Memory from both malloc and aligned_alloc is released with free, so the delete forms can ignore
// size and alignment.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }
