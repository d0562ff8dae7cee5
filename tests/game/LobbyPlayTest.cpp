/*
 * Boots the game from a stored progress and presses Play in the lobby, once with a heart left and
 * once with none. Each test writes its save before building Launch, waits for LobbyScene, gives it
 * two seconds to settle and then reads the HUD through Find. With a heart, Play stores the
 * progress and GameScene follows. Without one, the lobby stays, a popup opens over it and coins
 * buy a single heart.
 */
#include "tests/game/BootTestRig.h"

#include "framework/Economy/ICurrency.h"
#include "framework/Heart/IHearthService.h"
#include "interface/UILogic/Popup/OutOfLivesPopup.h"

#include "engine/DiContainer.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cctype>
#include <stdexcept>
#include <string>

namespace {

using BootTest::Launch;
using BootTest::TempDataDir;
using Kestrane::GameLogic::OutOfLivesPopup;

// IsFirstLoad stays false because a first launch would skip the lobby and go straight to a level.
// Progress(0, 0, 101) gives no hearts, level 0 and 101 coins.
std::string Progress(int hearts, int level, int coins = 0)
{
	return R"({"HealthData":{"Count":)" + std::to_string(hearts) +
		R"(,"LastCloseTime":"2025-03-01T18:00:00+02:00","RemainingTimeForNextHeart":1800.0},)"
		R"("EconomyData":{"Coins":)" + std::to_string(coins) + R"(,"Stars":0},"IsFirstLoad":false,"IsAcceptedGDPR":true,"Level":)" +
		std::to_string(level) + "}";
}

// Looks under the lobby's HUD and the open popups, hidden objects included.
engine::GameObject& Find(engine::Runtime& runtime, const char* name)
{
	// A popup that is not open has no root and is skipped. The canvas is searched first, so a name
	// found under both roots gives the HUD's object.
	for (const char* root : {"LobbyCanvas", "PopupOutOfLives"})
		if (engine::GameObject* top = runtime.TryFind(root))
			for (engine::GameObject* object : top->Subtree(true))
				if (object->name() == name)
					return *object;
	// Throwing fails the test at once and lets callers use the reference without a null check.
	throw std::runtime_error(std::string("missing ") + name);
}

// Accepts two digits, a colon and two digits: "29:59" passes, "9:59" does not. The length is
// tested first so that the indexes stay in range.
bool IsCountdown(const std::string& text)
{
	return text.size() == 5 && std::isdigit(text[0]) && std::isdigit(text[1]) && text[2] == ':' && std::isdigit(text[3])
		&& std::isdigit(text[4]);
}

TEST(LobbyPlay, PlayWithAHeartLeftLoadsTheLevelAndSavesTheProgress)
{
	TempDataDir dir;
	dir.StoreProgress(Progress(1, 2));
	Launch game(dir);
	engine::Runtime& runtime = *game.runtime;
	// RunUntilScene gives the seconds it took, or a negative number when the scene was not
	// reached.
	ASSERT_GE(game.RunUntilScene("LobbyScene"), 0.0);
	runtime.RunFor(2.0F);
	EXPECT_EQ(Find(runtime, "HeartCount").GetComponent<engine::Text>().text(), "1");
	EXPECT_TRUE(IsCountdown(Find(runtime, "HeartTimer").GetComponent<engine::Text>().text()));
	EXPECT_FALSE(Find(runtime, "PlusButton").activeSelf());

	// The stored text still holds the launch's tree; a later spend must be visible in what Play saves.
	auto& hearts = runtime.projectContainer().Resolve<Kestrane::Infastructure::IHearthService>();
	// Takes the count from the stored 1 to 2 in memory, so reading 1 back below would mean that
	// Play had not saved the live value.
	hearts.TryAddHearth();
	Find(runtime, "PlayButton").GetComponent<engine::Button>().OnPointerClick();
	// No frame runs between the click and this read, so the save has to happen inside the click
	// itself.
	EXPECT_EQ(game.StoredProgress()["HealthData"]["Count"], 2) << "Play saved at once";
	EXPECT_EQ(game.StoredProgress()["Level"], 2);
	EXPECT_NEAR(game.RunUntilScene("GameScene"), 1.0, 0.1);
	EXPECT_EQ(hearts.Count(), 2) << "starting a level costs no heart";
	EXPECT_EQ(runtime.TryFindObjectOfType<OutOfLivesPopup>(), nullptr);
}

TEST(LobbyPlay, PlayWithoutHeartsOpensTheOutOfLivesPopupAndCoinsBuyAHeart)
{
	TempDataDir dir;
	dir.StoreProgress(Progress(0, 0, 101));
	Launch game(dir);
	engine::Runtime& runtime = *game.runtime;
	ASSERT_GE(game.RunUntilScene("LobbyScene"), 0.0);
	runtime.RunFor(2.0F);
	EXPECT_EQ(Find(runtime, "HeartCount").GetComponent<engine::Text>().text(), "0");
	EXPECT_TRUE(Find(runtime, "PlusButton").activeSelf());
	// Taken after the lobby has settled, so that anything saved during the boot does not count as
	// a change.
	const std::string storedBefore = runtime.preferences().GetString("Progress");

	Find(runtime, "PlayButton").GetComponent<engine::Button>().OnPointerClick();
	// The popup arrives some frames after the click, so the test steps the game until it exists.
	ASSERT_TRUE(runtime.RunUntil([&] { return runtime.TryFindObjectOfType<OutOfLivesPopup>() != nullptr; }, 120));
	runtime.RunFor(2.0F);
	EXPECT_EQ(runtime.scenes().activeSceneName(), "LobbyScene") << "no level loads";
	EXPECT_EQ(runtime.preferences().GetString("Progress"), storedBefore) << "nothing is saved";
	const std::string left = Find(runtime, "Timer").GetComponent<engine::Text>().text();
	EXPECT_TRUE(IsCountdown(left)) << left;

	engine::GameObject& coinOffer = Find(runtime, "RefillCoinsButton");
	EXPECT_TRUE(coinOffer.GetComponent<engine::Button>().interactable()) << "101 coins beat the price of 100";
	coinOffer.GetComponent<engine::Button>().OnPointerClick();
	runtime.RunFor(0.5F);
	EXPECT_EQ(runtime.TryFindObjectOfType<OutOfLivesPopup>(true), nullptr) << "the popup closed";
	EXPECT_EQ(runtime.projectContainer().Resolve<Kestrane::Infastructure::IHearthService>().Count(), 1);
	// The stored 101 coins less the price of 100 leave 1.
	EXPECT_EQ(runtime.projectContainer().Resolve<Kestrane::Infastructure::ICoinCurrency>().Count(), 1);
	EXPECT_FALSE(Find(runtime, "PlusButton").activeSelf());
}

}
