// The demo's CSV reader: records, quoting, line ends, and every malformed input reported with its line.
#include "demo/csv.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace vandrelmark::demo {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Compares the whole header and all rows, so a field that is split, joined or trimmed wrongly
// shows up, as does a stray extra record.
TEST(ReadCsv, ReadsRecordsAndQuotedFields) {
    struct Case {
        const char* label;
        const char* text;
        std::vector<std::string> header;
        std::vector<std::vector<std::string>> rows;
    };
    // A blank line gives no record, but ",," gives one with three empty fields. In the mixed case
    // the two CRs after "2\n" are two blank lines, so the rows are just 1, 2 and 3. In the
    // doubled-quote case the last three quotes are one escaped quote and then the closing one.
    const Case cases[] = {
        {"plain", "a,b\n1,2\n3,4\n", {"a", "b"}, {{"1", "2"}, {"3", "4"}}},
        {"no final line end", "a,b\n1,2", {"a", "b"}, {{"1", "2"}}},
        {"CRLF", "a,b\r\n1,2\r\n", {"a", "b"}, {{"1", "2"}}},
        {"CR alone", "a,b\r1,2\r3,4", {"a", "b"}, {{"1", "2"}, {"3", "4"}}},
        {"line ends mixed", "a\r\n1\r2\n\r\r3\n", {"a"}, {{"1"}, {"2"}, {"3"}}},
        {"CR kept inside quotes", "a,b\r\"x\ry\",2\r", {"a", "b"}, {{"x\ry", "2"}}},
        {"header only", "a,b\n", {"a", "b"}, {}},
        {"empty fields", "a,b,c\n,,\n", {"a", "b", "c"}, {{"", "", ""}}},
        {"quoted comma", "a,b\n\"x,y\",2\n", {"a", "b"}, {{"x,y", "2"}}},
        {"doubled quote", "a\n\"say \"\"hi\"\"\"\n", {"a"}, {{"say \"hi\""}}},
        {"line break inside quotes", "a,b\n\"one\ntwo\",2\n", {"a", "b"}, {{"one\ntwo", "2"}}},
        {"empty quoted field", "a,b\n\"\",2\n", {"a", "b"}, {{"", "2"}}},
        {"blank lines skipped", "a\n\n1\n\n", {"a"}, {{"1"}}},
        {"byte-order mark dropped", "\xEF\xBB\xBFname\nx\n", {"name"}, {{"x"}}},
        {"UTF-8 text", "city\n\xC3\x85lesund\n", {"city"}, {{"\xC3\x85lesund"}}},
        {"blanks kept", "a\n  x  \n", {"a"}, {{"  x  "}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const CsvResult r = ReadCsv(c.text);
        // An empty error is the sign of success.
        EXPECT_EQ(r.error, "");
        EXPECT_EQ(r.table.header, c.header);
        EXPECT_EQ(r.table.rows, c.rows);
    }
}

// Each message is compared in full, so its wording, line number and field count are all fixed by
// these cases.
TEST(ReadCsv, ReportsMalformedInputWithItsLine) {
    struct Case {
        const char* label;
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"empty", "", "the file is empty: a header row is needed"},
        {"only blank lines", "\n\r\n\n", "the file is empty: a header row is needed"},
        {"only a byte-order mark", "\xEF\xBB\xBF", "the file is empty: a header row is needed"},
        {"too few fields", "a,b\n1,2\n3\n", "line 3: 1 field where the header has 2"},
        {"too many fields", "a,b\n1,2,3\n", "line 2: 3 fields where the header has 2"},
        {"quote inside a field", "a,b\n1,x\"y\n",
         "line 2: a quote inside a field that does not start with one (field 2)"},
        {"text after the closing quote", "a\n\"x\"y\n", "line 2: text after the closing quote of a field"},
        {"quote never closed", "a\n\"x\n\n", "line 2: a quoted field is never closed"},
        {"not UTF-8", "a\nok\n\xFF\xFE\n", "line 3: the text is not UTF-8 (byte 1 of the line)"},
        {"not UTF-8 inside a line", "a\nok\xFF\n", "line 2: the text is not UTF-8 (byte 3 of the line)"},
        {"cut UTF-8 sequence", "a\n\xC3\n", "line 2: the text is not UTF-8 (byte 1 of the line)"},
        {"not UTF-8 after CR line ends", "a\rb\r\ncd\xFF",
         "line 3: the text is not UTF-8 (byte 3 of the line)"},
        {"ragged with CR line ends", "a,b\r1,2\r3\r", "line 3: 1 field where the header has 2"},
        {"a line counted once for CRLF inside quotes", "a,b\n\"x\r\ny\",1\n2\n",
         "line 4: 1 field where the header has 2"},
        {"ragged after a quoted line break", "a,b\n\"x\ny\",1\n2\n",
         "line 4: 1 field where the header has 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const CsvResult r = ReadCsv(c.text);
        EXPECT_EQ(r.error, c.error);
        // A failed read hands back no partial table: in "a,b\n1,2\n3\n" the good record 1,2 is
        // dropped along with the header.
        EXPECT_TRUE(r.table.header.empty());
        EXPECT_TRUE(r.table.rows.empty());
    }
}

// Tests both sides of the limit: exactly kMaxCsvColumns is read, one more is refused.
TEST(ReadCsv, HoldsTheHeaderToTheColumnsTheGridHolds) {
    // Builds "c1,c2,..." with the given number of names; the text starts with c1, so the loop
    // begins at 2, and 3 gives "c1,c2,c3".
    auto header = [](size_t columns) {
        std::string text = "c1";
        for (size_t i = 2; i <= columns; ++i)
            text += ",c" + std::to_string(i);
        return text;
    };
    const CsvResult most = ReadCsv(header(kMaxCsvColumns) + "\n");
    EXPECT_EQ(most.error, "");
    EXPECT_EQ(most.table.header.size(), kMaxCsvColumns);
    // Refused at the header, before the records are read: the ragged record below is never reached.
    const CsvResult more = ReadCsv(header(kMaxCsvColumns + 1) + "\n1\n");
    EXPECT_EQ(more.error, "line 1: 32,768 columns, more than the grid holds (32,767)");
    EXPECT_TRUE(more.table.header.empty());
}

// Uses real files, and expects the path and a colon before each message; for the ragged file,
// ReadCsv's own wording follows them.
TEST(ReadCsvFile, NamesTheFileInEveryError) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "vandrelmark_csv_test";
    std::filesystem::create_directories(dir);
    const std::string good = (dir / "good.csv").string();
    const std::string ragged = (dir / "ragged.csv").string();
    // Each stream is a temporary, destroyed at the end of its statement, so the file is flushed
    // and closed before ReadCsvFile opens it.
    std::ofstream(good) << "a,b\n1,2\n";
    std::ofstream(ragged) << "a,b\n1\n";

    const CsvResult read = ReadCsvFile(good);
    EXPECT_EQ(read.error, "");
    EXPECT_THAT(read.table.rows, ElementsAre(ElementsAre("1", "2")));
    EXPECT_EQ(ReadCsvFile(ragged).error, ragged + ": line 2: 1 field where the header has 2");
    // This path is never created, so opening it must fail.
    const std::string missing = (dir / "missing.csv").string();
    EXPECT_EQ(ReadCsvFile(missing).error, missing + ": cannot be read (no such file, or no permission)");
    // A directory gets its own message, apart from the one for a missing file.
    EXPECT_EQ(ReadCsvFile(dir.string()).error, dir.string() + ": not a file");
    // On Linux this file opens, but reading from its start fails with EIO because nothing is
    // mapped at address zero. The reason is taken from strerror so that it matches the C library's
    // wording.
    EXPECT_EQ(ReadCsvFile("/proc/self/mem").error,
              "/proc/self/mem: cannot be read: " + std::string(std::strerror(EIO)))
        << "a file that opens but cannot be read";
    // The checks above are EXPECTs, which carry on after a failure, so the directory is removed
    // even when one of them fails.
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace vandrelmark::demo
