#include "content/Scenes/PlotQuestIcons.h"

#include "content/GameContent.h"
#include "content/Scenes/LobbyWorld.h"
#include "content/Visuals/IconAtlas.h"
#include "content/Visuals/VisualParts.h"
#include "framework/Data/Quest/QuestGroupData.h"
#include "interface/Lobby/LobbyElementsOpener.h"

#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/render/Material.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/Texture.h"
#include "engine/render/VectorImage.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace Kestrane::Content {

namespace {

// The icon covers most of the plot's inner square, its near edge on the earth and tipped up towards the
// camera, so a plot at the back of the yard still shows a round picture and a built piece in front hides it.
constexpr float IconSide = 1.4F;
constexpr float IconTiltDegrees = 35.0F;
constexpr int IconPixels = 192;
// The picture stands on a cream card with a wooden rim, like a sign planted on the plot.
const engine::Color Card = engine::Color::Hex(0xFFF6E5);
const engine::Color Rim = engine::Color::Hex(0xB08850);
constexpr float RimShare = 0.05F;

engine::Color Over(const engine::Color& top, const engine::Color& under)
{
	return {top.r * top.a + under.r * (1.0F - top.a), top.g * top.a + under.g * (1.0F - top.a),
		top.b * top.a + under.b * (1.0F - top.a), 1.0F};
}

std::shared_ptr<const engine::Texture> PlotPicture(const std::string& sprite)
{
	static std::map<std::string, std::shared_ptr<const engine::Texture>> drawn;
	if (const auto found = drawn.find(sprite); found != drawn.end())
		return found->second;
	const std::string path = (std::filesystem::path(Visuals::SpritesDir(AssetsDir())) / (sprite + ".svg")).string();
	const std::shared_ptr<const engine::Texture> icon = engine::VectorImage::Rasterise(path, IconPixels, IconPixels);
	std::shared_ptr<const engine::Texture> picture;
	if (icon != nullptr)
		picture = engine::Texture::Generate(IconPixels, IconPixels, [&icon](float u, float v) {
			if (u < RimShare || v < RimShare || u > 1.0F - RimShare || v > 1.0F - RimShare)
				return Rim;
			// The icon fills the card inside its rim.
			const float inner = 1.0F - 2.0F * RimShare;
			const int x = std::clamp(static_cast<int>((u - RimShare) / inner * IconPixels), 0, IconPixels - 1);
			const int y = std::clamp(static_cast<int>((v - RimShare) / inner * IconPixels), 0, IconPixels - 1);
			return Over(icon->PixelAt(x, y), Card);
		});
	drawn.emplace(sprite, picture);
	return picture;
}

}

PlotQuestIcons::PlotQuestIcons(GameLogic::LobbyElementsOpener* opener, std::vector<engine::GameObject*> icons)
	: _opener(opener)
{
	for (engine::GameObject* icon : icons)
		_icons.emplace_back(icon);
}

void PlotQuestIcons::LateUpdate()
{
	const GameLogic::LobbyElementsOpener* opener = _opener.Get();
	for (std::size_t i = 0; i < _icons.size(); ++i) {
		engine::GameObject* icon = _icons[i].Get();
		if (icon == nullptr)
			continue;
		const GameLogic::LobbyElement* piece = opener != nullptr ? opener->Element(static_cast<int>(i)) : nullptr;
		const bool show = piece != nullptr && !piece->IsShown();
		if (icon->activeSelf() != show)
			icon->SetActive(show);
	}
}

PlotQuestIcons& BuildPlotQuestIcons(
	engine::Runtime& runtime, const Data::Quest::QuestGroupData& quests, GameLogic::LobbyElementsOpener& opener)
{
	engine::GameObject& root = runtime.CreateGameObject("PlotQuestIcons");
	std::vector<engine::GameObject*> icons;
	const auto& records = quests.records();
	const float tilt = IconTiltDegrees * engine::math::Deg2Rad;
	const engine::Vector3 lift{0.0F, 0.06F + IconSide * 0.5F * std::sin(tilt), 0.0F};
	for (std::size_t i = 0; i < records.size(); ++i) {
		const std::shared_ptr<const engine::Texture> picture =
			records[i] != nullptr && !records[i]->Icon.empty() ? PlotPicture(records[i]->Icon.name) : nullptr;
		auto material = std::make_shared<engine::Material>(picture != nullptr ? engine::Color::White() : Card, picture);
		// The picture's top points away from the camera, so it reads upright from the lobby's view.
		engine::GameObject& icon = Visuals::VisualParts::AddMesh(root.transform(), "PlotIcon" + std::to_string(i),
			engine::MeshLibrary::Plane(IconSide, IconSide), material, LobbyPlotPosition(static_cast<int>(i)) + lift,
			{-IconTiltDegrees, 0.0F, 0.0F});
		icon.SetActive(false);
		icons.push_back(&icon);
	}
	return root.AddComponent<PlotQuestIcons>(&opener, std::move(icons));
}

}
