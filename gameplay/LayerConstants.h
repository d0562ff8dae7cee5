#pragma once

namespace engine {
class Physics;
}

namespace Kestrane::GameLogic {

/// The level's physics layers and which of them report contacts with each other.
struct LayerConstants {
	static constexpr const char* ANIMAL_IN_ZONE = "AnimalInZone";
	static constexpr const char* ANIMAL_OUT_ZONE = "AnimalOutZone";
	static constexpr const char* CLICKABLE = "Clickable";

	/// Registers the three layers; "Clickable" is for tap rays only and touches nothing.
	static void Setup(engine::Physics& physics);
};

}
