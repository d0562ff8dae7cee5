#pragma once
#include <string>

namespace Kestrane::Content::Visuals {

/// Draws every picture under `spritesDir` on one contact sheet for designers, each fitted into a cell with
/// its sprite name under it, and writes it as a PNG. Returns false (with an error) when nothing was drawn
/// or the file cannot be written.
bool WriteIconSheet(const std::string& spritesDir, const std::string& pngPath);

}
