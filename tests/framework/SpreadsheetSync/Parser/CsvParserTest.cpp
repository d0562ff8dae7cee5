/*
 * Pins down how CSV text is split into cells and how a page is built from it. The first line
 * supplies the column names, and each later line becomes a row stored under its first cell, kept
 * in page order. Malformed pages come back as an empty result instead of a partly filled page.
 */
#include "framework/SpreadsheetSync/Parser/CsvParser.h"

#include "engine/Log.h"

#include <gtest/gtest.h>

namespace {

using SpreadsheetSync::Parser::CsvParser;

TEST(CsvParser, LineTable)
{
	struct Case {
		const char* name;
		const char* line;
		std::vector<std::string> cells;
	};
	const Case cases[] = {
		{"trailing comma gives an empty cell", "a,b,", {"a", "b", ""}},
		{"empty line gives one empty cell", "", {""}},
		{"quoted comma stays in the cell", "q.1.1,\"1,000\"", {"q.1.1", "1,000"}},
		{"doubled quotes leave no quote", "\"say \"\"hi\"\"\"", {"say hi"}},
		{"nothing is trimmed", " a , b", {" a ", " b"}},
	};
	for (const Case& c : cases) {
		SCOPED_TRACE(c.name);
		EXPECT_EQ(CsvParser::ParseCsvLine(c.line), c.cells);
	}
}

TEST(CsvParser, PageRowsByKeyWithMixedLineEndings)
{
	// The repeated price column keeps its last cell, "5". The first row has three cells for four
	// columns, so its description is absent, not empty.
	const auto page = CsvParser::ParseCsv("id,price,price,description\r\nq.1.1,\"1,000\",5\nq.1.2,3,4,x\r\n");
	ASSERT_TRUE(page);
	ASSERT_EQ(page->Count(), 2U);
	const auto* first = page->TryGet("q.1.1");
	ASSERT_NE(first, nullptr);
	EXPECT_EQ(*first->TryGet("price"), "5");
	EXPECT_EQ(first->TryGet("description"), nullptr);
	EXPECT_EQ(*page->TryGet("q.1.2")->TryGet("description"), "x");
	EXPECT_EQ(page->rows()[0].first, "q.1.1");
}

TEST(CsvParser, PageEdgeCases)
{
	engine::LogCapture log;
	EXPECT_EQ(CsvParser::ParseCsv("")->Count(), 0U);
	EXPECT_EQ(CsvParser::ParseCsv("id,price\n")->Count(), 0U);
	// The blank line parses to one empty cell and so becomes a row with an empty key.
	EXPECT_EQ(CsvParser::ParseCsv("id,price\n\nx,1")->TryGet("") != nullptr, true);
	EXPECT_FALSE(CsvParser::ParseCsv("\nx,1"));
	EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Missed csv keys"));
	// A repeated key, or a row with more cells than the header, rejects the whole page.
	EXPECT_FALSE(CsvParser::ParseCsv("id,price\nx,1\nx,2"));
	EXPECT_FALSE(CsvParser::ParseCsv("id,price\nx,1,2"));
}

}
