/*
 * Turns the animal's click handling off when it touches a conveyor and back on when it leaves one.
 * Both reactions run off events of the collision handler and are wired only while this component
 * is enabled.
 */
#include "gameplay/Animal/Collision/AnimalHandlingConveyerCollision.h"

#include "gameplay/Animal/AnimalClickHandler.h"
#include "gameplay/Animal/AnimalFacade.h"
#include "gameplay/Animal/Collision/AnimalCollisionHandler.h"

namespace Kestrane::GameLogic {

void AnimalHandlingConveyerCollision::OnEnable()
{
	// Leaving early subscribes to neither event, so the handlers below may use _facade without a
	// check.
	if (_facade == nullptr || _facade->CollisionHandler() == nullptr)
		return;
	_facade->CollisionHandler()->OnConveyerCollided.Add(this, &AnimalHandlingConveyerCollision::OnConveyerControlledHandler);
	_facade->CollisionHandler()->OnConveyerExited.Add(this, &AnimalHandlingConveyerCollision::OnConveyerExitedHandler);
}

void AnimalHandlingConveyerCollision::OnDisable()
{
	if (_facade == nullptr || _facade->CollisionHandler() == nullptr)
		return;
	// Mirrors the two Add calls in OnEnable, so that enabling again does not leave a handler
	// subscribed twice.
	_facade->CollisionHandler()->OnConveyerCollided.Remove(this, &AnimalHandlingConveyerCollision::OnConveyerControlledHandler);
	_facade->CollisionHandler()->OnConveyerExited.Remove(this, &AnimalHandlingConveyerCollision::OnConveyerExitedHandler);
}

void AnimalHandlingConveyerCollision::OnConveyerControlledHandler(ConveyerController& controller)
{
	(void)controller;
	// The click handler is optional, and which conveyor was touched makes no difference.
	if (_facade->ClickHandler() != nullptr)
		_facade->ClickHandler()->Disable();
}

void AnimalHandlingConveyerCollision::OnConveyerExitedHandler(ConveyerController& controller)
{
	(void)controller;
	if (_facade->ClickHandler() != nullptr)
		_facade->ClickHandler()->Enalbe();
}

}
