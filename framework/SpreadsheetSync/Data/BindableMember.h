#pragma once
#include <functional>
#include <string>
#include <vector>

namespace SpreadsheetSync::Data {

/// The kinds of record member a spreadsheet cell can be written into.
enum class MemberKind { Integer, Float, Text, Enumeration, Other };

/// One public member of a record, by name, with a way to reach it. A record lists its members once;
/// the binder and the configuration files both go through this list.
struct BindableMember {
	std::string name;
	MemberKind kind = MemberKind::Other;
	int* integer = nullptr;
	float* floating = nullptr;
	std::string* text = nullptr;
	/// For an enumeration: its value names in order (value i is names[i]) and the member as an int.
	std::vector<std::string> enumNames;
	std::function<int()> getEnum;
	std::function<void(int)> setEnum;
	/// For an Other member kept in the configuration files as text (a picture's name); cells never write it.
	std::string* storedText = nullptr;

	static BindableMember Int(std::string name, int& member)
	{
		BindableMember m = Make(std::move(name), MemberKind::Integer);
		m.integer = &member;
		return m;
	}
	static BindableMember Float(std::string name, float& member)
	{
		BindableMember m = Make(std::move(name), MemberKind::Float);
		m.floating = &member;
		return m;
	}
	static BindableMember Text(std::string name, std::string& member)
	{
		BindableMember m = Make(std::move(name), MemberKind::Text);
		m.text = &member;
		return m;
	}
	/// A member that a cell never writes (a picture named in the record's file): found by name, left unchanged.
	static BindableMember OtherKind(std::string name, std::string* storedText = nullptr)
	{
		BindableMember m = Make(std::move(name), MemberKind::Other);
		m.storedText = storedText;
		return m;
	}
	template <class E>
	static BindableMember Enum(std::string name, E& member, std::vector<std::string> names)
	{
		BindableMember m = Make(std::move(name), MemberKind::Enumeration);
		m.enumNames = std::move(names);
		m.getEnum = [&member] { return static_cast<int>(member); };
		m.setEnum = [&member](int value) { member = static_cast<E>(value); };
		return m;
	}

private:
	static BindableMember Make(std::string name, MemberKind kind)
	{
		BindableMember m;
		m.name = std::move(name);
		m.kind = kind;
		return m;
	}
};

}
