/*
 * Connects two buttons to two typed popup requests that differ in show option; the service must be
 * injected before either button is clicked.
 */
#include "framework/Popup/TestPopupCallScript.h"

#include "engine/DiContainer.h"
#include "engine/ui/Button.h"
#include "framework/Popup/IPopupService.h"
#include "framework/Popup/TestPopup1.h"
#include "framework/Popup/TestPopup2.h"

namespace Kestrane::Infastructure {

TestPopupCallScript::TestPopupCallScript(engine::Button* button1, engine::Button* button2) : button1(button1), button2(button2) {}

void TestPopupCallScript::Construct(IPopupService& popupService) { _popupService = &popupService; }

void TestPopupCallScript::InjectDependencies(engine::DiContainer& container)
{
	container.Invoke(this, &TestPopupCallScript::Construct);
}

void TestPopupCallScript::Click1()
{
	// The template argument and the id must name the same popup; Forget drops the task, so the
	// result is not used here.
	_popupService->ShowPopupAsync<TestPopup1>(POPUP::TestPopup1, PopupShow::SHOW_OVER, {}).Forget();
}

void TestPopupCallScript::Click2()
{
	_popupService->ShowPopupAsync<TestPopup2>(POPUP::TestPopup2, PopupShow::STACK, {}).Forget();
}

// Either button may be absent: its listener is then skipped, and the other one still works.
void TestPopupCallScript::Awake()
{
	if (engine::Button* button = button1.Get())
		_click1 = button->OnClick.Add([this] { Click1(); });
	if (engine::Button* button = button2.Get())
		_click2 = button->OnClick.Add([this] { Click2(); });
}

// Each key goes back to the button that issued it, since both listeners capture `this`.
void TestPopupCallScript::OnDestroy()
{
	if (engine::Button* button = button1.Get())
		button->OnClick.Remove(_click1);
	if (engine::Button* button = button2.Get())
		button->OnClick.Remove(_click2);
}

}
