/*
 * Draws a canvas holding a red box, a blue panel and a white label, then alters one of them per
 * step and compares window pixels with what should now be visible. Each step given to Run pairs a
 * change with a check, and the first changes nothing so as to take reference values. Steps build
 * on one another: colours, positions and samples from earlier steps are used by later ones, so
 * their order matters.
 */
#include "engine/GameObject.h"
#include "engine/UiSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "window/WindowSteps.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Color;
using engine::Vector2;

// An overlay that stands still is copied from what was drawn of it before; whatever changes in it must show
// at once. Each step changes one thing in a settled overlay, lets it settle again and looks at the window.
class OverlayCache : public testing::window::WindowSteps {
protected:
	void SetUp() override
	{
		WindowSteps::SetUp();
		// A skip requested by the base set-up does not leave this function by itself. Returning
		// here avoids building a scene for a test that will not run, and the element pointers then
		// stay null.
		if (IsSkipped())
			return;
		engine::GameObject& canvas = runtime.CreateGameObject("Canvas");
		engine::RectTransform::Ensure(canvas);
		canvas.AddComponent<engine::Canvas>();
		box = &Element(canvas, "Box", {100, 100}, {-150, 200});
		box->AddComponent<engine::Image>().SetColor(Color{1, 0, 0, 1});
		panel = &Element(canvas, "Panel", {300, 120}, {0, -200});
		engine::Image& picture = panel->AddComponent<engine::Image>();
		picture.SetSprite(engine::Sprite{engine::SpriteLibrary::RoundedPanel});
		picture.SetType(engine::ImageType::Sliced);
		picture.SetColor(Color{0, 0, 1, 1});
		label = &Element(canvas, "Label", {300, 120}, {0, 0});
		engine::Text& text = label->AddComponent<engine::Text>();
		text.SetText("1");
		text.SetFontSize(90);
		text.SetColor(Color::White());
	}

	engine::GameObject& Element(engine::GameObject& parent, const std::string& name, Vector2 size, Vector2 position)
	{
		engine::GameObject& object = runtime.CreateGameObject(name, &parent.transform());
		engine::RectTransform& rect = engine::RectTransform::Ensure(object);
		rect.SetSizeDelta(size);
		rect.SetAnchoredPosition(position);
		return object;
	}

	// The window's colour at the centre of an element's rectangle, or offset from its bottom-left corner.
	Color At(const engine::GameObject& object) const
	{
		// The rectangle is read on every call, so the sample follows an element that has moved.
		const engine::Rect rect = object.GetComponent<engine::RectTransform>().screenRect();
		return Pixel(rect.x + rect.width * 0.5F, rect.y + rect.height * 0.5F);
	}
	// How many pixels in the element's rectangle are nearly white.
	int BrightIn(const engine::GameObject& object) const
	{
		const engine::Rect rect = object.GetComponent<engine::RectTransform>().screenRect();
		int count = 0;
		for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.height); ++y)
			for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.width); ++x) {
				const Color colour = Pixel(static_cast<float>(x), static_cast<float>(y));
				// All three channels must pass 0.9, which leaves out the red box, the blue panel
				// and the dimmer blended edges of the glyphs.
				count += colour.r > 0.9F && colour.g > 0.9F && colour.b > 0.9F ? 1 : 0;
			}
		return count;
	}

	engine::GameObject* box = nullptr;
	engine::GameObject* panel = nullptr;
	engine::GameObject* label = nullptr;
};

TEST_F(OverlayCache, WhatChangesInASettledOverlayShowsAtOnce)
{
	// These locals carry samples between steps. The lambdas capture them by reference, so they are
	// declared outside Run.
	Color background;
	Vector2 oldPlace;
	int oneDigit = 0;
	Run({
		{[] {},
			[&] {
				ExpectColour(Color{1, 0, 0, 1}, At(*box), "the box at first");
				ExpectColour(Color{0, 0, 1, 1}, At(*panel), "the panel's middle");
				const engine::Rect rect = box->GetComponent<engine::RectTransform>().screenRect();
				// Three widths from the box's left edge is clear of it: with the box spanning -200
				// to -100 across the canvas, the sample falls at 100. The box later moves over
				// that spot, so the colour has to be taken in this first step.
				background = Pixel(rect.x + rect.width * 3.0F, rect.y + rect.height * 0.5F);
				// Kept as the measure for the later text change: if "1" gives 400 bright pixels,
				// "888" must give more than 800. The check that it is above zero keeps that
				// comparison from being met by almost nothing.
				oneDigit = BrightIn(*label);
				EXPECT_GT(oneDigit, 0) << "the label";
			}},
		{[&] {
			 box->GetComponent<engine::Image>().SetColor(Color{0, 1, 0, 1});
		 },
			[&] {
				ExpectColour(Color{0, 1, 0, 1}, At(*box), "the box recoloured");
			}},
		{[&] {
			 // The old centre must be read before the move, since screenRect afterwards describes
			 // the new place.
			 const engine::Rect rect = box->GetComponent<engine::RectTransform>().screenRect();
			 oldPlace = {rect.x + rect.width * 0.5F, rect.y + rect.height * 0.5F};
			 box->GetComponent<engine::RectTransform>().SetAnchoredPosition({150, 200});
		 },
			[&] {
				ExpectColour(Color{0, 1, 0, 1}, At(*box), "the box at its new place");
				// Looks for a leftover: a reused picture could show the box correctly at its new
				// place and still keep it at the old one.
				ExpectColour(background, Pixel(oldPlace.x, oldPlace.y), "where the box was");
			}},
		{[&] { box->SetActive(false); },
			[&] { ExpectColour(background, Pixel(oldPlace.x + 300, oldPlace.y), "the hidden box"); }},
		{[&] { label->GetComponent<engine::Text>().SetText("888"); },
			[&] { EXPECT_GT(BrightIn(*label), oneDigit * 2) << "the label's new text"; }},
		{[&] {
			 engine::Image& picture = panel->GetComponent<engine::Image>();
			 picture.SetSprite(engine::Sprite{engine::SpriteLibrary::Circle});
			 picture.SetType(engine::ImageType::Simple);
		 },
			[&] {
				const engine::Rect rect = panel->GetComponent<engine::RectTransform>().screenRect();
				// Four pixels in from the corner lies outside the disc. For a 300 by 120 rectangle
				// filled by it, (146/150)² + (56/60)² is about 1.82, well over 1, so the
				// background must show there.
				ExpectColour(background, Pixel(rect.x + 4, rect.y + 4), "the corner of the panel turned disc");
				ExpectColour(Color{0, 0, 1, 1}, At(*panel), "the disc's middle");
			}},
		{[&] { box->SetActive(true); },
			[&] {
				// Green, not the red of the set-up: the colour set in the second step has to
				// survive the box being hidden.
				ExpectColour(Color{0, 1, 0, 1}, At(*box), "the box shown again");
			}},
	});
}

}
