#pragma once

namespace engine {
class Catalogue;
}

namespace Kestrane::Content {

/// The box, little house and conveyor templates under the keys of the design element table.
class DesignElementTemplates final {
public:
	static void Register(engine::Catalogue& catalogue);
};

}
