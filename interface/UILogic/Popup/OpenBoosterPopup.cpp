/*
 * Fills the announcement popup from the booster record at a given index, sharing its icon
 * switching with BuyBoosterPopup; the record group must be injected before SetIndex is called.
 */
#include "interface/UILogic/Popup/OpenBoosterPopup.h"

#include "interface/UILogic/Popup/BuyBoosterPopup.h"
#include "framework/Data/BoosterDataGroup.h"

#include "engine/DiContainer.h"
#include "engine/Log.h"
#include "engine/ui/Text.h"

#include <string>

namespace Kestrane::GameLogic {

OpenBoosterPopup::OpenBoosterPopup(Parts parts) : _parts(std::move(parts)) {}

void OpenBoosterPopup::Constrcut(BoosterDataGroup& boosterDataGroup) { _boosterDataGroup = &boosterDataGroup; }

void OpenBoosterPopup::InjectDependencies(engine::DiContainer& container)
{
	Popup::InjectDependencies(container);
	container.Invoke(this, &OpenBoosterPopup::Constrcut);
}

void OpenBoosterPopup::SetIndex(int index)
{
	// The group is tested first, then the range, then the record itself, since each test relies on
	// the ones before it. On failure the texts and icons keep what they showed.
	if (_boosterDataGroup == nullptr || index < 0 || index >= static_cast<int>(_boosterDataGroup->size()) ||
		_boosterDataGroup->records()[static_cast<std::size_t>(index)] == nullptr) {
		engine::Log::Error("The booster announcement has no booster record " + std::to_string(index));
		return;
	}
	const BoosterData& record = *_boosterDataGroup->records()[static_cast<std::size_t>(index)];
	if (_parts.nameText != nullptr)
		_parts.nameText->SetText(record.id);
	if (_parts.descriptionText != nullptr)
		_parts.descriptionText->SetText(record.description);
	ShowBoosterIcon(_parts.boosterIcons, index);
}

}
