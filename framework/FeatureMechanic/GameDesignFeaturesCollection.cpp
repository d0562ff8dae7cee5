/*
 * Turns features into names and back, finds the feature of a level, and reads the list from JSON.
 * The loader checks each entry into a local vector and replaces the member list at the end. A
 * refusal on the way is reported and returns false.
 */
#include "framework/FeatureMechanic/GameDesignFeaturesCollection.h"

#include "framework/Data/ConfigRecordJson.h"

namespace Kestrane::Infastructure {

namespace {
// Indexed by the enum value, so the order must match GameDesignFeature. A new feature needs its
// name here at the same position, or the lookups return the wrong one.
constexpr std::array<const char*, 3> FeatureNames{"Box", "Barn", "Conveyor"};
}

const char* GameDesignFeatureName(GameDesignFeature feature)
{
	const auto index = static_cast<std::size_t>(feature);
	// A value outside the table gives an empty name, which TryUnlock in the unlocker takes as no
	// feature.
	return index < FeatureNames.size() ? FeatureNames[index] : "";
}

std::optional<GameDesignFeature> GameDesignFeatureFromName(const std::string& name)
{
	for (std::size_t i = 0; i < FeatureNames.size(); ++i)
		if (name == FeatureNames[i])
			return static_cast<GameDesignFeature>(i);
	return std::nullopt;
}

std::optional<GameDesignFeature> GameDesignFeaturesCollection::GetFeatureFor(int level) const
{
	for (const FeatureMapping& mapping : list)
		if (mapping.level == level)
			return mapping.id;
	return std::nullopt;
}

bool GameDesignFeaturesCollection::LoadFile(const std::string& path)
{
	using Data::DataFile;
	const auto json = Data::ConfigRecordJson::ReadFile(path);
	if (!json)
		return false;
	const std::string where = std::filesystem::path(path).filename().string();
	// The list stands or falls as a whole: a feature left out would never be announced.
	constexpr std::string_view Instead = "the built-in feature list is used";
	const auto refuse = [&](const Data::FieldMiss& miss) {
		DataFile::Report(where, miss, Instead);
		return false;
	};
	const Data::OrderedFieldReader entries = Data::OrderedFieldReader(*json).Member("list");
	const auto count = entries.List();
	if (!count)
		return refuse(count.miss());
	const std::vector<std::string> names(FeatureNames.begin(), FeatureNames.end());
	std::vector<FeatureMapping> loaded;
	for (std::size_t i = 0; i < *count; ++i) {
		const Data::OrderedFieldReader entry = entries.Item(i);
		if (const auto object = entry.Object(); !object)
			return refuse(object.miss());
		// The result is cast straight to the enum below, so names has to keep the order of
		// FeatureNames.
		const auto id = entry.Member("id").OneOf(names);
		if (!id)
			return refuse(id.miss());
		const auto level = entry.Member("level").Int(1);
		if (!level)
			return refuse(level.miss());
		const FeatureMapping mapping{static_cast<GameDesignFeature>(*id), *level};
		// The next-feature query takes the first match in list order, so the levels must climb, and a feature
		// listed twice would be announced twice.
		if (!loaded.empty() && mapping.level <= loaded.back().level)
			return refuse(entry.Member("level").Miss("is " + std::to_string(mapping.level) + ", not above the level before it, " +
				std::to_string(loaded.back().level)));
		// The level check does not catch this: Box at 5 and Box at 10 climb, yet the second is
		// refused here.
		for (const FeatureMapping& earlier : loaded)
			if (earlier.id == mapping.id)
				return refuse(entry.Member("id").Miss("names a feature listed before"));
		loaded.push_back(mapping);
	}
	list = std::move(loaded);
	return true;
}

}
