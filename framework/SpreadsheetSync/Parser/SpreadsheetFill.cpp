/*
 * Matches page rows to records by id and lets each record parse its row. FillSingleType walks the
 * rows and creates what is missing, while FillDifferentTypes walks the records and only updates.
 * Both find the interfaces of an object by dynamic_cast from DataAsset.
 */
#include "framework/SpreadsheetSync/Parser/SpreadsheetFill.h"

#include "framework/SpreadsheetSync/Data/DataAsset.h"
#include "framework/SpreadsheetSync/Data/IDataAssetGroup.h"
#include "framework/SpreadsheetSync/Data/IDataBindable.h"
#include "framework/SpreadsheetSync/Parser/SpreadsheetPage.h"

#include "engine/Log.h"

#include <map>

namespace SpreadsheetSync::Parser {

using Data::DataAsset;
using Data::IDataBindable;

bool SpreadsheetFill::FillSingleType(DataAsset* group, const SpreadsheetPage& page, const Logger& log)
{
	// A null group also ends here, because dynamic_cast of a null pointer gives null.
	auto* typed = dynamic_cast<Data::ITypedDataAssetGroup*>(group);
	if (typed == nullptr) {
		engine::Log::Error("Wrong SO type");
		return false;
	}
	std::map<std::string, IDataBindable*> byId;
	// This pass checks the whole group before the first Parse, so an error cannot leave it half
	// updated.
	for (DataAsset* record : typed->List()) {
		auto* bindable = dynamic_cast<IDataBindable*>(record);
		if (bindable == nullptr || byId.contains(bindable->GetId())) {
			engine::Log::Error(bindable == nullptr ? "A record of the group cannot be bound"
												   : "Two records of the group share the id " + bindable->GetId());
			return false;
		}
		byId.emplace(bindable->GetId(), bindable);
	}
	for (const auto& [key, line] : page.rows()) {
		if (const auto it = byId.find(key); it != byId.end()) {
			log("Updating asset with key: " + key);
			it->second->Parse(line);
			continue;
		}
		log("Missing asset for key: " + key + ", creating new one.");
		auto created = typed->CreateSubAsset();
		if (auto* bindable = dynamic_cast<IDataBindable*>(created.get())) {
			// The id must be set before the record joins the group, as CreateSubAsset leaves it
			// empty and the next fill looks records up by it.
			bindable->SetId(key);
			bindable->Parse(line);
			byId.emplace(key, bindable);
		}
		// The new record joins its group, so the next fill (and every reader) finds it.
		typed->AddSubAsset(std::move(created));
	}
	return true;
}

void SpreadsheetFill::FillDifferentTypes(const std::vector<DataAsset*>& dataToUpdate, const SpreadsheetPage& page, const Logger& log)
{
	std::vector<DataAsset*> flattened;
	for (DataAsset* entry : dataToUpdate) {
		// Only IDataAssetGroup is expanded. A TypedDataAssetGroup does not implement it, so it
		// stays a single entry.
		if (auto* group = dynamic_cast<Data::IDataAssetGroup*>(entry)) {
			for (DataAsset* record : group->List())
				flattened.push_back(record);
		} else {
			flattened.push_back(entry);
		}
	}
	log("Found " + std::to_string(flattened.size()) + " objects to update");
	for (DataAsset* entry : flattened) {
		auto* bindable = dynamic_cast<IDataBindable*>(entry);
		// Entries that are null or not bindable are skipped, though the count logged above
		// includes them.
		if (bindable == nullptr)
			continue;
		if (const auto* line = page.TryGet(bindable->GetId()))
			bindable->Parse(*line);
		else
			log("No remote data for key => " + bindable->GetId());
	}
}

}
