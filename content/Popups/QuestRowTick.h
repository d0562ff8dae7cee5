#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}
namespace Kestrane::GameLogic {
class QuestTask;
}

namespace Kestrane::Content {

/// Shows a tick over a quest row's buy button once the row is bought, so a bought row never looks like one the
/// player cannot afford. The tick catches no taps: the row's own buttons keep working under it.
class QuestRowTick final : public engine::Component {
public:
	QuestRowTick(GameLogic::QuestTask* row, engine::GameObject* tick);

protected:
	void OnEnable() override;
	void OnDisable() override;

private:
	void OnBought(GameLogic::QuestTask& row);

	engine::Ref<GameLogic::QuestTask> _row;
	engine::Ref<engine::GameObject> _tick;
	bool _listening = false;
};

}
