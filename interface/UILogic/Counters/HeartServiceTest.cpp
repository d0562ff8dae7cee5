/*
 * Passes two test actions on to the injected heart service; both do nothing before injection.
 */
#include "interface/UILogic/Counters/HeartServiceTest.h"

#include "framework/Heart/IHearthService.h"

#include "engine/DiContainer.h"

namespace Kestrane::GameLogic {

void HeartServiceTest::Construct(Infastructure::IHearthService& hearthService) { _hearthService = &hearthService; }

void HeartServiceTest::InjectDependencies(engine::DiContainer& container)
{
	container.Invoke(this, &HeartServiceTest::Construct);
}

void HeartServiceTest::TestAdd()
{
	// The result is ignored, so an add that is refused gives no sign here.
	if (_hearthService != nullptr)
		(void)_hearthService->TryAddHearth();
}

void HeartServiceTest::TestSpend()
{
	if (_hearthService != nullptr)
		_hearthService->SpendHearth();
}

}
