/*
 * Registers the three templates under fixed text keys that lookups must match letter for letter;
 * note "Conveyor" here against the spelling of ConveyerTemplate.
 */
#include "content/Templates/DesignElementTemplates.h"

#include "content/Templates/BoxTemplate.h"
#include "content/Templates/ConveyerTemplate.h"
#include "content/Templates/LittleHouseTemplate.h"

#include "engine/Catalogue.h"
#include "engine/Template.h"

namespace Kestrane::Content {

void DesignElementTemplates::Register(engine::Catalogue& catalogue)
{
	catalogue.Register("Box", BoxTemplate());
	catalogue.Register("LittleHouse", LittleHouseTemplate());
	catalogue.Register("Conveyor", ConveyerTemplate());
}

}
