/*
 * Checks the identifier of a place, a pair of texture and kind: when two of them count as equal,
 * and how each half turns into text and back. A table drives the equality cases, and the name
 * tables themselves drive the round trips.
 */
#include "gameplay/PlaceIdentifier/PlaceIdentifier.h"

#include <gtest/gtest.h>

namespace Kestrane::GameLogic {
namespace {

TEST(PlaceIdentifier, MatchesOnlyWhenKindAndTextureAreBothEqual)
{
	struct Case {
		const char* name;
		PlaceIdentifier a;
		PlaceIdentifier b;
		bool equal;
	};
	const Case cases[] = {
		{"same kind, same texture", {TextureIdentifier::Second, TypeIdentifier::Pig}, {TextureIdentifier::Second, TypeIdentifier::Pig}, true},
		{"same kind, other texture", {TextureIdentifier::First, TypeIdentifier::Pig}, {TextureIdentifier::Second, TypeIdentifier::Pig}, false},
		{"other kind, same texture", {TextureIdentifier::Third, TypeIdentifier::Cow}, {TextureIdentifier::Third, TypeIdentifier::Horse}, false},
		{"both differ", {TextureIdentifier::First, TypeIdentifier::Lamb}, {TextureIdentifier::Third, TypeIdentifier::Chicken}, false},
		{"defaults", {}, {}, true},
		{"last values", {TextureIdentifier::Third, TypeIdentifier::Horse}, {TextureIdentifier::Third, TypeIdentifier::Horse}, true},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		EXPECT_EQ(PlaceIdentifier::AreIdentifiersEqual(c.a, c.b), c.equal);
		// Swapping the arguments must not change the answer.
		EXPECT_EQ(PlaceIdentifier::AreIdentifiersEqual(c.b, c.a), c.equal);
	}
}

TEST(PlaceIdentifier, NamesAndParsesEveryKindAndTexture)
{
	// The cast relies on the values running from 0 without gaps, one for each entry of the name
	// table.
	for (std::size_t type = 0; type < TypeIdentifierNames.size(); ++type) {
		const auto value = static_cast<TypeIdentifier>(type);
		EXPECT_EQ(TryParseTypeIdentifier(ToString(value)), value);
	}
	for (std::size_t texture = 0; texture < TextureIdentifierNames.size(); ++texture) {
		const auto value = static_cast<TextureIdentifier>(texture);
		EXPECT_EQ(TryParseTextureIdentifier(ToString(value)), value);
	}
	// Parsing is case-sensitive, and an unknown name gives no value instead of a default.
	EXPECT_EQ(TryParseTypeIdentifier("cow"), std::nullopt);
	EXPECT_EQ(TryParseTextureIdentifier("Fourth"), std::nullopt);
	// The kind comes first in the text, although the texture comes first in the initializer.
	EXPECT_EQ((PlaceIdentifier{TextureIdentifier::Second, TypeIdentifier::Chicken}.ToString()), "Chicken_Second");
	EXPECT_EQ(static_cast<int>(TypeIdentifier::Horse), 4);
	EXPECT_EQ(static_cast<int>(TextureIdentifier::Third), 2);
}

}
}
