#include "interface/UILogic/Boosters/EditorBoosterButton.h"

#include "gameplay/Boosters/Interfaces/IBooster.h"

#include "engine/DiContainer.h"

namespace Kestrane::GameLogic {

void EditorBoosterButton::Construct(const std::vector<IBooster*>& boosters) { _boosters = boosters; }

void EditorBoosterButton::InjectDependencies(engine::DiContainer& container)
{
	// The button base has its own injection method, which the container must call too.
	ButtonWraper::InjectDependencies(container);
	container.Invoke(this, &EditorBoosterButton::Construct);
}

void EditorBoosterButton::OnClickHandler()
{
	if (boosterIndex >= 0 && boosterIndex < static_cast<int>(_boosters.size()))
		(void)_boosters[static_cast<std::size_t>(boosterIndex)]->Use();
}

}
