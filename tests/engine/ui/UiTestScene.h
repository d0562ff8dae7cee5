#pragma once
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/UiSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <string>

namespace engine::testing {

// A runtime with helpers to build small UI trees and press the pointer as a finger would.
struct UiTestScene {
	Runtime runtime;

	UiSystem& ui() { return runtime.ui(); }

	Canvas& AddCanvas(const std::string& name, int sortOrder = 0)
	{
		GameObject& object = runtime.CreateGameObject(name);
		RectTransform::Ensure(object);
		Canvas& canvas = object.AddComponent<Canvas>();
		canvas.SetSortOrder(sortOrder);
		ui().UpdateLayout();
		return canvas;
	}

	// A centred element of the given size at `position` from the parent's centre.
	RectTransform& AddElement(const std::string& name, Component& parent, Vector2 size, Vector2 position = {0, 0})
	{
		GameObject& object = runtime.CreateGameObject(name, &parent.transform());
		RectTransform& rect = RectTransform::Ensure(object);
		rect.SetSizeDelta(size);
		rect.SetAnchoredPosition(position);
		return rect;
	}

	Button& AddButton(const std::string& name, Component& parent, Vector2 size, Vector2 position = {0, 0})
	{
		RectTransform& rect = AddElement(name, parent, size, position);
		rect.gameObject().AddComponent<Image>();
		return rect.gameObject().AddComponent<Button>();
	}

	// Press in one frame, release in the next, at the same screen point.
	void Tap(Vector2 point) { Tap(point, point); }
	void Tap(Vector2 pressAt, Vector2 releaseAt)
	{
		runtime.input().InjectPointerDown(pressAt);
		runtime.Frame(1.0F / 60.0F);
		runtime.input().InjectPointerMove(releaseAt);
		runtime.input().InjectPointerUp(releaseAt);
		runtime.Frame(1.0F / 60.0F);
	}
};

// Counts the clicks of a button for as long as it lives.
struct ClickCounter {
	explicit ClickCounter(Button& button) : connection(button.OnClick.Connect([this] { ++clicks; })) {}
	int clicks = 0;
	Connection connection;
};

}
