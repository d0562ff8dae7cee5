#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>

namespace engine {
class Camera;
class Canvas;
class Text;
class Transform;
}

namespace Kestrane::Content {

/// A number that floats over a level element (a barn's or a belt's count of animals left): a text on an
/// overlay canvas of its own, kept over the anchor's screen point after each frame.
class WorldLabel final : public engine::Component {
public:
	WorldLabel(engine::Transform* anchor, engine::Canvas* canvas);

	/// Builds the canvas and the text under `owner`, following `anchor`; the text starts as `initial`.
	static engine::Text& Build(engine::Transform& owner, engine::Transform& anchor, const std::string& initial);

protected:
	void LateUpdate() override;

private:
	// A node of the labelled element, which owns this label too.
	engine::Transform* _anchor;
	engine::Ref<engine::Canvas> _canvas;
	// Looked up once and again only when it is gone: a search of the scene every frame costs a level dearly.
	engine::Ref<engine::Camera> _camera;
};

}
