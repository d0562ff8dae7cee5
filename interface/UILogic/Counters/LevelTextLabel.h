#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Text;
}
namespace Kestrane::Infastructure {
class ILevelIndexChanger;
}

namespace Kestrane::GameLogic {

/// "Level {0}" with the 1-based number of the level being played, written once on start.
class LevelTextLabel final : public engine::Component {
public:
	static constexpr const char* Format = "Level {0}";

	void Construct(Infastructure::ILevelIndexChanger& levelIndexChanger);
	void InjectDependencies(engine::DiContainer& container) override;

protected:
	void Awake() override;
	void Start() override;

private:
	engine::Ref<engine::Text> _text;
	Infastructure::ILevelIndexChanger* _levelIndexChanger = nullptr;
};

}
