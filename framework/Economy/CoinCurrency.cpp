/*
 * Moves the coin count between wallet and save data; without an economy section, reading takes
 * zero and writing does nothing.
 */
#include "framework/Economy/CoinCurrency.h"

#include "framework/Infrastracture/Services/Saving/SaveData.h"

namespace Kestrane::Infastructure {

void CoinCurrency::ReadSaveData(Services::SaveData& saveData) { ReadCount(saveData.EconomyData ? saveData.EconomyData->Coins : 0); }

void CoinCurrency::WriteSaveData(Services::SaveData& saveData)
{
	if (saveData.EconomyData)
		saveData.EconomyData->Coins = Count();
}

}
