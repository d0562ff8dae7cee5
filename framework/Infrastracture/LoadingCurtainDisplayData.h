#pragma once
#include "framework/SpreadsheetSync/Data/DataAsset.h"

#include "engine/ui/Image.h"

#include <string>
#include <vector>

namespace Kestrane::Infastructure {

/// The pictures and tips the transition curtain picks from; each list holds at least one entry.
/// Loaded from assets/config/LoadingCurtainDisplayData.json.
class LoadingCurtainDisplayData final : public SpreadsheetSync::Data::DataAsset {
public:
	LoadingCurtainDisplayData();

	[[nodiscard]] const std::vector<engine::Sprite>& Icons() const { return _icons; }
	[[nodiscard]] const std::vector<std::string>& Text() const { return _text; }

	/// Reads the file; a bad file, or a list that is missing, malformed or empty, is an error naming it, and
	/// the built-in entries stay for that list.
	bool LoadFile(const std::string& path);

private:
	std::vector<engine::Sprite> _icons;
	std::vector<std::string> _text;
};

}
