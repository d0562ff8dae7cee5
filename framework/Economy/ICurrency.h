#pragma once
#include "engine/Event.h"

namespace Kestrane::Infastructure {

/// A wallet: the count, the count before its last change, add, spend and the change notification.
class ICurrency {
public:
	virtual ~ICurrency() = default;
	[[nodiscard]] virtual int Previous() const = 0;
	[[nodiscard]] virtual int Count() const = 0;
	/// Raised after every Add and Spend, also when the count did not change.
	[[nodiscard]] virtual engine::Event<>& OnChanged() = 0;
	virtual void Add(int count) = 0;
	/// Clamps at 0; callers compare the count with the price first.
	virtual void Spend(int count) = 0;
};

class ICoinCurrency : public ICurrency {};
class IStarCurrency : public ICurrency {};

}
