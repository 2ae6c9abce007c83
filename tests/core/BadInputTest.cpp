// Files users copy, edit by hand and receive from others: every reader
// either loads them as the format defines or refuses them with its message.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "core/EditorField.h"
#include "core/Errors.h"
#include "core/Project.h"
#include "core/TemplateFile.h"
#include "core/WordBase.h"
#include "tests/support/TempDir.h"

namespace verdan {
namespace {

using test::Cp;
using test::TempDir;

struct Case {
    const char* name;
    std::string bytes;
    const char* refusal;  // a part of the message, or nullptr when the file loads
};

// Runs `read` on each case's file; returns the message of a refusal.
void CheckReader(const std::vector<Case>& cases, const std::function<void(const std::filesystem::path&)>& read) {
    TempDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto file = dir.Write("input", c.bytes);
        std::optional<std::string> refused;
        try {
            read(file);
        } catch (const UserError& e) {
            refused = e.what();
        }
        if (!c.refusal) {
            EXPECT_FALSE(refused) << *refused;
        } else {
            ASSERT_TRUE(refused) << "loaded";
            EXPECT_NE(refused->find(c.refusal), std::string::npos) << *refused;
            EXPECT_NE(refused->find("input"), std::string::npos) << *refused;
        }
    }
}

const std::string kJunk("\x00\xFF\x13\x80\x01garbage\x7F\x00", 14);

TEST(BadInput, TemplateReader) {
    CheckReader({{"empty", "", "ширина"},
                 {"only a width", "3\r\n", "ни одной полной строки"},
                 {"negative code", "2\r\n22\t-1\t", "код клетки -1"},
                 {"huge width", "99999999999999999999999\r\n22 1", "не является числом"},
                 {"binary junk", kJunk, "не является числом"},
                 {"last row one value short", "3\r\n2332\t1\t1\t\r\n1\t0\t", "(строка 3 файла) короче"},
                 {"seven values of width 3 on one line", "3\r\n0 0 0 0 0 0 1", "(строка 2 файла) короче"},
                 {"CR-only line ends", "3\r2332\t1\t1\t\r1\t0\t0\t", nullptr},
                 {"LF-only line ends", "3\n2332\t1\t1\t\n1\t0\t0\t", nullptr},
                 {"UTF-8 byte order mark",
                  "\xEF\xBB\xBF"
                  "3\r\n2332\t1\t1\t\r\n1\t0\t0\t",
                  "не является числом"}},
                [](const auto& file) {
                    Grid g;
                    ReadTemplate(file, g);
                });
}

TEST(BadInput, EditorReader) {
    CheckReader({{"empty", "", "от 1 до 40"},
                 {"negative code", "2\r\n22\t-1\t", "код клетки -1"},
                 {"binary junk", kJunk, "не является числом"},
                 {"CR-only line ends", "3\r2332\t1\t1\t\r1\t0\t0\t", nullptr},
                 {"LF-only line ends", "3\n2332\t1\t1\t\n1\t0\t0\t", nullptr}},
                [](const auto& file) {
                    EditorField field;
                    ReadEditorTemplate(file, field);
                });
}

// A file cut inside its last row: the main window's reader once took the
// missing values as 0, so that a slot ran over cells the file does not have.
TEST(BadInput, BothTemplateReadersRefuseALastRowCutShortAndNameTheFilesLine) {
    const std::vector<Case> cases = {
        {"cut after two values, final TAB", "3\r\n23\t1\t",
         "последняя строка клеток (строка 2 файла) короче ширины шаблона (3)"},
        {"cut after two values", "3\r\n2332\t1\t1\t\r\n1\t0",
         "последняя строка клеток (строка 3 файла) короче ширины шаблона (3)"},
        {"cut after a line end", "3\r\n2332\t1\t1\t\r\n1\t\r\n", "(строка 3 файла) короче"},
        {"bad code after a blank line", "3\r\n22\t1\t0\t\r\n\r\n1\t7\t0\t", "код клетки 7 в строке 4 не относится"},
        {"no number on a line of LFs", "2\n22\t1\t\n\n\nx 0", "в строке 5 стоит значение"},
        {"the whole file", "3\r\n2332\t1\t1\t\r\n1\t0\t0\t", nullptr},
    };
    CheckReader(cases, [](const auto& file) {
        Grid g;
        ReadTemplate(file, g);
    });
    CheckReader(cases, [](const auto& file) {
        EditorField field;
        ReadEditorTemplate(file, field);
    });
}

TEST(BadInput, SectionReader) {
    const std::string record = Cp("КОТ\t\tЖивотное");
    CheckReader(
        {{"empty", "", "число записей"},
         {"only N", "1", "не является целым числом"},
         {"negative count", "1\r\na0\tb-1\tc0\td0\te0\tf0\tg0\th0\r\n\r\n" + record, "отрицательно"},
         {"huge N", "99999999999999999999\r\na0\tb1\tc0\td0\te0\tf0\tg0\th0\r\n\r\n" + record, "число записей"},
         {"binary junk", kJunk, "число записей"},
         {"missing final record", "2\r\na0\tb2\tc0\td0\te0\tf0\tg0\th0\r\n\r\n" + record, "записей: 2, а в файле их 1"},
         {"CR-only line ends", "1\ra0\tb1\tc0\td0\te0\tf0\tg0\th0\r\r" + record, nullptr},
         {"LF-only line ends", "1\na0\tb1\tc0\td0\te0\tf0\tg0\th0\n\n" + record, nullptr},
         {"UTF-8 instead of cp1251", "1\r\na0\tb1\tc0\td0\te0\tf0\tg0\th0\r\n\r\nКОТ\t\tЖивотное", "UTF-8"}},
        [](const auto& file) { ReadSectionFile(file); });
}

}  // namespace
}  // namespace verdan
