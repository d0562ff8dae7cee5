#pragma once
#include "gameplay/Animal/Placing/PlaceState.h"

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"

#include <memory>

namespace engine {
class GameObject;
class MeshRenderer;
class Texture;
}

namespace Kestrane::GameLogic {

class AnimalFacade;

/// One waiting place between the zone and the bus stop. Walking animals head for this object's own
/// transform; the placer watches the open ones.
class Place final : public engine::Component {
public:
	/// What the level scene's builder wires: the slab, its open and locked textures and the lock.
	struct Parts {
		engine::MeshRenderer* meshRender = nullptr;
		std::shared_ptr<const engine::Texture> spriteOn;
		std::shared_ptr<const engine::Texture> spriteOff;
		engine::GameObject* lockGO = nullptr;
	};

	Place() = default;
	explicit Place(Parts parts);

	[[nodiscard]] GameLogic::PlaceState PlaceState() const { return _placeState; }
	void SetPlaceState(GameLogic::PlaceState state) { _placeState = state; }
	/// The animal holding the place, or null (also once that animal is gone).
	[[nodiscard]] AnimalFacade* Occupied() const;

	/// Reserved by an animal on its way; no event.
	void SetOccupied(AnimalFacade& by);
	/// The animal now stands here: state OccupiedReady, then OccupiedReady is raised.
	void SetIsOnPlace();
	/// Nobody holds the place any more: state Free, then Free is raised.
	void SetFree();
	void MarkClose();
	void MarkOpen();

	engine::Event<Place&> Free;
	engine::Event<Place&> OccupiedReady;

private:
	void ApplyLook(bool open);

	Parts _parts;
	engine::Ref<engine::MeshRenderer> _meshRender;
	engine::Ref<engine::GameObject> _lockGO;
	GameLogic::PlaceState _placeState = GameLogic::PlaceState::Free;
	engine::Ref<AnimalFacade> _occupied;
};

}
