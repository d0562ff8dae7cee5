/*
 * Flattens the object trees of the sorting canvases into one list, each parent ahead of its
 * children. InheritedAbove gathers the group values from the ancestors of a layer, and Walk
 * carries them down, combining them with each group it meets. Walk takes the values by copy, so a
 * group affects its own subtree and not its siblings.
 */
#include "ui/UiTraversal.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

void Walk(GameObject& object, const Canvas& layer, UiNode inherited, std::vector<UiNode>& out)
{
	if (!object.activeSelf())
		return;
	// The layer's own canvas is exempt, or a layer that overrides sorting would end the walk at
	// its own root.
	if (const auto* canvas = object.TryGetComponent<Canvas>(); canvas != nullptr && canvas != &layer) {
		if (!canvas->enabled() || canvas->overrideSorting())
			return;
	}
	if (const auto* group = object.TryGetComponent<CanvasGroup>(); group != nullptr && group->enabled()) {
		// The reset comes before this group's own values are applied: alpha 0.5 above and 0.8 here
		// give 0.4, but 0.8 when parent groups are ignored.
		if (group->ignoreParentGroups())
			inherited = UiNode{};
		inherited.alpha *= group->alpha();
		inherited.interactable = inherited.interactable && group->interactable();
		inherited.blocksRaycasts = inherited.blocksRaycasts && group->blocksRaycasts();
	}
	inherited.object = &object;
	inherited.layer = &layer;
	inherited.rect = object.TryGetComponent<RectTransform>();
	// An object without a RectTransform gets no node, yet its children are still visited with its
	// group values.
	if (inherited.rect != nullptr)
		out.push_back(inherited);
	for (Transform* child : object.transform().children())
		Walk(child->gameObject(), layer, inherited, out);
}

// The groups above a nested layer still apply to it, as they do to any other element.
UiNode InheritedAbove(const Canvas& layer)
{
	UiNode values;
	// Starts at the parent because Walk applies the layer's own group itself.
	for (const Transform* node = layer.transform().parent(); node != nullptr; node = node->parent()) {
		const auto* group = node->gameObject().TryGetComponent<CanvasGroup>();
		if (group == nullptr || !group->enabled())
			continue;
		values.alpha *= group->alpha();
		values.interactable = values.interactable && group->interactable();
		values.blocksRaycasts = values.blocksRaycasts && group->blocksRaycasts();
		// Checked after the group's values are taken, since it ignores the groups above it, not
		// itself.
		if (group->ignoreParentGroups())
			break;
	}
	return values;
}

}

std::vector<UiNode> CollectUiNodes(const std::vector<Canvas*>& layers)
{
	std::vector<UiNode> nodes;
	CollectUiNodes(layers, nodes);
	return nodes;
}

void CollectUiNodes(const std::vector<Canvas*>& layers, std::vector<UiNode>& nodes)
{
	nodes.clear();
	for (const Canvas* layer : layers)
		Walk(layer->gameObject(), *layer, InheritedAbove(*layer), nodes);
}

}
