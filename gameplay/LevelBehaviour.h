#pragma once
#include "engine/Component.h"

#include <memory>

namespace engine {
class DiContainer;
class Transform;
}

namespace Kestrane::Infastructure {
class ILevelIndexChanger;
}

namespace Kestrane::Analytics {
class WyntoroAnalytics;
}

namespace Kestrane::Data {
class LevelDataList;
}

namespace Kestrane::GameLogic {

class ILevelInitializer;

/// Starts the level on creation: reports "start_level", looks up the level of the current index and
/// builds it through the level scene's single state.
class LevelBehaviour final : public engine::Component {
public:
	LevelBehaviour(std::shared_ptr<const Data::LevelDataList> levelDataList, engine::Transform* animalParent,
		engine::Transform* busParent);

	void Construct(ILevelInitializer& levelInitializer, Infastructure::ILevelIndexChanger& levelIndexChanger,
		Analytics::WyntoroAnalytics& analytics);
	void InjectDependencies(engine::DiContainer& container) override;

protected:
	void Awake() override;

private:
	std::shared_ptr<const Data::LevelDataList> _levelDataList;
	engine::Transform* _animalParent;
	engine::Transform* _busParent;
	ILevelInitializer* _levelInitializer = nullptr;
	Infastructure::ILevelIndexChanger* _levelIndexChanger = nullptr;
	Analytics::WyntoroAnalytics* _analytics = nullptr;
};

}
