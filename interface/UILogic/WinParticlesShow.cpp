/*
 * Switches on a list of objects when the level state becomes Win. Construct connects to the state
 * changer, and OnStateChanged reads the state from it, since the event carries none. Nothing here
 * switches the objects off again.
 */
#include "interface/UILogic/WinParticlesShow.h"

#include "gameplay/LevelWinLose/ILevelStateChanger.h"

#include "engine/DiContainer.h"
#include "engine/GameObject.h"

namespace Kestrane::GameLogic {

WinParticlesShow::WinParticlesShow(const std::vector<engine::GameObject*>& objects)
{
	for (engine::GameObject* object : objects)
		particles.emplace_back(object);
}

void WinParticlesShow::Construct(ILevelStateChanger& levelStateChanger)
{
	_levelStateChanger = &levelStateChanger;
	// The connection ends with this component, whichever of the two goes first.
	_stateChanged = levelStateChanger.OnStateChanged().Connect([this] { OnStateChanged(); });
}

void WinParticlesShow::InjectDependencies(engine::DiContainer& container)
{
	container.Invoke(this, &WinParticlesShow::Construct);
}

void WinParticlesShow::OnStateChanged()
{
	if (_levelStateChanger == nullptr || _levelStateChanger->State() != LevelState::Win)
		return;
	// Objects that are empty or already destroyed are skipped, so the rest still appear.
	for (const auto& handle : particles)
		if (engine::GameObject* object = handle.Get())
			object->SetActive(true);
}

}
