/*
 * Declares a quest row that sells one quest and reports the sale to its owner. The owner fills it
 * with SetData, listens to OnBought, and uses Block and UnBlock to decide whether a green click
 * counts. The row does the paying itself, so listeners deal only with what follows the purchase.
 */
#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Task.h"

namespace engine {
class Image;
class Text;
}
namespace Kestrane::Audio {
class AudioService;
}
namespace Kestrane::Data::Quest {
class QuestData;
}
namespace Kestrane::Infastructure {
class ButtonWraper;
class IPopupService;
class IStarCurrency;
class IVibroService;
}

namespace Kestrane::GameLogic {

/// One row of the quest popup: the quest's text, icon and price, and a green buy button when the
/// stars cover the price, a gray one (which explains why not) otherwise.
class QuestTask final : public engine::Component {
public:
	// The scene objects a row works with, gathered for the constructor. Each may be null, and the
	// code then skips that part of the display.
	struct Parts {
		engine::GameObject* buttonArea = nullptr;
		engine::Text* taskName = nullptr;
		engine::Text* starsCount = nullptr;
		engine::Text* starsCount2 = nullptr;
		engine::Image* icon = nullptr;
		Infastructure::ButtonWraper* yesGreenButton = nullptr;
		Infastructure::ButtonWraper* yesGrayButton = nullptr;
	};

	static constexpr const char* NeedMoreStarsText = "Need more stars. Complete more levels";

	QuestTask() = default;
	explicit QuestTask(const Parts& parts);

	void Construct(Infastructure::IStarCurrency& star, Infastructure::IVibroService& vibroService,
		Infastructure::IPopupService& popupService, Audio::AudioService& audioService);
	void InjectDependencies(engine::DiContainer& container) override;

	void SetData(Data::Quest::QuestData& questData);
	// Affects green clicks only: the buttons keep their look, and a gray click still opens the
	// tip.
	void Block() { _isBlocked = true; }
	void UnBlock() { _isBlocked = false; }
	// Shows exactly one of the two buttons, green for true and gray for false, as far as they
	// exist.
	void UpdateActiveState(bool isActive);

	// Where the quest popup aims the flying star; null makes it use the row's own position.
	[[nodiscard]] engine::GameObject* ButtonArea() const { return _buttonArea.Get(); }
	void SetButtonArea(engine::GameObject* area) { _buttonArea = area; }
	// Null until the first SetData, and still set after a purchase, so an OnBought listener can
	// read which quest was sold.
	[[nodiscard]] Data::Quest::QuestData* QuestData() const { return _questData; }
	[[nodiscard]] bool IsBlocked() const { return _isBlocked; }
	[[nodiscard]] Infastructure::ButtonWraper* yesGreenButton() const { return _yesGreenButton.Get(); }
	[[nodiscard]] Infastructure::ButtonWraper* yesGrayButton() const { return _yesGrayButton.Get(); }

	// Raised after the stars have been spent, with this row as the argument.
	engine::Event<QuestTask&> OnBought;

protected:
	void OnEnable() override;
	void OnDisable() override;

private:
	void OnGreenClicked();
	void OnGrayClicked();
	engine::Task<void> ShowNeedMoreStars();

	engine::Ref<engine::GameObject> _buttonArea;
	engine::Ref<engine::Text> taskName;
	// Both price texts receive the same number from SetData.
	engine::Ref<engine::Text> starsCount;
	engine::Ref<engine::Text> starsCount2;
	engine::Ref<engine::Image> icon;
	engine::Ref<Infastructure::ButtonWraper> _yesGreenButton;
	engine::Ref<Infastructure::ButtonWraper> _yesGrayButton;
	Data::Quest::QuestData* _questData = nullptr;
	bool _isBlocked = false;
	// Connected in OnEnable and dropped in OnDisable, like the gray one, as the handlers capture
	// `this`.
	engine::Connection _greenClicked;
	engine::Connection _grayClicked;
	// These services are borrowed and null until Construct runs. The click handlers test for that,
	// and without a star service nothing can be bought.
	Infastructure::IStarCurrency* _star = nullptr;
	Infastructure::IVibroService* _vibroService = nullptr;
	Infastructure::IPopupService* _popupService = nullptr;
	Audio::AudioService* _audioService = nullptr;
};

}
