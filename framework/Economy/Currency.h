#pragma once
#include "engine/Event.h"

namespace Kestrane::Infastructure {

/// An amount with add and spend; OnChanged follows every add and spend, also when nothing changed.
template <class T>
class Currency {
public:
	explicit Currency(T initValue) { _value = initValue; }
	virtual ~Currency() = default;

	[[nodiscard]] virtual T Value() const { return _value; }
	virtual void SetValue(T value) { _value = value; }
	[[nodiscard]] virtual bool IsEnoughCurrency(T amount) const = 0;

	void AddCurrency(T amount)
	{
		OnAddCurency(amount);
		OnChanged.Raise();
	}
	void SpendCurrency(T amount)
	{
		OnSpendCurrency(amount);
		OnChanged.Raise();
	}

	engine::Event<> OnChanged;

protected:
	virtual void OnAddCurency(T amount) = 0;
	virtual void OnSpendCurrency(T amount) = 0;

private:
	T _value{};
};

/// A whole amount; spending more than there is empties it instead of failing (callers check first).
/// Adding saturates at the 32-bit limit rather than wrapping.
class CurrencyInt final : public Currency<int> {
public:
	explicit CurrencyInt(int initValue = 0) : Currency<int>(initValue) {}
	[[nodiscard]] bool IsEnoughCurrency(int amount) const override { return Value() >= amount; }

protected:
	void OnAddCurency(int amount) override;
	void OnSpendCurrency(int amount) override { SetValue(Value() < amount ? 0 : Value() - amount); }
};

class CurrencyFloat final : public Currency<float> {
public:
	explicit CurrencyFloat(float initValue = 0.0F) : Currency<float>(initValue) {}
	[[nodiscard]] bool IsEnoughCurrency(float amount) const override { return amount <= Value(); }

protected:
	void OnAddCurency(float amount) override { SetValue(Value() + amount); }
	void OnSpendCurrency(float amount) override { SetValue(amount <= Value() ? Value() - amount : 0.0F); }
};

}
