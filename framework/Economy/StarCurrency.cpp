/*
 * Copies the star count from and to the economy save block; without that block reading gives 0,
 * writing nothing.
 */
#include "framework/Economy/StarCurrency.h"

#include "framework/Infrastracture/Services/Saving/SaveData.h"

namespace Kestrane::Infastructure {

void StarCurrency::ReadSaveData(Services::SaveData& saveData) { ReadCount(saveData.EconomyData ? saveData.EconomyData->Stars : 0); }

void StarCurrency::WriteSaveData(Services::SaveData& saveData)
{
	if (saveData.EconomyData)
		saveData.EconomyData->Stars = Count();
}

}
