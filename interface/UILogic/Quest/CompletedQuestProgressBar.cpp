/*
 * Shows how many quests are completed as a bar and a text. SetQuestGiver connects to the giver's
 * completion event, and Refresh reads both counts from the giver each time, so no count is stored
 * that could go stale.
 */
#include "interface/UILogic/Quest/CompletedQuestProgressBar.h"

#include "interface/QuestSystem/IQuestGiver.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string>

namespace Kestrane::GameLogic {

CompletedQuestProgressBar::CompletedQuestProgressBar(engine::Text* text, engine::Slider* slider)
	: Text(text), Slider(slider)
{
}

void CompletedQuestProgressBar::SetQuestGiver(IQuestGiver& questGiver)
{
	QuestGiver = &questGiver;
	_subscription = QuestGiver->OnQuestCompleted().Connect([this](int) { Refresh(); });
	// The event reports only later completions, so the current counts are drawn at once.
	Refresh();
}

void CompletedQuestProgressBar::Refresh()
{
	if (QuestGiver == nullptr)
		return;
	// 3 of 12 gives a bar of 0.25 and the text "3/12". The clamp limits only the bar; the text
	// shows the raw counts.
	const int completed = QuestGiver->CompletedQuestCount();
	const int all = QuestGiver->MaxQuests();
	// An empty quest group has nothing left to do, so the bar stands full.
	const float ratio = all > 0 ? std::clamp(static_cast<float>(completed) / static_cast<float>(all), 0.0F, 1.0F) : 1.0F;
	if (engine::Slider* slider = Slider.Get())
		slider->SetValue(ratio);
	if (engine::Text* text = Text.Get())
		text->SetText(std::to_string(completed) + "/" + std::to_string(all));
}

void CompletedQuestProgressBar::OnDestroy()
{
	_subscription.Disconnect();
	QuestGiver = nullptr;
}

}
