/*
 * Keeps a grid with one byte per screen tile and turns the marked tiles into few pixel rectangles
 * that do not overlap. Reset sizes and clears the grid, so it comes before any Mark; Rectangles
 * then sweeps the rows from the bottom, carrying open runs from one row to the next, and Close
 * turns a finished run into pixels.
 */
#include "TileCover.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

void TileCover::Reset(int width, int height, int tile)
{
	_width = width;
	_height = height;
	_tile = std::max(tile, 1);
	// Rounded up, so a partial tile at the edge counts: 100 pixels in tiles of 8 give 13 columns.
	_columns = (width + _tile - 1) / _tile;
	_rows = (height + _tile - 1) / _tile;
	_tiles.assign(static_cast<std::size_t>(_columns) * static_cast<std::size_t>(_rows), 0);
	_marked = 0;
}

void TileCover::Mark(float left, float bottom, float right, float top)
{
	left = std::max(left, 0.0F);
	bottom = std::max(bottom, 0.0F);
	right = std::min(right, static_cast<float>(_width));
	top = std::min(top, static_cast<float>(_height));
	// An area wholly off the screen ends up here with its edges crossed by the clipping.
	if (right <= left || top <= bottom || _tiles.empty())
		return;
	const int firstColumn = std::clamp(static_cast<int>(std::floor(left)) / _tile, 0, _columns - 1);
	// Pixels whose centres the area covers, from floor(left) to ceil(right) - 1.
	const int lastColumn = std::clamp((static_cast<int>(std::ceil(right)) - 1) / _tile, 0, _columns - 1);
	const int firstRow = std::clamp(static_cast<int>(std::floor(bottom)) / _tile, 0, _rows - 1);
	const int lastRow = std::clamp((static_cast<int>(std::ceil(top)) - 1) / _tile, 0, _rows - 1);
	for (int row = firstRow; row <= lastRow; ++row) {
		std::uint8_t* tile = &_tiles[static_cast<std::size_t>(row * _columns + firstColumn)];
		for (int column = firstColumn; column <= lastColumn; ++column, ++tile) {
			// Counts a tile only the first time, so overlapping areas do not inflate the total.
			_marked += *tile == 0 ? 1 : 0;
			*tile = 1;
		}
	}
}

const std::vector<glm::ivec4>& TileCover::Rectangles()
{
	_rectangles.clear();
	_open.clear();
	// One row past the last has no spans, which closes every rectangle still open.
	for (int row = 0; row <= _rows; ++row) {
		_spans.clear();
		for (int column = 0; row < _rows && column < _columns;) {
			if (_tiles[static_cast<std::size_t>(row * _columns + column)] == 0) {
				++column;
				continue;
			}
			const int first = column;
			while (column < _columns && _tiles[static_cast<std::size_t>(row * _columns + column)] != 0)
				++column;
			_spans.push_back({first, column, row});
		}
		// Both lists run left to right: an open rectangle goes on where a span matches it, else it ends.
		std::size_t next = 0;
		for (const glm::ivec3& open : _open) {
			while (next < _spans.size() && _spans[next].x < open.x)
				++next;
			if (next < _spans.size() && _spans[next].x == open.x && _spans[next].y == open.y)
				_spans[next].z = open.z;
			else
				Close(open, row);
		}
		// Matched spans now carry their rectangle's first row, the others start at this one. With
		// tiles of 8, columns 2 to 5 marked in rows 0 and 1 but not in row 2 close as (16, 0, 48,
		// 16).
		std::swap(_open, _spans);
	}
	return _rectangles;
}

// The tiles from column x to y (not included), rows z to `endRow` (not included).
void TileCover::Close(const glm::ivec3& run, int endRow)
{
	_rectangles.push_back({run.x * _tile, run.z * _tile, std::min(run.y * _tile, _width), std::min(endRow * _tile, _height)});
}

}
