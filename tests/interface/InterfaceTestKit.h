/*
 * Supplies in-memory replacements for currency, save data, vibration, popups and effects, with
 * helpers that build quests and count sounds. They keep their state in public fields, so a test
 * can prepare it beforehand and read it afterwards. Popup requests are only recorded, whereas star
 * effects are real components created in the runtime that the pool was given.
 */
#pragma once
// Stand-ins for the project services the lobby pieces talk to.
#include "framework/Data/Quest/QuestGroupData.h"
#include "framework/Economy/ICurrency.h"
#include "framework/Infrastracture/Pools/BaseEffect.h"
#include "framework/Infrastracture/Pools/IEffectPool.h"
#include "framework/Infrastracture/Services/Saving/IPersistancePlayerDataService.h"
#include "framework/Infrastracture/Services/Saving/SaveData.h"
#include "framework/Popup/IPopupService.h"
#include "framework/SDK/Vibration/IVibroService.h"
#include "tests/framework/Infrastracture/Services/Saving/FakeSaveLoadService.h"

#include "engine/AudioSystem.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace InterfaceTestKit {

namespace Services = Kestrane::Infastructure::Services;
using Kestrane::Data::Quest::QuestData;
using Kestrane::Data::Quest::QuestGroupData;

class FakeStars final : public Kestrane::Infastructure::IStarCurrency {
public:
	[[nodiscard]] int Previous() const override { return previous; }
	[[nodiscard]] int Count() const override { return count; }
	[[nodiscard]] engine::Event<>& OnChanged() override { return changed; }
	void Add(int value) override
	{
		// Both numbers are in place before the event, so a listener can read the change: 3 stars
		// plus 2 gives Previous 3 and Count 5.
		previous = count;
		count += value;
		// Counts calls, not stars.
		++adds;
		changed.Raise();
	}
	void Spend(int value) override
	{
		previous = count;
		// Never goes below zero: 2 stars less 5 leaves 0, while Previous keeps 2.
		count = std::max(0, count - value);
		changed.Raise();
	}

	int previous = 0;
	int count = 0;
	int adds = 0;
	engine::Event<> changed;
};

class FakePlayerData final : public Services::IPersistancePlayerDataService {
public:
	[[nodiscard]] const std::shared_ptr<Services::SaveData>& SaveData() const override { return tree; }
	// Swaps the whole tree; a holder of the former pointer keeps the former data.
	void SetSaveData(std::shared_ptr<Services::SaveData> saveData) override { tree = std::move(saveData); }
	std::shared_ptr<Services::SaveData> tree = std::make_shared<Services::SaveData>();
};

class FakeVibro final : public Kestrane::Infastructure::IVibroService {
public:
	// Counts and returns true whether or not vibration is enabled, so calls made while it is off
	// are visible too.
	bool TryVibrate() override { return ++taps > 0; }
	void TurnOff() override { enabled = false; }
	void TurnOn() override { enabled = true; }
	[[nodiscard]] bool IsEnabled() const override { return enabled; }
	int taps = 0;
	bool enabled = true;
};

/// Records the popups asked for and hands back none.
class FakePopups final : public Kestrane::Infastructure::IPopupService {
public:
	using IPopupService::ShowPopupAsync;
	// The using line above keeps the base overloads visible, which this override would otherwise
	// hide.
	engine::Task<engine::Ref<Kestrane::Infastructure::Popup>> ShowPopupAsync(Kestrane::Infastructure::POPUP id,
		Kestrane::Infastructure::PopupShow, Kestrane::Infastructure::PopupData) override
	{
		asked.push_back(id);
		co_return engine::Ref<Kestrane::Infastructure::Popup>();
	}
	void CloseAllPopups() override {}
	void CloseCurrentPopup() override {}
	void ClosePopup(Kestrane::Infastructure::POPUP) override {}
	[[nodiscard]] int GetOpenPopupsCount() const override { return 0; }
	[[nodiscard]] Kestrane::Infastructure::Popup* GetCurrentPopup() const override { return nullptr; }

	std::vector<Kestrane::Infastructure::POPUP> asked;

protected:
	engine::Task<engine::Ref<Kestrane::Infastructure::Popup>> ShowTypedPopupAsync(Kestrane::Infastructure::POPUP id,
		Kestrane::Infastructure::PopupShow, Kestrane::Infastructure::PopupData, Kestrane::Infastructure::PopupType) override
	{
		// Goes into the same list as ShowPopupAsync, so the order of requests holds across both.
		asked.push_back(id);
		co_return engine::Ref<Kestrane::Infastructure::Popup>();
	}
};

class StarEffect final : public Kestrane::Infastructure::BaseEffect {
public:
	StarEffect() : BaseEffect(5.0F, false) {}
	int plays = 0;

protected:
	void OnPlayed() override { ++plays; }
	void OnStopped() override {}
};

class FakeEffectPool final : public Kestrane::Infastructure::IEffectPool {
public:
	// The runtime is borrowed and must outlive the pool.
	explicit FakeEffectPool(engine::Runtime& runtime) : _runtime(runtime) {}
	Kestrane::Infastructure::BaseEffect* GetFitEffect() override { return nullptr; }
	Kestrane::Infastructure::BaseEffect* GetAttackEffect() override { return nullptr; }
	Kestrane::Infastructure::BaseEffect* GetDamageEffect() override { return nullptr; }
	Kestrane::Infastructure::BaseEffect* GetStarParticle() override
	{
		// Each call makes a new object, named from the count so far: Star0, then Star1. The
		// runtime owns them, so the pointers in stars hold only while those objects exist.
		auto& star = _runtime.CreateGameObject("Star" + std::to_string(stars.size())).AddComponent<StarEffect>();
		stars.push_back(&star);
		return &star;
	}
	void Clear() override {}

	std::vector<StarEffect*> stars;

private:
	engine::Runtime& _runtime;
};

/// A group of quests with the given ids, each costing `price`.
inline std::shared_ptr<QuestGroupData> Group(const std::vector<std::string>& ids, int price = 1)
{
	auto group = std::make_shared<QuestGroupData>();
	// Quests are added in the order of the ids, which lets a test pick one by its index.
	for (const auto& id : ids) {
		auto quest = std::make_shared<QuestData>();
		quest->id = id;
		quest->price = price;
		quest->description = "Quest " + id;
		group->Add(quest);
	}
	return group;
}

// Counts the requests made for one clip, whether or not a sound has finished. As a function
// defined in a header it has to be inline, so that several test files can include it.
inline int Requests(engine::Runtime& runtime, const std::string& key)
{
	const auto& requests = runtime.audio().requests();
	return static_cast<int>(std::count_if(
		requests.begin(), requests.end(), [&](const engine::AudioRequest& request) { return request.clipKey == key; }));
}

}
