/*
 * Keeps a badge in step with the quests on offer and the player's stars. Constrcut stores both
 * sources and listens to them; a star change, a completed quest or enabling the component leads to
 * Refresh, which works everything out anew from the sources. OnDestroy detaches the handlers and
 * clears the pointers.
 */
#include "interface/UILogic/Quest/AvaibleQuestMark.h"

#include "interface/QuestSystem/IQuestGiver.h"
#include "framework/Data/Quest/QuestData.h"
#include "framework/Economy/ICurrency.h"

#include "engine/DiContainer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace Kestrane::GameLogic {

AvaibleQuestMark::AvaibleQuestMark(engine::Image* image, engine::Text* count) : image(image), count(count) {}

void AvaibleQuestMark::Constrcut(IQuestGiver& questGiver, Infastructure::IStarCurrency& star)
{
	_questGiver = &questGiver;
	_star = &star;
	_star->OnChanged().Add(this, &AvaibleQuestMark::Refresh);
	// A purchase spends the stars before the quest is recorded; listening to the completion too
	// keeps the badge right once the quest has left the offer.
	_questGiver->OnQuestCompleted().Add(this, &AvaibleQuestMark::OnQuestCompleted);
}

void AvaibleQuestMark::InjectDependencies(engine::DiContainer& container)
{
	container.Invoke(this, &AvaibleQuestMark::Constrcut);
}

void AvaibleQuestMark::OnEnable() { Refresh(); }

void AvaibleQuestMark::OnQuestCompleted(int) { Refresh(); }

void AvaibleQuestMark::Refresh()
{
	// OnEnable can come before injection or after OnDestroy has cleared the pointers; the badge is
	// then left as it is.
	if (_questGiver == nullptr || _star == nullptr)
		return;
	const auto offer = _questGiver->GetQuests();
	// The empty test must come first, as front() needs an element. With a first price of 3, two
	// stars hide the badge and three show it; later quests' prices are not looked at.
	const bool shown = !offer.empty() && _star->Count() >= offer.front()->price;
	if (engine::Image* badge = image.Get())
		badge->SetEnabled(shown);
	if (engine::Text* label = count.Get()) {
		label->SetEnabled(shown);
		if (shown)
			label->SetText(std::to_string(offer.size()));
	}
}

void AvaibleQuestMark::OnDestroy()
{
	if (_star != nullptr)
		_star->OnChanged().Remove(this, &AvaibleQuestMark::Refresh);
	if (_questGiver != nullptr)
		_questGiver->OnQuestCompleted().Remove(this, &AvaibleQuestMark::OnQuestCompleted);
	_star = nullptr;
	_questGiver = nullptr;
}

}
