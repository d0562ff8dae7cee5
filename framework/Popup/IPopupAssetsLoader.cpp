/*
 * Cuts a readable type name after its last "::", so "Kestrane::Infastructure::InfoPopup" becomes
 * "InfoPopup"; a name without a separator stays whole.
 */
#include "engine/DiContainer.h"
#include "framework/Popup/IPopupAssetsLoader.h"

namespace Kestrane::Infastructure {

std::string ShortTypeName(const std::type_info& type)
{
	const std::string full = engine::ReadableTypeName(type);
	const auto separator = full.rfind("::");
	return separator == std::string::npos ? full : full.substr(separator + 2);
}

}
