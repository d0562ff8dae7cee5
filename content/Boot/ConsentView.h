#pragma once

namespace engine {
class Runtime;
}
namespace Kestrane::Infastructure {
class ConsentDialog;
}

namespace Kestrane::Content {

/// The persistent consent object: a modal panel over the curtain with the question and two buttons,
/// off until the dialog asks.
Infastructure::ConsentDialog& CreateConsentDialog(engine::Runtime& runtime);

}
