#pragma once
#include "engine/Math.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace engine {

namespace tween_detail {
inline float Mix(float a, float b, float t) { return a + (b - a) * t; }
inline Vector3 Mix(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
inline Color Mix(const Color& a, const Color& b, float t) { return Color::Lerp(a, b, t); }
/// The shorter way round; overshooting eases carry on past the end rotation.
inline Quaternion Mix(const Quaternion& a, const Quaternion& b, float t)
{
	const Quaternion to = glm::dot(a, b) < 0.0F ? -b : b;
	return glm::normalize(glm::slerp(a, to, t));
}
}

/// A value read through `getter` when the tween starts and written through `setter` every update.
template <class T>
class ValueTween final : public ValueTweenBase {
public:
	ValueTween(std::function<T()> getter, std::function<void(const T&)> setter, T to, float seconds)
		: ValueTweenBase(seconds), _getter(std::move(getter)), _setter(std::move(setter)), _to(to)
	{
	}

protected:
	void Capture() override { _from = _getter(); }
	void Apply(float t) override { _setter(tween_detail::Mix(_from, _to, t)); }

private:
	std::function<T()> _getter;
	std::function<void(const T&)> _setter;
	T _from{};
	T _to;
};

}
