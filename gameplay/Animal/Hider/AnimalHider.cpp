/*
 * Puts an animal into its boxed state and takes it out again. Init shrinks the model and blocks
 * clicks, and GetRidOfBox undoes both and removes the box.
 */
#include "gameplay/Animal/Hider/AnimalHider.h"

#include "gameplay/Animal/AnimalClickHandler.h"
#include "gameplay/Box/BoxRemover.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace Kestrane::GameLogic {

AnimalHider::AnimalHider(engine::GameObject* model, AnimalCollisionHandler* collisionHandler, AnimalClickHandler* clickHandler)
	: _model(model), _collisionHandler(collisionHandler), _clickHandler(clickHandler)
{
}

void AnimalHider::Init(bool isHiding, BoxRemover* box)
{
	// Stored even when the animal is not hiding, so Box() reflects the latest Init call.
	_box = engine::Ref<BoxRemover>(box);
	_isHiding = isHiding;
	if (!isHiding)
		return;
	if (_clickHandler != nullptr)
		_clickHandler->SetStopHandleClick(true);
	if (_model != nullptr)
		_model->transform().SetLocalScale({SCALE_IN_BOX, SCALE_IN_BOX, SCALE_IN_BOX});
}

bool AnimalHider::GetRidOfBox()
{
	if (!_isHiding) {
		engine::Log::Info(gameObject().name() + " isn't hiding");
		return false;
	}
	BoxRemover* box = _box.Get();
	if (box == nullptr) {
		engine::Log::Info(gameObject().name() + " is hiding but box is null");
		return false;
	}
	if (_clickHandler != nullptr)
		_clickHandler->SetStopHandleClick(false);
	if (_model != nullptr)
		_model->transform().SetLocalScale({1.0F, 1.0F, 1.0F});
	box->Remove();
	// Clearing the flag makes a second call stop at the first check and return false.
	_isHiding = false;
	return true;
}

}
