/*
 * Finds the batches that have stayed the same for some frames and holds a picture of them to copy
 * under what moves. Each frame runs BeginFrame, then Classify for each batch; a new picture is
 * drawn between BeginFill and EndFill, and CopyUnder puts it on the screen.
 */
#include "StillLayer.h"

#include "engine/Log.h"

#include <cstring>
#include <string>

namespace engine::sdl {

void StillLayer::BeginFrame()
{
	// Swapping before clearing keeps the last frame for comparison and reuses the older storage.
	_bytes.swap(_lastBytes);
	_records.swap(_lastRecords);
	_bytes.clear();
	_records.clear();
	_matched.assign(_lastRecords.size(), 0);
	_signature.Clear();
}

// Batches mostly come in the same order as the frame before, so the one at the same place is tried first.
const StillLayer::Record* StillLayer::Earlier(const unsigned char* look, std::size_t lookBytes, std::size_t hint)
{
	const auto sameLook = [&](std::size_t index) {
		const Record& record = _lastRecords[index];
		// An earlier record is matched once only, so two batches of one look are paired with two
		// different records.
		return _matched[index] == 0 && record.lookBytes == lookBytes &&
			std::memcmp(_lastBytes.data() + record.look, look, lookBytes) == 0;
	};
	std::size_t found = _lastRecords.size();
	if (hint < _lastRecords.size() && sameLook(hint))
		found = hint;
	for (std::size_t index = 0; found == _lastRecords.size() && index < _lastRecords.size(); ++index)
		if (sameLook(index))
			found = index;
	if (found == _lastRecords.size())
		return nullptr;
	_matched[found] = 1;
	return &_lastRecords[found];
}

bool StillLayer::Classify(
	const void* look, std::size_t lookBytes, const void* instances, std::size_t instanceBytes, bool translucent)
{
	// Offsets, not pointers, since `_bytes` may move as it grows: with 100 bytes held and a look
	// of 20, the instances start at 120.
	Record record{_bytes.size(), lookBytes, _bytes.size() + lookBytes, instanceBytes, 0};
	_bytes.resize(_bytes.size() + lookBytes + instanceBytes);
	std::memcpy(_bytes.data() + record.look, look, lookBytes);
	if (instanceBytes > 0)
		std::memcpy(_bytes.data() + record.instances, instances, instanceBytes);
	if (const Record* earlier = Earlier(_bytes.data() + record.look, lookBytes, _records.size())) {
		const bool same = earlier->instanceBytes == instanceBytes &&
			std::memcmp(_lastBytes.data() + earlier->instances, _bytes.data() + record.instances, instanceBytes) == 0;
		// A new or changed batch starts again at 0, so it must repeat StillFrames times in a row
		// to count as still.
		record.repeats = same ? earlier->repeats + 1 : 0;
	}
	_records.push_back(record);
	const bool still = !translucent && record.repeats >= StillFrames;
	// Look and instances lie side by side, so one run of bytes signs both.
	if (still)
		_signature.SignBytes(_bytes.data() + record.look, lookBytes + instanceBytes);
	return still;
}

bool StillLayer::BeginFill(int width, int height)
{
	if (_disabled)
		return false;
	if (!_target.Bind(width, height)) {
		Log::Warning("What stands still in the 3D view is drawn every frame: the driver refuses an off-screen buffer of " +
			std::to_string(width) + " x " + std::to_string(height) + " with the window's depth format");
		// One refusal turns the layer off for good, which also keeps the warning from repeating
		// each frame.
		_disabled = true;
		_held = false;
		return false;
	}
	return true;
}

void StillLayer::EndFill()
{
	ScreenTarget::Unbind();
	_heldSignature = _signature;
	_held = true;
}

void StillLayer::CopyUnder(const std::vector<glm::ivec4>& rectangles)
{
	_target.CopyColoursToScreen();
	_target.CopyDepthsToScreen(rectangles);
}

}
