#pragma once
#include "engine/Component.h"
#include "engine/Event.h"

#include <functional>
#include <memory>

namespace Kestrane::Infastructure {

class BetterTimer;

/// A visual effect that plays for `Duration` seconds (forever when endless) and then hands itself
/// back through its return action (to its pool); effects outside a pool have none.
class BaseEffect : public engine::Component {
public:
	using ReturnAction = std::function<void(BaseEffect&)>;

	BaseEffect(float duration, bool endless);
	~BaseEffect() override;

	void Play();
	void Stop();
	/// Stops now and plays again after `seconds`, unless a Play comes first.
	void StopFor(float seconds);
	void SetReturnAction(ReturnAction returnAction) { _returnAction = std::move(returnAction); }

	[[nodiscard]] float Duration() const { return _duration; }
	[[nodiscard]] bool IsStopped() const { return _isStopped; }
	[[nodiscard]] bool endless() const { return _endless; }

	engine::Event<BaseEffect&> Completed;

protected:
	virtual void OnAwaked() {}
	virtual void OnPlayed() = 0;
	virtual void OnStopped() = 0;

	void Awake() override;
	void Update() override;

private:
	void Complete();

	float _duration;
	bool _endless;
	bool _isStopped = true;
	ReturnAction _returnAction;
	std::unique_ptr<BetterTimer> _timer;
	std::unique_ptr<BetterTimer> _stopTimer;
};

}
