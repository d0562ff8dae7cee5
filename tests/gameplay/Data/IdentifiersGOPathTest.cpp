/*
 * Checks the lookup from an identity to the asset reference of its template. The two member
 * lookups search the animal table or the bus table and log an error on a miss, while the static
 * search works on rows given by the caller and logs nothing.
 */
#include "gameplay/Data/IdentifiersGOPath.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

namespace Kestrane::Data {
namespace {

using GameLogic::PlaceIdentifier;
using GameLogic::TextureIdentifier;
using GameLogic::TypeIdentifier;

// The texture comes first in the initialiser but last in the printed form: this one reads
// "Cow_First".
const PlaceIdentifier CowFirst{TextureIdentifier::First, TypeIdentifier::Cow};
const PlaceIdentifier CowSecond{TextureIdentifier::Second, TypeIdentifier::Cow};
const PlaceIdentifier PigFirst{TextureIdentifier::First, TypeIdentifier::Pig};
const PlaceIdentifier HorseThird{TextureIdentifier::Third, TypeIdentifier::Horse};

// Animal rows come first, bus rows second. The cases rely on three things here: CowFirst stands
// twice among the animals, CowSecond has no bus row, and HorseThird is in neither table.
IdentifiersGOPath Table()
{
	return IdentifiersGOPath({{CowFirst, {"Animals/Cow_First"}}, {CowSecond, {"Animals/Cow_Second"}},
								 {CowFirst, {"Animals/Cow_First_Duplicate"}}, {PigFirst, {"Animals/Pig_First"}}},
		{{PigFirst, {"Buses/Pig_First"}}, {CowFirst, {"Buses/Cow_First"}}});
}

TEST(IdentifiersGOPath, FindsTheFirstMatchingRowOfTheRightTable)
{
	const IdentifiersGOPath table = Table();
	struct Case {
		const char* name;
		bool bus;
		PlaceIdentifier identifier;
		std::optional<engine::AssetReference> expected;
		// Null means that the lookup must log no error at all.
		const char* error;
	};
	const Case cases[] = {
		{"animal hit", false, CowSecond, engine::AssetReference{"Animals/Cow_Second"}, nullptr},
		{"duplicate rows: the first wins", false, CowFirst, engine::AssetReference{"Animals/Cow_First"}, nullptr},
		{"last animal row", false, PigFirst, engine::AssetReference{"Animals/Pig_First"}, nullptr},
		{"bus hit", true, CowFirst, engine::AssetReference{"Buses/Cow_First"}, nullptr},
		{"animal miss", false, HorseThird, std::nullopt, "No animal template for Horse_Third"},
		{"bus miss although the animal table has the row", true, CowSecond, std::nullopt, "No bus template for Cow_Second"},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		// A new capture for each case, so an error from an earlier one can neither satisfy nor
		// spoil the check.
		engine::LogCapture log;
		const auto found = c.bus ? table.GetBusGOPath(c.identifier) : table.GetAnimalGOPath(c.identifier);
		EXPECT_EQ(found, c.expected);
		if (c.error != nullptr)
			EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error));
		else
			EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
	}
}

TEST(IdentifiersGOPath, SharedSearchMatchesByValueAndIsSilent)
{
	engine::LogCapture log;
	const std::vector<IdentifierGOPathData> rows{{PigFirst, {"A"}}, {CowSecond, {"B"}}};
	// A separate record with equal values is the same identity.
	const PlaceIdentifier copy{TextureIdentifier::Second, TypeIdentifier::Cow};
	EXPECT_EQ(IdentifiersGOPath::GetGOPath(copy, rows), engine::AssetReference{"B"});
	EXPECT_EQ(IdentifiersGOPath::GetGOPath(CowFirst, rows), std::nullopt);
	// An empty table gives the same empty result as a miss, so a caller cannot tell the two apart.
	EXPECT_EQ(IdentifiersGOPath::GetGOPath(CowFirst, {}), std::nullopt);
	EXPECT_TRUE(log.Entries().empty());
}

}
}
