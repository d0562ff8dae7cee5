/*
 * Reads SVG pictures with librsvg and draws them through Cairo into textures. Size reports a
 * picture's natural size, while Rasterise and RasteriseText open a file or a string and share
 * Render, which draws at the requested pixel size and converts the result to the byte layout of
 * Texture. Failures are reported as an empty result, mostly with a log message.
 */
#include "engine/render/VectorImage.h"

#include "engine/Log.h"
#include "engine/render/Texture.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cstdint>
#include <vector>

namespace engine {

namespace {

// Lets unique_ptr drop the GObject reference, so each return path releases the handle.
struct HandleDeleter {
	void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};
using Handle = std::unique_ptr<RsvgHandle, HandleDeleter>;

// Takes over the error: the text is copied out before the GError is freed, so the caller must not
// use the pointer afterwards. A null error gives a generic text.
std::string TakeMessage(GError* error)
{
	std::string message = error != nullptr && error->message != nullptr ? error->message : "unknown error";
	if (error != nullptr)
		g_error_free(error);
	return message;
}

Handle Open(const std::string& path)
{
	GError* error = nullptr;
	Handle handle{rsvg_handle_new_from_file(path.c_str(), &error)};
	if (!handle)
		Log::Error("Cannot read the picture \"" + path + "\": " + TakeMessage(error));
	return handle;
}

// Cairo keeps premultiplied BGRA in native-endian words; textures are straight RGBA bytes.
std::shared_ptr<Texture> Render(RsvgHandle& handle, int width, int height, const std::string& what)
{
	cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
	cairo_t* cairo = cairo_create(surface);
	// librsvg scales the document to fit this rectangle and keeps its proportions, so a
	// differently shaped target has transparent margins.
	const RsvgRectangle viewport{0.0, 0.0, static_cast<double>(width), static_cast<double>(height)};
	GError* error = nullptr;
	const bool drawn = rsvg_handle_render_document(&handle, cairo, &viewport, &error) != FALSE;
	cairo_destroy(cairo);
	if (!drawn) {
		Log::Error("Cannot draw the picture \"" + what + "\": " + TakeMessage(error));
		cairo_surface_destroy(surface);
		return nullptr;
	}
	// Cairo must finish pending drawing before the pixels are read directly.
	cairo_surface_flush(surface);
	const unsigned char* data = cairo_image_surface_get_data(surface);
	// Rows may be padded, so they are found by stride rather than by width * 4.
	const int stride = cairo_image_surface_get_stride(surface);
	std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4U);
	for (int y = 0; y < height; ++y) {
		const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
		for (int x = 0; x < width; ++x) {
			const std::uint32_t pixel = row[x];
			const std::uint32_t alpha = pixel >> 24U;
			std::uint8_t* out = &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4U];
			// Undoes the premultiplication, rounding to nearest: channel 64 at alpha 128 gives
			// (16320 + 64) / 128 = 128. Alpha 0 has no colour to recover and would divide by zero,
			// so it gives 0.
			const auto straight = [alpha](std::uint32_t channel) {
				return static_cast<std::uint8_t>(alpha == 0 ? 0 : (channel * 255U + alpha / 2U) / alpha);
			};
			// Shifting the whole word gives the right channel on both little-endian and big-endian
			// machines.
			out[0] = straight((pixel >> 16U) & 0xFFU);
			out[1] = straight((pixel >> 8U) & 0xFFU);
			out[2] = straight(pixel & 0xFFU);
			out[3] = static_cast<std::uint8_t>(alpha);
		}
	}
	cairo_surface_destroy(surface);
	return std::make_shared<Texture>(width, height, std::move(rgba));
}

}

std::optional<Vector2> VectorImage::Size(const std::string& path)
{
	const Handle handle = Open(path);
	if (!handle)
		return std::nullopt;
	double width = 0.0;
	double height = 0.0;
	// The pixel size is not available when width and height are missing or are percentages. The
	// viewBox then stands in: one of 24 by 16 units gives a size of 24 by 16.
	if (rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height) == FALSE || width <= 0.0 || height <= 0.0) {
		RsvgRectangle box{};
		gboolean hasViewBox = FALSE;
		rsvg_handle_get_intrinsic_dimensions(handle.get(), nullptr, nullptr, nullptr, nullptr, &hasViewBox, &box);
		if (hasViewBox == FALSE || box.width <= 0.0 || box.height <= 0.0) {
			Log::Error("The picture \"" + path + "\" has no size: give its svg element a width and height or a viewBox");
			return std::nullopt;
		}
		width = box.width;
		height = box.height;
	}
	return Vector2{static_cast<float>(width), static_cast<float>(height)};
}

std::shared_ptr<Texture> VectorImage::Rasterise(const std::string& path, int width, int height)
{
	// Checked before opening, so a bad size costs no file access.
	if (width <= 0 || height <= 0) {
		Log::Error("The picture \"" + path + "\" cannot be drawn at " + std::to_string(width) + " x " + std::to_string(height));
		return nullptr;
	}
	const Handle handle = Open(path);
	return handle ? Render(*handle, width, height, path) : nullptr;
}

std::shared_ptr<Texture> VectorImage::RasteriseText(const std::string& svg, int width, int height, const std::string& what)
{
	GError* error = nullptr;
	// The text is parsed before the size is looked at, so broken SVG is logged even for an empty
	// size. A size that is not positive returns null without a message; what serves only to name
	// the picture in the log.
	const Handle handle{rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error)};
	if (!handle) {
		Log::Error("Cannot read the picture \"" + what + "\": " + TakeMessage(error));
		return nullptr;
	}
	return width > 0 && height > 0 ? Render(*handle, width, height, what) : nullptr;
}

}
