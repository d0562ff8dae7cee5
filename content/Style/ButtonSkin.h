#pragma once
#include "engine/Component.h"

namespace Kestrane::Content {

/// Gives every button below its object, once the screen is built, the game's button look: the plain rounded
/// panel becomes Style::ButtonPicture (a darker lower edge, so it looks pressable) and light labels get a soft
/// shadow. Screens add it to their root, so all their buttons look alike whoever built them.
class ButtonSkin final : public engine::Component {
protected:
	void Awake() override;
};

}
