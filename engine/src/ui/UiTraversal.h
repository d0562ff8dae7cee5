#pragma once
#include <vector>

namespace engine {

class Canvas;
class GameObject;
class RectTransform;

/// One visible UI element with the canvas-group values that reach it.
struct UiNode {
	GameObject* object = nullptr;
	RectTransform* rect = nullptr;
	const Canvas* layer = nullptr;
	float alpha = 1.0F;
	bool interactable = true;
	bool blocksRaycasts = true;
};

/// The active elements of the given sorting canvases, back to front. A nested canvas that sorts on its
/// own is left to its own layer; a disabled canvas hides its subtree.
[[nodiscard]] std::vector<UiNode> CollectUiNodes(const std::vector<Canvas*>& layers);
/// The same into `nodes`, whose storage is reused.
void CollectUiNodes(const std::vector<Canvas*>& layers, std::vector<UiNode>& nodes);

}
