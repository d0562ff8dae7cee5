/*
 * Sets up everything a booster bar needs and gives tests short ways to press and inspect its
 * buttons. The constructor binds fakes, records and popups into the project container, and Build
 * then sets level and stock, creates the canvas, injects it and runs a frame, so Build must come
 * before any lookup. One index from 0 to 2 selects the fake booster, the record, the stock entry
 * and the button name, so those four orders have to agree. Saucer and zone do nothing by
 * themselves: tests set their fields and raise their events.
 */
#pragma once
// The booster bar as the level screen builds it, over the real popup service and save chain, with
// stand-in boosters, saucer and zone.
#include "content/Scenes/BoosterBarLayout.h"
#include "interface/UILogic/Boosters/BoosterButton.h"
#include "interface/UILogic/Popup/PopupServiceLevelFacade.h"
#include "framework/Data/BoosterDataGroup.h"
#include "gameplay/Boosters/Interfaces/IBooster.h"
#include "gameplay/IPuzzleZone.h"
#include "gameplay/IReviveService.h"
#include "gameplay/LevelWinLose/LevelStateChanger.h"
#include "gameplay/UFO/IUFOController.h"
#include "tests/interface/OutcomeTestKit.h"

#include <memory>
#include <string>
#include <vector>

namespace BoosterBarRig {

// Counts the calls it gets and lets a test choose whether a use succeeds. Cancel answers false
// every time, and the cancel test expects the stock back with that answer.
class FakeBooster final : public Kestrane::GameLogic::IBooster {
public:
	bool Use() override
	{
		++uses;
		return useResult;
	}
	bool Cancel() override
	{
		++cancels;
		return false;
	}
	bool useResult = true;
	int uses = 0;
	int cancels = 0;
};

// Busy follows from the picked animal, so setting or clearing that one pointer changes both
// answers together.
class FakeSaucer final : public Kestrane::GameLogic::IUFOController {
public:
	[[nodiscard]] Kestrane::GameLogic::AnimalFacade* PickedAnimal() const override { return picked; }
	[[nodiscard]] engine::Event<>& OnAnimalChosen() override { return chosen; }
	[[nodiscard]] engine::Event<>& OnAnimalPlaced() override { return placed; }
	[[nodiscard]] bool IsBusy() const override { return picked != nullptr; }
	Kestrane::GameLogic::AnimalFacade* picked = nullptr;
	engine::Event<> chosen;
	engine::Event<> placed;
};

// Reports an empty zone whatever happens; its two events are what tests use to act on the bar.
class FakeZone final : public Kestrane::GameLogic::IPuzzleZone {
public:
	[[nodiscard]] int AnimalsInZoneCount() const override { return 0; }
	[[nodiscard]] std::vector<Kestrane::GameLogic::AnimalFacade*> AnimalInZone() const override { return {}; }
	[[nodiscard]] engine::Event<Kestrane::GameLogic::AnimalFacade&>& OnAnimalAdded() override { return added; }
	[[nodiscard]] engine::Event<Kestrane::GameLogic::AnimalFacade&>& OnAnimalRemoved() override { return removed; }
	engine::Event<Kestrane::GameLogic::AnimalFacade&> added;
	engine::Event<Kestrane::GameLogic::AnimalFacade&> removed;
};

// The level popup facade wants the level's state and revive; the bar needs neither.
class NoRevive final : public Kestrane::GameLogic::IReviveService {
public:
	bool IsAbleToRevive() override { return false; }
	void ReviveGame() override {}
};

// Each booster gets its own price and coin amount, so a mixed-up index shows in the numbers. Index
// 2 costs 100 * 3 = 300 and gives 2 + 2 = 4 per coin purchase, while an advertisement gives 1 for
// all three.
inline std::shared_ptr<Kestrane::BoosterDataGroup> Records()
{
	auto group = std::make_shared<Kestrane::BoosterDataGroup>();
	const char* names[] = {"Step back", "Extra place", "Flying saucer"};
	for (int i = 0; i < 3; ++i) {
		auto record = std::make_shared<Kestrane::BoosterData>();
		record->id = names[i];
		record->description = std::string("About ") + names[i];
		record->priceCoin = 100 * (i + 1);
		record->getPerCoin = 2 + i;
		record->getPerReward = 1;
		group->Add(record);
	}
	return group;
}

class Rig : public OutcomeTestKit::OutcomeRig {
public:
	Rig()
	{
		// Creates exactly three stock entries, one per booster, which Build later overwrites in
		// place.
		tree->BoosterData = std::make_shared<std::vector<OutcomeTestKit::Services::BoosterData>>(3, OutcomeTestKit::Services::BoosterData{1});
		tree->NotifiedAboutBoosters = std::make_shared<std::vector<int>>();
		engine::DiContainer& project = runtime.projectContainer();
		// All three go under the same interface, so their order in the array is what ties each one
		// to its index.
		for (FakeBooster& booster : boosters)
			project.BindInstance<Kestrane::GameLogic::IBooster>(booster);
		project.BindInstance<Kestrane::GameLogic::IUFOController>(saucer);
		project.BindInstance<Kestrane::GameLogic::IPuzzleZone>(zone);
		project.BindInstance(*records);
		project.BindInstance<Kestrane::Infastructure::IPopupService>(*popups);
		project.BindInstance<Kestrane::GameLogic::ILevelStateChanger>(levelState);
		project.BindInstance<Kestrane::GameLogic::IReviveService>(revive);
		project.BindSingle<Kestrane::GameLogic::PopupServiceLevelFacade, Kestrane::GameLogic::IPopupServiceLevelFacade>();
	}

	// The bar lets go of the stand-ins when it goes, so it must go first.
	~Rig() override { runtime.Shutdown(); }

	/// Builds the bar at level index `level` with these stocks and runs its first frame.
	void Build(int level, std::vector<int> stock = {1, 1, 1})
	{
		// The level is a zero-based index: 3 stands for the level that the buttons call "Level 4".
		AtLevel(level);
		// Writes straight into the tree before the bar exists. A shorter list leaves the other
		// counts as they were, and a list of more than three would index past the tree's vector.
		for (std::size_t i = 0; i < stock.size(); ++i)
			(*tree->BoosterData)[i].Count = stock[i];
		// Injected before it wakes, as the level scene's load does.
		canvas = &Kestrane::Content::BuildBoosterBar(runtime);
		canvas->SetActive(false);
		runtime.projectContainer().InjectGameObject(*canvas);
		canvas->SetActive(true);
		runtime.Frame(OutcomeTestKit::Frame);
	}

	/// A named object of the bar (hidden ones too), or null.
	[[nodiscard]] engine::GameObject* Find(const std::string& name) const
	{
		for (engine::GameObject* object : canvas->Subtree(true))
			if (object->name() == name)
				return object;
		return nullptr;
	}

	// Needs a built bar: canvas is null until Build has run, and the result of Find is used
	// without a check.
	[[nodiscard]] Kestrane::GameLogic::BoosterButton& Button(int index) const
	{
		const char* names[] = {"ReturnBoosterButton", "OpenSpaceBoosterButton", "UFOBoosterButton"};
		return Find(names[index])->GetComponent<Kestrane::GameLogic::BoosterButton>();
	}

	/// The face ("Button" or "DisableButton") of booster button `index`.
	[[nodiscard]] engine::GameObject& Face(int index, const char* face) const
	{
		return Button(index).transform().TryFind(face)->gameObject();
	}
	// Neither press helper checks whether its face is the one showing, so a test can also press a
	// hidden face and expect no effect.
	void PressActive(int index) { Press(Face(index, "Button")); }
	void PressInactive(int index) { Press(Face(index, "DisableButton")); }
	// A part counts as shown only if its parents are active too. A name that does not exist also
	// gives false, so a misspelt part would satisfy an expectation that it is hidden.
	[[nodiscard]] bool Shown(int index, const char* part) const
	{
		engine::Transform* found = nullptr;
		for (engine::GameObject* object : Button(index).gameObject().Subtree(true))
			if (object->name() == part)
				found = &object->transform();
		return found != nullptr && found->gameObject().activeInHierarchy();
	}

	Kestrane::GameLogic::LevelStateChanger levelState;
	NoRevive revive;
	FakeBooster boosters[3];
	FakeSaucer saucer;
	FakeZone zone;
	std::shared_ptr<Kestrane::BoosterDataGroup> records = Records();
	// Points at the latest bar. A test that builds twice destroys the old canvas first, as Build
	// just replaces the pointer.
	engine::GameObject* canvas = nullptr;
};

}
