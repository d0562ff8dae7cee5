#include "content/Effects/EffectTemplates.h"

#include "content/GameContent.h"
#include "content/Visuals/IconAtlas.h"
#include "content/Visuals/IconNames.h"
#include "engine/render/Texture.h"
#include "engine/render/VectorImage.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Template.h"
#include "engine/render/ParticleSystem.h"
#include "framework/Infrastracture/Pools/ParticleEffect.h"

#include <string>
#include <utility>
#include <vector>

#include <filesystem>

namespace Kestrane::Content {

namespace {

using engine::Color;
using engine::ParticleSettings;

struct Layer {
	std::string name;
	ParticleSettings settings;
};

// Effects are read on a phone held at arm's length: big, bright, short particles that pop from the point
// and fall or fade quickly, so they never hide the next tap target.
engine::Template MakeEffect(std::string name, float duration, bool endless, std::vector<Layer> layers)
{
	return engine::Template{name, [duration, endless, layers](engine::GameObject& root) {
		std::vector<engine::ParticleSystem*> systems;
		for (const Layer& layer : layers) {
			engine::GameObject& child = root.runtime().CreateGameObject(layer.name, &root.transform());
			systems.push_back(&child.AddComponent<engine::ParticleSystem>(layer.settings));
		}
		root.AddComponent<Infastructure::ParticleEffect>(duration, endless, systems);
	}};
}

ParticleSettings Puff(const Color& color, int count, float speed, float size)
{
	ParticleSettings settings = ParticleSettings::Burst(color, count);
	settings.speedMin = speed * 0.5F;
	settings.speedMax = speed;
	settings.startSize = size;
	settings.endSize = size * 0.2F;
	settings.lifetimeMin = 0.3F;
	settings.lifetimeMax = 0.6F;
	return settings;
}

engine::Template FitEffect()
{
	ParticleSettings ring = Puff(Color::Hex(0xFFFFFF), 18, 2.5F, 0.35F);
	ring.gravity = {0.0F, 0.5F, 0.0F};
	ParticleSettings sparks = Puff(Color::Hex(0x7CFF6B), 10, 3.5F, 0.2F);
	return MakeEffect("FitEffect", 0.8F, false, {{"Puff", ring}, {"Sparks", sparks}});
}

engine::Template AttackEffect()
{
	ParticleSettings flash = Puff(Color::Hex(0xFFE14D), 14, 4.0F, 0.3F);
	flash.lifetimeMax = 0.35F;
	return MakeEffect("AttackEffect", 0.5F, false, {{"Flash", flash}});
}

engine::Template DamageEffect()
{
	ParticleSettings stars = Puff(Color::Hex(0xFF4D4D), 12, 2.0F, 0.28F);
	stars.gravity = {0.0F, -6.0F, 0.0F};
	ParticleSettings dust = Puff(Color::Hex(0xC9B79C), 8, 1.2F, 0.4F);
	return MakeEffect("DamageEffect", 0.7F, false, {{"Stars", stars}, {"Dust", dust}});
}

// The star picture of the icons, drawn once for the particles that fly as stars.
std::shared_ptr<const engine::Texture> StarTexture()
{
	static const std::shared_ptr<const engine::Texture> star = engine::VectorImage::Rasterise(
		(std::filesystem::path(Visuals::SpritesDir(AssetsDir())) / (std::string(Icons::Star) + ".svg")).string(), 64, 64);
	return star;
}

engine::Template StarEffect()
{
	ParticleSettings glitter = ParticleSettings::Sparkle(Color::Hex(0xFFE27A), 0.4F);
	glitter.startSize = 0.35F;
	glitter.texture = StarTexture();
	// A trail of stars behind the flying one, each shrinking as it fades, so the flight reads as stars.
	ParticleSettings trail = ParticleSettings::Trail(Color::White());
	trail.texture = StarTexture();
	trail.rate = 45.0F;
	trail.startSize = 0.6F;
	trail.endSize = 0.15F;
	trail.lifetimeMin = 0.2F;
	trail.lifetimeMax = 0.35F;
	trail.gravity = {0.0F, 0.0F, 0.0F};
	ParticleSettings burst = Puff(Color::Hex(0xFFF3A0), 16, 3.0F, 0.25F);
	burst.texture = StarTexture();
	return MakeEffect("StarEffect", 1.0F, false, {{"Glitter", glitter}, {"Stars", trail}, {"Burst", burst}});
}

}

engine::Template TrailEffectTemplate()
{
	// Dust comes from walking: a puff every 40 cm (about 15 a second at a walk), and none while the animal
	// stands and idles.
	ParticleSettings dust = ParticleSettings::Trail(Color::Hex(0xD8C8A8));
	dust.rate = 0.0F;
	dust.ratePerMetre = 2.5F;
	return MakeEffect("TrailEffect", 1.0F, true, {{"Dust", dust}});
}

void RegisterEffectTemplates(engine::Resources& resources)
{
	resources.Register(FitEffectPath, FitEffect());
	resources.Register(AttackEffectPath, AttackEffect());
	resources.Register(DamageEffectPath, DamageEffect());
	resources.Register(StarEffectPath, StarEffect());
	resources.Register(TrailEffectPath, TrailEffectTemplate());
}

}
