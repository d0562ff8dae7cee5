#include "gameplay/Bus/BusDoorController.h"

#include "gameplay/Bus/BusAnimator.h"
#include "gameplay/Bus/BusFacade.h"

namespace Kestrane::GameLogic {

void BusDoorController::OnEnable()
{
	// The bus goes with all its parts, so the subscription is never removed; it is made once.
	if (_subscribed || _busFacade == nullptr || _busFacade->Animator() == nullptr)
		return;
	_busFacade->Animator()->OnDoorOpened.Add(this, &BusDoorController::OnDoorOpenedHandler);
	_busFacade->Animator()->OnDoorClosed.Add(this, &BusDoorController::OnDoorClosedHandler);
	_subscribed = true;
}

void BusDoorController::OpenDoor() { _busFacade->Animator()->SetIsOpened(true); }

void BusDoorController::CloseDoor() { _busFacade->Animator()->SetIsOpened(false); }

void BusDoorController::OnDoorOpenedHandler()
{
	_isDoorOpened = true;
	OnDoorOpened.Raise(*_busFacade);
}

void BusDoorController::OnDoorClosedHandler()
{
	_isDoorOpened = false;
	OnDoorClosed.Raise(*_busFacade);
}

}
