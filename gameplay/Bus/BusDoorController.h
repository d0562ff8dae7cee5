#pragma once
#include "engine/Component.h"
#include "engine/Event.h"

namespace Kestrane::GameLogic {

class BusFacade;

/// Opens and closes the bus's door and reports when its animation has finished.
class BusDoorController final : public engine::Component {
public:
	explicit BusDoorController(BusFacade* busFacade) : _busFacade(busFacade) {}

	void OpenDoor();
	void CloseDoor();
	[[nodiscard]] bool IsDoorOpened() const { return _isDoorOpened; }

	engine::Event<BusFacade&> OnDoorClosed;
	engine::Event<BusFacade&> OnDoorOpened;

protected:
	void OnEnable() override;

private:
	void OnDoorOpenedHandler();
	void OnDoorClosedHandler();

	BusFacade* _busFacade;
	bool _isDoorOpened = false;
	bool _subscribed = false;
};

}
