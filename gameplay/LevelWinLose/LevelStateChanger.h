/*
 * Declares the holder of the level's state. No transition is forbidden here: the callers decide
 * which state may follow which.
 */
#pragma once
#include "gameplay/LevelWinLose/ILevelStateChanger.h"

#include "engine/Ref.h"

namespace Kestrane::GameLogic {

class LevelStateChanger final : public engine::Object, public ILevelStateChanger {
public:
	LevelStateChanger() = default;
	[[nodiscard]] LevelState State() const override { return _state; }
	[[nodiscard]] engine::Event<>& OnStateChanged() override { return _onStateChanged; }
	void ChangeState(LevelState state) override;

private:
	/* A new level starts as Going, so a first change to Going raises no event. */
	LevelState _state = LevelState::Going;
	engine::Event<> _onStateChanged;
};

}
