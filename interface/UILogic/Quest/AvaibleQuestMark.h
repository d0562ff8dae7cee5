#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Image;
class Text;
}
namespace Kestrane::Infastructure {
class IStarCurrency;
}

namespace Kestrane::GameLogic {

class IQuestGiver;

/// The lobby badge: how many quests are on offer, shown only while the stars cover the first one.
class AvaibleQuestMark final : public engine::Component {
public:
	AvaibleQuestMark() = default;
	AvaibleQuestMark(engine::Image* image, engine::Text* count);

	void Constrcut(IQuestGiver& questGiver, Infastructure::IStarCurrency& star);
	void InjectDependencies(engine::DiContainer& container) override;

	void Refresh();

protected:
	void OnEnable() override;
	void OnDestroy() override;

private:
	void OnQuestCompleted(int index);

	engine::Ref<engine::Image> image;
	engine::Ref<engine::Text> count;
	IQuestGiver* _questGiver = nullptr;
	Infastructure::IStarCurrency* _star = nullptr;
};

}
