/*
 * Keeps the state and the look of one waiting place. SetOccupied reserves it for an animal without
 * raising an event, SetIsOnPlace marks the animal as standing there, and SetFree releases it; the
 * last two tell listeners. MarkOpen and MarkClose change only the look, not the state.
 */
#include "gameplay/Animal/Placing/Place.h"

#include "gameplay/Animal/AnimalFacade.h"

#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"

namespace Kestrane::GameLogic {

Place::Place(Parts parts) : _parts(std::move(parts)), _meshRender(_parts.meshRender), _lockGO(_parts.lockGO) {}

AnimalFacade* Place::Occupied() const { return _occupied.Get(); }

void Place::SetOccupied(AnimalFacade& by)
{
	_occupied = engine::Ref<AnimalFacade>(&by);
	_placeState = GameLogic::PlaceState::Occupied;
}

void Place::SetIsOnPlace()
{
	_placeState = GameLogic::PlaceState::OccupiedReady;
	OccupiedReady.Raise(*this);
}

void Place::SetFree()
{
	// Already cleared when Free is raised, so listeners get null from Occupied().
	_occupied.Reset();
	_placeState = GameLogic::PlaceState::Free;
	Free.Raise(*this);
}

void Place::MarkClose() { ApplyLook(false); }

void Place::MarkOpen() { ApplyLook(true); }

void Place::ApplyLook(bool open)
{
	if (engine::GameObject* lock = _lockGO.Get())
		lock->SetActive(!open);
	if (engine::MeshRenderer* slab = _meshRender.Get()) {
		// The block overrides the texture for this renderer alone, so other places sharing the
		// material keep theirs.
		engine::MaterialPropertyBlock block;
		block.SetTexture("_AlbedoMap", open ? _parts.spriteOn : _parts.spriteOff);
		slab->SetPropertyBlock(block);
	}
}

}
