#pragma once
#include "engine/Component.h"

namespace engine {

/// Controls a whole subtree of UI at once. Nested groups multiply their alpha; any group that is not
/// interactable, or does not block raycasts, turns that off for everything below it.
class CanvasGroup final : public Component {
public:
	/// Opacity 0..1 applied to every graphic below.
	[[nodiscard]] float alpha() const { return _alpha; }
	void SetAlpha(float alpha);
	[[nodiscard]] bool interactable() const { return _interactable; }
	void SetInteractable(bool value) { _interactable = value; }
	/// When false, the graphics below let the pointer through to what lies behind them.
	[[nodiscard]] bool blocksRaycasts() const { return _blocksRaycasts; }
	void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
	/// Stops the groups above this one from applying to its subtree.
	[[nodiscard]] bool ignoreParentGroups() const { return _ignoreParentGroups; }
	void SetIgnoreParentGroups(bool value) { _ignoreParentGroups = value; }

private:
	float _alpha = 1.0F;
	bool _interactable = true;
	bool _blocksRaycasts = true;
	bool _ignoreParentGroups = false;
};

}
