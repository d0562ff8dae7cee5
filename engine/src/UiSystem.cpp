#include "engine/UiSystem.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/UiTraversal.h"

#include <algorithm>
#include <optional>
#include <tuple>

namespace engine {

namespace {

// The grey a graphic takes while its selectable cannot be used.
const Color DisabledTint{0.78F, 0.78F, 0.78F, 0.5F};

void LayOutSubtree(GameObject& object)
{
	if (!object.activeSelf())
		return;
	if (auto* rect = object.TryGetComponent<RectTransform>())
		rect->Refresh();
	if (auto* layout = object.TryGetComponent<HorizontalLayout>(); layout != nullptr && layout->enabled())
		layout->Apply();
	for (Transform* child : object.transform().children())
		LayOutSubtree(child->gameObject());
}

Color Multiply(const Color& a, const Color& b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// A label shrinks to fit down to this share of its size unless it names its own floor.
constexpr float DefaultMinFontShare = 0.6F;

// Fills a reused item: its strings keep their storage, everything else starts from the defaults.
void FillItem(UiDrawItem& item, const UiNode& node, const Graphic& graphic)
{
	std::string text = std::move(item.text);
	std::string sprite = std::move(item.sprite.name);
	item = UiDrawItem{};
	item.text = std::move(text);
	item.text.clear();
	item.sprite.name = std::move(sprite);
	item.sprite.name.clear();
	item.object = node.object;
	item.screenRect = node.rect->screenRect();
	item.rotation = math::DeltaAngle(0.0F, node.object->transform().eulerAngles().z);
	item.color = graphic.color();
	item.color.a *= node.alpha;
	if (const auto* selectable = node.object->TryGetComponent<Selectable>();
		selectable != nullptr && selectable->targetGraphic() == &graphic && !selectable->IsInteractable())
		item.color = Multiply(item.color, DisabledTint);
	const Canvas& layer = *node.layer;
	item.sortOrder = layer.sortOrder();
	item.renderMode = layer.effectiveRenderMode();
	if (item.renderMode == RenderMode::ScreenSpaceCamera) {
		item.camera = layer.rootCanvas().worldCamera();
		item.planeDistance = layer.rootCanvas().planeDistance();
	}
}

}

UiSystem::UiSystem(Runtime& runtime) : _runtime(runtime), _eventSystem(*this) {}

UiSystem::~UiSystem() = default;

void UiSystem::ProcessInput()
{
	UpdateLayout();
	_eventSystem.Process(_runtime.input().frameEvents());
}

void UiSystem::UpdateLayout()
{
	std::erase_if(_canvases, [](const Ref<Canvas>& canvas) { return canvas.Get() == nullptr; });
	_roots.clear();
	for (const Ref<Canvas>& handle : _canvases)
		if (Canvas* canvas = handle.Get(); canvas->isActiveAndEnabled() && canvas->isRootCanvas())
			_roots.emplace_back(canvas);
	// A root canvas follows the window and its camera, which write no UI transform when they move.
	for (const Ref<Canvas>& handle : _roots)
		if (Canvas* canvas = handle.Get())
			canvas->DriveRootTransform();
	// The rest only changes when something it reads changed since the last pass. A move is not such a
	// change: an element's place is read by no other element's layout (sizes and anchors are), so moved
	// elements only adopt their new places. The pass writes places alone, so one pass settles the layout.
	const std::uint64_t epoch = _runtime.layoutEpoch();
	if (epoch == _laidOutEpoch && AdoptMovedRects())
		return;
	for (const Ref<Canvas>& handle : _roots)
		if (Canvas* canvas = handle.Get())
			LayOutSubtree(canvas->gameObject());
	_laidOutEpoch = epoch;
	ForgetMovedRects();
}

void UiSystem::NoteRectMoved(RectTransform& rect)
{
	if (rect._moveNoted)
		return;
	rect._moveNoted = true;
	_movedRects.emplace_back(rect);
}

bool UiSystem::IsLaidOut(const RectTransform& rect) const
{
	if (!rect.gameObject().activeInHierarchy())
		return false;
	for (const Transform* node = &rect.transform(); node != nullptr; node = node->parent())
		if (const auto* canvas = node->gameObject().TryGetComponent<Canvas>())
			for (const Ref<Canvas>& root : _roots)
				if (root.Get() == canvas)
					return true;
	return false;
}

bool UiSystem::AdoptMovedRects()
{
	for (const Ref<RectTransform>& handle : _movedRects) {
		const RectTransform* rect = handle.Get();
		if (rect == nullptr || !IsLaidOut(*rect))
			continue;
		// A row layout puts its children back in their places, so a moved child needs it to run again.
		if (const Transform* parent = rect->transform().parent())
			if (const auto* row = parent->gameObject().TryGetComponent<HorizontalLayout>(); row != nullptr && row->enabled())
				return false;
	}
	// By index: a refresh may write a place, which lists the rect again.
	for (std::size_t i = 0; i < _movedRects.size(); ++i)
		if (RectTransform* rect = _movedRects[i].Get(); rect != nullptr && IsLaidOut(*rect))
			rect->Refresh();
	ForgetMovedRects();
	return true;
}

void UiSystem::ForgetMovedRects()
{
	for (const Ref<RectTransform>& handle : _movedRects)
		if (RectTransform* rect = handle.Get())
			rect->_moveNoted = false;
	_movedRects.clear();
}

void UiSystem::SetScreenSize(const Vector2& pixels)
{
	_screenSize = glm::max(pixels, Vector2{1.0F, 1.0F});
	_runtime.NoteRectSizeChange();
	UpdateLayout();
}

void UiSystem::SetReferenceResolution(const Vector2& resolution)
{
	_referenceResolution = resolution;
	_runtime.NoteRectSizeChange();
}

float UiSystem::scaleFactor() const
{
	if (_referenceResolution.x <= 0.0F || _referenceResolution.y <= 0.0F)
		return 1.0F;
	// The reference canvas fits inside the window: phones as tall as it or taller match on width, and a
	// wider window (a landscape desktop) matches on height, so the portrait layout is centred, never cut.
	return std::min(_screenSize.x / _referenceResolution.x, _screenSize.y / _referenceResolution.y);
}

Camera* UiSystem::TryGetMainCamera() const { return Camera::TryGetMain(_runtime); }

UiDrawItem& UiSystem::NextDrawItem(const UiNode& node, const Graphic& graphic)
{
	if (_drawCount == _drawList.size())
		_drawList.emplace_back();
	UiDrawItem& item = _drawList[_drawCount++];
	FillItem(item, node, graphic);
	return item;
}

const std::vector<UiDrawItem>& UiSystem::CollectDrawList()
{
	UpdateLayout();
	_drawCount = 0;
	const float pixelsPerUnit = scaleFactor();
	SortCanvasesInto(_drawLayers);
	CollectUiNodes(_drawLayers, _drawNodes);
	for (const UiNode& node : _drawNodes) {
		if (const auto* image = node.object->TryGetComponent<Image>(); image != nullptr && image->enabled()) {
			UiDrawItem& item = NextDrawItem(node, *image);
			item.kind = UiDrawItem::Kind::Image;
			item.sprite.name = image->sprite().name;
			item.imageType = image->type();
			item.fillMethod = image->fillMethod();
			item.fillOrigin = image->fillOrigin();
			item.fillAmount = image->fillAmount();
			item.preserveAspect = image->preserveAspect();
		}
		if (const auto* text = node.object->TryGetComponent<Text>(); text != nullptr && text->enabled()) {
			UiDrawItem& item = NextDrawItem(node, *text);
			item.kind = UiDrawItem::Kind::Text;
			item.text = text->text();
			// Glyphs grow and shrink with their element (a popup scaling in), not only with the screen.
			const Vector2 size = node.rect->size();
			const float scale = size.y > 0.0F ? item.screenRect.height / size.y
				: size.x > 0.0F               ? item.screenRect.width / size.x
											  : pixelsPerUnit;
			item.fontSize = text->fontSize() * (item.rotation == 0.0F ? scale : pixelsPerUnit);
			item.minFontSize = (text->minFontSize() > 0.0F ? text->minFontSize() : text->fontSize() * DefaultMinFontShare) *
				(item.fontSize / std::max(text->fontSize(), 1e-6F));
			item.alignment = text->alignment();
			item.font = text->font();
			item.effect = text->effect();
			item.effectColor = text->effectColor();
			item.effectColor.a *= item.color.a;
			item.effectDistance = text->effectDistance() * (item.fontSize / std::max(text->fontSize(), 1e-6F));
		}
	}
	_drawList.resize(_drawCount);
	return _drawList;
}

GameObject* UiSystem::RaycastTopmost(const Vector2& screenPoint) const
{
	std::vector<Canvas*> layers = SortedCanvases();
	// Below the highest modal layer nothing takes taps, even an overlay that draws above it.
	std::optional<int> modalOrder;
	for (const Canvas* layer : layers)
		if (layer->modal())
			modalOrder = std::max(modalOrder.value_or(layer->sortOrder()), layer->sortOrder());
	if (modalOrder)
		std::erase_if(layers, [&](const Canvas* layer) { return layer->sortOrder() < *modalOrder; });
	GameObject* topmost = nullptr;
	for (const UiNode& node : CollectUiNodes(layers)) {
		if (!node.blocksRaycasts)
			continue;
		bool target = false;
		for (const Graphic* graphic : node.object->GetComponents<Graphic>())
			target = target || (graphic->enabled() && graphic->raycastTarget());
		if (target && node.rect->screenRect().Contains(screenPoint))
			topmost = node.object;
	}
	return topmost;
}

bool UiSystem::IsPointerOverUi() const { return _eventSystem.IsPointerOverUi(_runtime.input().pointerPosition()); }

std::vector<Canvas*> UiSystem::SortedCanvases() const
{
	std::vector<Canvas*> layers;
	SortCanvasesInto(layers);
	return layers;
}

void UiSystem::SortCanvasesInto(std::vector<Canvas*>& layers) const
{
	layers.clear();
	for (const Ref<Canvas>& handle : _canvases)
		if (Canvas* canvas = handle.Get(); canvas != nullptr && canvas->isActiveAndEnabled() && canvas->isSortingRoot())
			layers.push_back(canvas);
	// Camera canvases first (farther planes behind nearer ones), overlays last; then sort order, then age.
	const auto key = [](const Canvas* canvas) {
		const bool overlay = canvas->effectiveRenderMode() == RenderMode::ScreenSpaceOverlay;
		const float distance = overlay ? 0.0F : canvas->rootCanvas().planeDistance();
		return std::make_tuple(overlay, canvas->sortOrder(), -distance, canvas->sequence());
	};
	// A stable insertion sort: a handful of canvases, and no buffer to allocate as std::stable_sort would.
	const auto before = [&](const Canvas* a, const Canvas* b) { return key(a) < key(b); };
	for (auto it = layers.begin(); it != layers.end(); ++it)
		std::rotate(std::upper_bound(layers.begin(), it, *it, before), it, std::next(it));
}

void UiSystem::RegisterCanvas(Canvas& canvas)
{
	for (const Ref<Canvas>& handle : _canvases)
		if (handle.Get() == &canvas)
			return;
	_canvases.emplace_back(canvas);
}

void UiSystem::UnregisterCanvas(Canvas& canvas)
{
	std::erase_if(_canvases, [&](const Ref<Canvas>& handle) { return handle.Address() == &canvas; });
}

}
