#pragma once
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
}
namespace Kestrane::Infastructure {
class IStarCurrency;
}

namespace Kestrane::GameLogic {

class IStarsDisplayer;
class StarCounter;

/// When the lobby opens after a won level, the new star flies into the counter, which shows the old
/// count until the star has landed.
class ShowGivenStars final : public engine::Component {
public:
	ShowGivenStars() = default;
	ShowGivenStars(StarCounter* counter, engine::GameObject* counterObject);

	void Constrcut(Infastructure::IStarCurrency& starCurrency, IStarsDisplayer& starsDisplayer);
	void InjectDependencies(engine::DiContainer& container) override;

	static constexpr float DELAY_BEFORE_FLIGHT = 1.0F;

protected:
	void Start() override;
	void OnDestroy() override;

private:
	engine::Routine ShowStars();
	void OnStarsFinished();

	engine::Ref<StarCounter> starCounter;
	engine::Ref<engine::GameObject> counterTransform;
	Infastructure::IStarCurrency* _starCurrency = nullptr;
	// The displayer is a scene component too; it may be gone first when the lobby unloads.
	engine::Ref<IStarsDisplayer> _starsDisplayer;
	engine::Connection _starsFinished;
};

}
