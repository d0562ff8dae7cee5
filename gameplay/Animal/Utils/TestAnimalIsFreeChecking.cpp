/*
 * Passes its animal's collision handler to the injected free-way test and discards the answer. A
 * click does nothing while the test has not been injected, or when the animal or its collision
 * handler is null.
 */
#include "gameplay/Animal/Utils/TestAnimalIsFreeChecking.h"

#include "gameplay/Animal/AnimalFacade.h"
#include "gameplay/Animal/Utils/IAnimalIsFreeChecking.h"

#include "engine/DiContainer.h"

namespace Kestrane::GameLogic {

void TestAnimalIsFreeChecking::Construct(IAnimalIsFreeChecking& animalIsFreeChecking)
{
	_animalIsFreeChecking = &animalIsFreeChecking;
}

void TestAnimalIsFreeChecking::InjectDependencies(engine::DiContainer& container)
{
	container.Invoke(this, &TestAnimalIsFreeChecking::Construct);
}

void TestAnimalIsFreeChecking::OnClickedHandler()
{
	if (_animalIsFreeChecking != nullptr && _animalFacade != nullptr && _animalFacade->CollisionHandler() != nullptr)
		(void)_animalIsFreeChecking->CheckIsAnimalFree(*_animalFacade->CollisionHandler());
}

}
