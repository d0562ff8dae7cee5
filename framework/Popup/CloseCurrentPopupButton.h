#pragma once
#include "engine/Ref.h"
#include "framework/Popup/ButtonWraper.h"

namespace Kestrane::Infastructure {

class Popup;

/// Closes the popup in its field (as a rule the popup that contains it), current or not.
class CloseCurrentPopupButton final : public ButtonWraper {
public:
	CloseCurrentPopupButton() = default;
	explicit CloseCurrentPopupButton(Popup* popup);
	void SetPopup(Popup* target);

protected:
	void OnClickHandler() override;

private:
	engine::Ref<Popup> popup;
};

}
