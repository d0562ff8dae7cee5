#pragma once

namespace engine {
struct Template;
}

namespace Kestrane::Content {

/// The level's own objects made by its container: the escape storage around the play area and the saucer.
class LevelTemplates final {
public:
	[[nodiscard]] static engine::Template EscapeAnimalStorage();
	[[nodiscard]] static engine::Template UFOController();
};

}
