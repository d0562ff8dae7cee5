/*
 * Builds the node tree of one animal from its figure and coat. Build fetches the palette, the
 * shared texture and the figure, then adds the model with its body, head, tail and legs, and last
 * the shadow. Where a node hangs decides what moves it: head and tail follow the body, while the
 * legs hang on the model and stay put when the body bobs.
 */
#include "content/Visuals/AnimalLook.h"

#include "content/Visuals/AnimalFigure.h"
#include "content/Visuals/VisualParts.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Texture.h"

namespace Kestrane::Content::Visuals {

namespace {

using engine::Vector3;

void AddLeg(engine::Transform& model, const char* name, const Vector3& hip,
	const std::vector<engine::MeshPart>& parts, std::shared_ptr<const engine::Texture> coat)
{
	VisualParts::AddMerged(model, name, parts, hip, std::move(coat));
}

void AddLegs(engine::Transform& model, const AnimalFigure& figure, const std::shared_ptr<const engine::Texture>& coat)
{
	// Only the hip is mirrored, not the mesh, so a leg's parts must be symmetric about x = 0. A
	// hip at x 0.15 gives a left one at -0.15.
	const Vector3 mirror{-1.0F, 1.0F, 1.0F};
	const auto frontCoat = figure.frontLegWearsCoat ? coat : nullptr;
	AddLeg(model, AnimalLook::LegNames[0], figure.frontHip * mirror, figure.frontLeg, frontCoat);
	AddLeg(model, AnimalLook::LegNames[1], figure.frontHip, figure.frontLeg, frontCoat);
	AddLeg(model, AnimalLook::LegNames[2], figure.backHip * mirror, figure.backLeg, nullptr);
	AddLeg(model, AnimalLook::LegNames[3], figure.backHip, figure.backLeg, nullptr);
}

}

engine::GameObject& AnimalLook::Build(engine::Transform& parent, AnimalKind kind, AnimalVariant variant)
{
	const CoatPalette palette = AnimalCoat::Palette(kind, variant);
	const std::shared_ptr<const engine::Texture> coat = AnimalCoat::Texture(kind, variant);
	const AnimalFigure figure = AnimalFigures::For(kind, palette);

	engine::GameObject& root = VisualParts::AddNode(parent, RootName, {0, 0, 0});
	engine::Transform& model = VisualParts::AddNode(root.transform(), ModelName, {0, 0, 0}).transform();
	engine::Transform& body = VisualParts::AddMerged(model, BodyName, figure.body, figure.bodyPivot, coat).transform();
	// Head and tail hang on the body, so a bobbing body carries them along.
	engine::Transform& head =
		VisualParts::AddMerged(body, HeadName, figure.head, figure.headPivot - figure.bodyPivot, coat).transform();
	// The face is a mesh of its own because it keeps its own colours while the head wears the
	// coat.
	if (!figure.face.empty())
		VisualParts::AddMerged(head, "Face", figure.face);
	// Figure pivots are measured from the ground, so the body's is subtracted: the cow's tail at y
	// 0.72 sits 0.16 above its body pivot at 0.56.
	VisualParts::AddMerged(body, TailName, figure.tail, figure.tailPivot - figure.bodyPivot);
	AddLegs(model, figure, coat);
	// On the root and not the model, so shrinking the model leaves the shadow alone.
	VisualParts::AddShadow(root.transform(), figure.shadowSize);
	return root;
}

}
