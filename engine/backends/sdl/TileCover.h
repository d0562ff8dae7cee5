#pragma once
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::sdl {

/// The tiles of the screen that some areas touch, merged into a few rectangles: a copy over them covers every
/// pixel the areas cover, for far less than the whole screen. Pixels are the window's (y up from the bottom
/// edge). The storage is kept from use to use.
class TileCover final {
public:
	/// Starts over for a screen of `width` x `height` pixels cut into `tile` x `tile` tiles, none marked.
	void Reset(int width, int height, int tile);
	/// Marks the tiles under the pixels whose centres lie in [left, right) x [bottom, top), clipped to the screen.
	void Mark(float left, float bottom, float right, float top);
	[[nodiscard]] std::size_t markedTiles() const { return _marked; }
	[[nodiscard]] std::size_t tiles() const { return _tiles.size(); }
	/// The marked tiles as rectangles of pixels (left, bottom, right, top; the far edges not included), clipped
	/// to the screen: each row's runs of marked tiles, a run the next row repeats grown down into it.
	const std::vector<glm::ivec4>& Rectangles();

private:
	void Close(const glm::ivec3& run, int endRow);

	int _width = 0;
	int _height = 0;
	int _tile = 1;
	int _columns = 0;
	int _rows = 0;
	std::size_t _marked = 0;
	std::vector<std::uint8_t> _tiles;
	std::vector<glm::ivec4> _rectangles;
	// Runs of tiles in a row while the rectangles are worked out: first column, end column, first row.
	std::vector<glm::ivec3> _spans;
	std::vector<glm::ivec3> _open;
};

}
