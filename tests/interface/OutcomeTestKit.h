#pragma once
// The project services that the outcome popups, the HUD widgets and the tutorials talk to: the real
// save chain with the level index and the feature unlocker, plus a coin wallet and the popup service.
#include "content/Popups/FrameworkTemplates.h"
#include "framework/Audio/AudioService.h"
#include "framework/Data/EconomyConfig.h"
#include "framework/Economy/ICurrency.h"
#include "framework/FeatureMechanic/GameDesignFeaturesUnlocker.h"
#include "framework/Infrastracture/LevelIndexChanger.h"
#include "framework/Infrastracture/Services/Saving/PersistancePlayerDataService.h"
#include "framework/Infrastracture/Services/Saving/SaveData.h"
#include "framework/Infrastracture/Services/Saving/SaveLoadService.h"
#include "framework/Popup/PopupService.h"
#include "tests/interface/HeartsTestKit.h"
#include "tests/interface/InterfaceTestKit.h"

#include "engine/DiContainer.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace OutcomeTestKit {

namespace Services = Kestrane::Infastructure::Services;
using Kestrane::Infastructure::POPUP;
using Kestrane::Infastructure::PopupShow;

constexpr float Frame = 1.0F / 60.0F;

class FakeCoins final : public Kestrane::Infastructure::ICoinCurrency {
public:
	[[nodiscard]] int Previous() const override { return previous; }
	[[nodiscard]] int Count() const override { return count; }
	[[nodiscard]] engine::Event<>& OnChanged() override { return changed; }
	void Add(int value) override
	{
		previous = count;
		count += value;
		// Keeps each amount, so a test can tell one reward of 50 from two of 25.
		adds.push_back(value);
		changed.Raise();
	}
	void Spend(int value) override
	{
		previous = count;
		// Spending more than the balance empties it: 30 less 50 gives 0.
		count = std::max(0, count - value);
		changed.Raise();
	}

	int previous = 0;
	int count = 0;
	std::vector<int> adds;
	engine::Event<> changed;
};

/// A runtime with the popup service, the audio service and the save chain bound project-wide.
class OutcomeRig {
public:
	OutcomeRig()
	{
		Kestrane::Content::RegisterFrameworkTemplates(runtime);
		auto& audio = Kestrane::Content::CreateAudioService(runtime);
		// The chain is linked from the bottom up: the save, the level index built on it, then the
		// unlocker that takes both.
		saves.Constrcut(holder, runtime.preferences(), runtime.clock());
		levels.Construct(saves);
		unlocker = &runtime.CreateGameObject("Unlocker").AddComponent<Kestrane::Infastructure::GameDesignFeaturesUnlocker>();
		unlocker->gameDesignFeaturesCollection = std::make_shared<Kestrane::Infastructure::GameDesignFeaturesCollection>();
		unlocker->Constructor(levels, saves);
		tree = std::make_shared<Services::SaveData>();
		// These branches are filled so that readers find empty data rather than a null pointer,
		// and the tree is in the holder before Load runs.
		tree->UnlockedFeatures = std::make_shared<std::vector<std::string>>();
		tree->SettingsData = std::make_shared<Services::SettingsData>();
		tree->TutorialData = std::make_shared<Services::TutorialData>();
		holder.SetSaveData(tree);
		saves.Load();

		engine::DiContainer& project = runtime.projectContainer();
		project.BindInstance(audio);
		// The interface is named because template deduction would otherwise pick the concrete
		// class as the bound type.
		project.BindInstance<Services::ISaveLoadService>(saves);
		project.BindInstance<Services::IPersistancePlayerDataService>(holder);
		project.BindInstance<Kestrane::Infastructure::ILevelIndexChanger>(levels);
		project.BindInstance(*unlocker);
		project.BindInstance<Kestrane::Infastructure::ICoinCurrency>(coins);
		project.BindInstance<Kestrane::Infastructure::IRewardService>(reward);
		project.BindInstance<Kestrane::Infastructure::IHearthService>(hearts);
		project.BindInstance<Kestrane::Infastructure::IGameBehaviour>(game);
		project.BindInstance<Kestrane::Infastructure::IVibroService>(vibro);
		project.BindInstance(economy);
		popups = &Kestrane::Content::CreatePopupService(runtime);
	}
	// The run ends before the services it borrows from this rig.
	virtual ~OutcomeRig() { runtime.Shutdown(); }

	void AtLevel(int level)
	{
		// The level has to be in the tree before Load runs, the same order as in the constructor.
		tree->Level = level;
		saves.Load();
	}

	template <class TPopup>
	engine::Ref<TPopup> Show(POPUP id)
	{
		auto task = popups->ShowPopupAsync<TPopup>(id, PopupShow::SHOW_OVER, {});
		runtime.RunUntil([&] { return task.IsDone(); }, 10, Frame);
		// Result is read only from a finished task; when the limit runs out first, the caller gets
		// an empty reference and has to check for it.
		engine::Ref<TPopup> popup = task.IsDone() ? task.Result() : engine::Ref<TPopup>();
		runtime.Frame(Frame);
		return popup;
	}

	/// A named object under the popup (hidden ones too), or null.
	static engine::GameObject* Part(const engine::Component& popup, const std::string& name)
	{
		// The first match in the order of Subtree wins, so a repeated name reaches only one
		// object.
		for (engine::GameObject* object : popup.gameObject().Subtree(true))
			if (object->name() == name)
				return object;
		return nullptr;
	}

	// Calls the click directly, without a pointer position; the object must carry a Button.
	static void Press(engine::GameObject& button) { button.GetComponent<engine::Button>().OnPointerClick(); }

	int Sounds(const std::string& key) { return InterfaceTestKit::Requests(runtime, key); }

	engine::LogCapture log;
	// Members declared after this one are destroyed before it, although the runtime still borrows
	// them; that is why the destructor shuts it down first.
	engine::Runtime runtime;
	Services::PersistancePlayerDataService holder;
	Services::SaveLoadService saves;
	Kestrane::Infastructure::LevelIndexChanger levels;
	Kestrane::Infastructure::GameDesignFeaturesUnlocker* unlocker = nullptr;
	std::shared_ptr<Services::SaveData> tree;
	FakeCoins coins;
	HeartsTestKit::FakeReward reward;
	HeartsTestKit::FakeHearts hearts;
	HeartsTestKit::FakeGameBehaviour game;
	InterfaceTestKit::FakeVibro vibro;
	Kestrane::EconomyConfig economy;
	Kestrane::Infastructure::PopupService* popups = nullptr;
};

}
