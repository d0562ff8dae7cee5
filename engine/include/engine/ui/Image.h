#pragma once
#include "engine/ui/Graphic.h"

#include <string>

namespace engine {

/// A picture by name; an empty name draws a plain rectangle of the image's colour.
struct Sprite {
	std::string name;

	[[nodiscard]] bool empty() const { return name.empty(); }
	bool operator==(const Sprite&) const = default;
};

/// How an image covers its rectangle.
enum class ImageType { Simple, Sliced, Filled };
/// The direction a filled image fills in.
enum class FillMethod { Horizontal, Vertical, Radial360 };

/// A sprite (or a plain colour) drawn over the element's rectangle.
class Image final : public Graphic {
public:
	[[nodiscard]] const Sprite& sprite() const { return _sprite; }
	void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }
	[[nodiscard]] ImageType type() const { return _type; }
	void SetType(ImageType type) { _type = type; }
	[[nodiscard]] FillMethod fillMethod() const { return _fillMethod; }
	void SetFillMethod(FillMethod method) { _fillMethod = method; }
	/// 0 starts at the left (or bottom, or top for radial), 1 at the opposite side.
	[[nodiscard]] int fillOrigin() const { return _fillOrigin; }
	void SetFillOrigin(int origin) { _fillOrigin = origin; }
	/// The drawn fraction of a filled image, clamped to 0..1.
	[[nodiscard]] float fillAmount() const { return _fillAmount; }
	void SetFillAmount(float amount);
	[[nodiscard]] bool preserveAspect() const { return _preserveAspect; }
	void SetPreserveAspect(bool value) { _preserveAspect = value; }

private:
	Sprite _sprite;
	ImageType _type = ImageType::Simple;
	FillMethod _fillMethod = FillMethod::Horizontal;
	int _fillOrigin = 0;
	float _fillAmount = 1.0F;
	bool _preserveAspect = false;
};

}
