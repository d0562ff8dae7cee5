#pragma once
#include "engine/tween/Tween.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// Tweens and callbacks placed on one timeline. The sequence owns what is put into it; they play when
/// the sequence's time reaches them, so a tween's start value is read when its turn comes.
/// A nested tween that loops endlessly makes the sequence endless (nothing after it is ever reached).
class Sequence final : public Tween {
public:
	Sequence() { ease = Ease::Linear; }

	[[nodiscard]] double LoopDuration() const override { return _duration; }
	/// With an owner of its own, the sequence dies with it; otherwise it dies when every tween in it
	/// that has a target has lost it.
	[[nodiscard]] OwnerState ownerState() const override;
	void MarkKilled(bool quiet) override;

	/// Places `tween` at `time` seconds; false (and logged) when it cannot be nested.
	bool Insert(double time, const std::shared_ptr<Tween>& tween);
	bool Append(const std::shared_ptr<Tween>& tween) { return Insert(_duration, tween); }
	/// Places `tween` at the start of the tween placed last.
	bool Join(const std::shared_ptr<Tween>& tween) { return Insert(_lastInsertTime, tween); }
	void InsertCallback(double time, std::function<void()> callback);
	void AppendCallback(std::function<void()> callback) { InsertCallback(_duration, std::move(callback)); }
	void AppendInterval(double seconds);
	/// Whether the sequence can still be built (it has not started).
	[[nodiscard]] bool IsOpen(const char* operation) const;

protected:
	void Render(double time) override;

private:
	struct Item {
		double start = 0.0;
		std::shared_ptr<Tween> tween;
		std::function<void()> callback;
	};

	void PlaceItem(Item item);
	void MoveInLoop(long long loopIndex, double from, double to, bool inclusive);
	void MoveForward(double from, double to, bool inclusive);
	void MoveBackward(double from, double to);
	[[nodiscard]] double EasedPosition(double within) const;
	[[nodiscard]] bool Contains(const Tween& tween) const;

	std::vector<Item> _items;
	double _duration = 0.0;
	double _lastInsertTime = 0.0;
	long long _loopIndex = 0;
	double _within = 0.0;
	bool _rendered = false;
};

}
