#include "content/Visuals/VisualParts.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "engine/render/DecalProjector.h"
#include "engine/render/Material.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/MeshRenderer.h"

namespace Kestrane::Content::Visuals {

engine::GameObject& VisualParts::AddNode(engine::Transform& parent, const std::string& name,
	const engine::Vector3& position, const engine::Vector3& eulerDegrees)
{
	engine::GameObject& node = parent.gameObject().runtime().CreateGameObject(name, &parent);
	node.transform().SetLocalPosition(position);
	node.transform().SetLocalEulerAngles(eulerDegrees);
	return node;
}

engine::GameObject& VisualParts::AddMesh(engine::Transform& parent, const std::string& name,
	std::shared_ptr<const engine::Mesh> mesh, std::shared_ptr<engine::Material> material,
	const engine::Vector3& position, const engine::Vector3& eulerDegrees)
{
	engine::GameObject& node = AddNode(parent, name, position, eulerDegrees);
	node.AddComponent<engine::MeshRenderer>(std::move(mesh), std::move(material));
	return node;
}

engine::GameObject& VisualParts::AddMerged(engine::Transform& parent, const std::string& name,
	const std::vector<engine::MeshPart>& parts, const engine::Vector3& position,
	std::shared_ptr<const engine::Texture> texture)
{
	return AddMesh(parent, name, engine::MeshLibrary::Merge(parts), Solid(engine::Color::White(), std::move(texture)),
		position);
}

engine::GameObject& VisualParts::AddShadow(engine::Transform& parent, const engine::Vector2& size)
{
	engine::GameObject& node = AddNode(parent, "Shadow", {0.0F, 0.01F, 0.0F});
	node.AddComponent<engine::DecalProjector>().SetSize(size);
	return node;
}

std::shared_ptr<engine::Material> VisualParts::Solid(const engine::Color& color,
	std::shared_ptr<const engine::Texture> albedo)
{
	return std::make_shared<engine::Material>(color, std::move(albedo));
}

engine::MeshPart VisualParts::Part(std::shared_ptr<engine::Mesh> mesh, const engine::Vector3& position,
	const engine::Color& color, const engine::Vector3& eulerDegrees, const engine::Vector3& scale)
{
	return engine::MeshPart{std::move(mesh), position, engine::math::Euler(eulerDegrees), scale, color};
}

engine::GameObject* VisualParts::TryFindNode(engine::GameObject& root, std::string_view name)
{
	for (engine::GameObject* object : root.Subtree(true))
		if (object->name() == name)
			return object;
	return nullptr;
}

}
