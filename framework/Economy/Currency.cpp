/*
 * Adds to a whole amount in 64 bits, then clamps: 2147483647 plus 1 stays 2147483647 where an int
 * sum would overflow.
 */
#include "framework/Economy/Currency.h"

#include <cstdint>
#include <limits>

namespace Kestrane::Infastructure {

void CurrencyInt::OnAddCurency(int amount)
{
	const std::int64_t sum = static_cast<std::int64_t>(Value()) + amount;
	constexpr std::int64_t high = std::numeric_limits<int>::max();
	constexpr std::int64_t low = std::numeric_limits<int>::min();
	SetValue(static_cast<int>(sum > high ? high : (sum < low ? low : sum)));
}

}
