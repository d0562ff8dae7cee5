#include "framework/FeatureMechanic/GameDesignFeaturesCollection.h"

#include "framework/Data/ConfigRecordJson.h"

namespace Kestrane::Infastructure {

namespace {
constexpr std::array<const char*, 3> FeatureNames{"Box", "Barn", "Conveyor"};
}

const char* GameDesignFeatureName(GameDesignFeature feature)
{
	const auto index = static_cast<std::size_t>(feature);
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
	using Data::ConfigRecordJson;
	const auto json = ConfigRecordJson::ReadFile(path);
	if (!json)
		return false;
	const std::string where = std::filesystem::path(path).filename().string();
	const auto entries = json->find("list");
	if (entries == json->end() || !entries->is_array()) {
		ConfigRecordJson::ReportField(where, "list");
		return false;
	}
	std::vector<FeatureMapping> loaded;
	for (std::size_t i = 0; i < entries->size(); ++i) {
		const auto& entry = (*entries)[i];
		const std::string field = "list[" + std::to_string(i) + "]";
		const auto id = entry.is_object() && entry.contains("id") && entry["id"].is_string()
			? GameDesignFeatureFromName(entry["id"].get<std::string>())
			: std::nullopt;
		if (!id || !entry.contains("level") || !entry["level"].is_number_integer()) {
			ConfigRecordJson::ReportField(where, field);
			return false;
		}
		const FeatureMapping mapping{*id, entry["level"].get<int>()};
		// The next-feature query takes the first match in list order, so the levels must climb, and a feature
		// listed twice would be announced twice.
		if (mapping.level < 1 || (!loaded.empty() && mapping.level <= loaded.back().level)) {
			ConfigRecordJson::ReportField(where, field + ".level");
			return false;
		}
		for (const FeatureMapping& earlier : loaded)
			if (earlier.id == mapping.id) {
				ConfigRecordJson::ReportField(where, field + ".id");
				return false;
			}
		loaded.push_back(mapping);
	}
	list = std::move(loaded);
	return true;
}

}
