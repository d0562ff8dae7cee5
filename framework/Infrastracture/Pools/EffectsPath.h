#pragma once
#include <string>

namespace Kestrane::Infastructure {

/// The resource paths of the four pooled effect templates.
struct EffectsPath {
	std::string StarEffectPath;
	std::string FittEffectPath;
	std::string DamageEffectPath;
	std::string AttackEffectPath;
};

class BaseEffect;

/// An effect template paired with its path (no content builds one and nothing reads it).
struct EffectPathData {
	BaseEffect* Effect = nullptr;
	std::string Path;
};

}
