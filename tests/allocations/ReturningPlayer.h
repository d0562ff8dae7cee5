#pragma once

namespace AllocationCount {

// A returning player: four pieces built, the tutorials seen, coins and stars to show.
inline const char* ReturningPlayer = R"({"EconomyData":{"Coins":120,"Stars":5},)"
	R"("QuestSaveData":{"CompletedQuests":{"lobby.1.1":0,"lobby.1.2":1,"lobby.1.3":2,"lobby.2.1":3}},)"
	R"("IsFirstLoad":false,"IsAcceptedGDPR":true,)"
	R"("TutorialData":{"IsGameTutorialShowed":true,"IsLobbyTutorialShowed":true}})";

}
