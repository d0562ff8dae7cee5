/*
 * Tests and sets a tutorial flag in one call, so asking again with the same tree answers false.
 */
#include "interface/Tutorial/TutorialShowing.h"

#include "framework/Infrastracture/Services/Saving/IPersistancePlayerDataService.h"
#include "framework/Infrastracture/Services/Saving/SaveData.h"

#include <memory>

namespace Kestrane::GameLogic {

bool TakeTutorialShowing(Infastructure::Services::IPersistancePlayerDataService& playerData,
	bool Infastructure::Services::TutorialData::*shown)
{
	const auto& tree = playerData.SaveData();
	if (tree == nullptr)
		return false;
	// A tree without tutorial data gets a fresh object first, so the flag has somewhere to be
	// stored.
	if (tree->TutorialData == nullptr)
		tree->TutorialData = std::make_shared<Infastructure::Services::TutorialData>();
	if ((*tree->TutorialData).*shown)
		return false;
	(*tree->TutorialData).*shown = true;
	return true;
}

}
