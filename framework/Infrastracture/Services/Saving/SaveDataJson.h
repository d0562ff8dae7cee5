#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Kestrane::Infastructure::Services {

struct SaveData;

/// The stored form of the saved-progress tree: one compact JSON object, members in declaration order,
/// absent parts as null, the heart countdown always with a decimal point, the close time as local ISO 8601
/// with its offset.
class SaveDataJson final {
public:
	/// The text for a tree; a null tree is the literal null.
	[[nodiscard]] static std::string ToText(const std::shared_ptr<SaveData>& saveData);

	/// The outcome of reading a stored text.
	struct ReadResult {
		/// False when the text is not JSON or not an object or null; the tree is then null.
		bool readable = true;
		std::shared_ptr<SaveData> saveData;
		/// Why the text could not be read.
		std::string problem;
	};
	/// Lenient reading: a missing member keeps its constructor default, unknown members are ignored, a member
	/// of the wrong kind is logged and keeps its default, a negative Level reads as 0.
	[[nodiscard]] static ReadResult FromText(std::string_view text);
};

}
