/*
 * Awake finds the text on the same object, and Start writes the level number into it once; later
 * level changes are not followed.
 */
#include "interface/UILogic/Counters/LevelTextLabel.h"

#include "framework/Infrastracture/ILevelIndexChanger.h"

#include "engine/DiContainer.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

#include <string>

namespace Kestrane::GameLogic {

void LevelTextLabel::Construct(Infastructure::ILevelIndexChanger& levelIndexChanger)
{
	_levelIndexChanger = &levelIndexChanger;
}

void LevelTextLabel::InjectDependencies(engine::DiContainer& container)
{
	container.Invoke(this, &LevelTextLabel::Construct);
}

void LevelTextLabel::Awake() { _text = gameObject().TryGetComponent<engine::Text>(); }

void LevelTextLabel::Start()
{
	engine::Text* text = _text.Get();
	if (text == nullptr || _levelIndexChanger == nullptr)
		return;
	std::string label = Format;
	// Level() counts from zero, so level 0 reads as 1. Format must contain "{0}", because replace
	// throws when find returns npos.
	label.replace(label.find("{0}"), 3, std::to_string(_levelIndexChanger->Level() + 1));
	text->SetText(label);
}

}
