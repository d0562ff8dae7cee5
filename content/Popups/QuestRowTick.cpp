#include "content/Popups/QuestRowTick.h"

#include "interface/UILogic/Popup/QuestTask.h"

#include "engine/GameObject.h"

namespace Kestrane::Content {

QuestRowTick::QuestRowTick(GameLogic::QuestTask* row, engine::GameObject* tick) : _row(row), _tick(tick) {}

// A row is filled afresh each time the popup opens, so the tick starts hidden on every showing.
void QuestRowTick::OnEnable()
{
	if (engine::GameObject* tick = _tick.Get())
		tick->SetActive(false);
	if (GameLogic::QuestTask* row = _row.Get(); row != nullptr && !_listening) {
		row->OnBought.Add(this, &QuestRowTick::OnBought);
		_listening = true;
	}
}

void QuestRowTick::OnDisable()
{
	if (GameLogic::QuestTask* row = _row.Get(); row != nullptr && _listening)
		row->OnBought.Remove(this, &QuestRowTick::OnBought);
	_listening = false;
}

void QuestRowTick::OnBought(GameLogic::QuestTask& row)
{
	(void)row;
	if (engine::GameObject* tick = _tick.Get())
		tick->SetActive(true);
}

}
