/*
 * Declares the link between conveyor contacts and tapping, holding nothing but a pointer to the
 * animal's facade.
 */
#pragma once
#include "engine/Component.h"

namespace Kestrane::GameLogic {

class AnimalFacade;
class ConveyerController;

/// No taps while the animal's body touches a conveyor.
class AnimalHandlingConveyerCollision final : public engine::Component {
public:
	explicit AnimalHandlingConveyerCollision(AnimalFacade* facade) : _facade(facade) {}

protected:
	void OnEnable() override;
	void OnDisable() override;

private:
	void OnConveyerControlledHandler(ConveyerController& controller);
	void OnConveyerExitedHandler(ConveyerController& controller);

	// Not owned; when null, OnEnable and OnDisable do nothing.
	AnimalFacade* _facade;
};

}
