#pragma once

namespace engine {

/// The standard easing curves. Each maps progress 0..1 to 0..1 at the ends; Back and Elastic overshoot
/// in between.
enum class Ease {
	Linear,
	InSine, OutSine, InOutSine,
	InQuad, OutQuad, InOutQuad,
	InCubic, OutCubic, InOutCubic,
	InQuart, OutQuart, InOutQuart,
	InQuint, OutQuint, InOutQuint,
	InExpo, OutExpo, InOutExpo,
	InCirc, OutCirc, InOutCirc,
	InBack, OutBack, InOutBack,
	InElastic, OutElastic, InOutElastic,
	InBounce, OutBounce, InOutBounce,
};

/// The eased value of `progress` (clamped to 0..1).
[[nodiscard]] float EvaluateEase(Ease ease, float progress);

}
