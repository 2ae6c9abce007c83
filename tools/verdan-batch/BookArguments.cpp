/*
 * Turns the words after "book" into a checked BookArguments, or throws UsageError with a message
 * for the user. ParseBookArguments walks the words once and hands each value to ApplyBookOption,
 * which checks it on its own and stores it in a Parsed. Rules that tie several options together
 * wait for CheckComplete after the last word, so the options may come in any order. Whether files
 * exist is not looked at here.
 */
#include "tools/verdan-batch/BookArguments.h"

#include <charconv>
#include <set>

#include "tools/verdan-batch/BatchArguments.h"
#include "tools/verdan-batch/OptionValues.h"

namespace verdan::batch {
namespace {

// The whole text has to be one number: from_chars stops at the first foreign character, so "12a"
// leaves ptr short of the end and gives nullopt, as do an empty text and a number too large for
// int. A leading minus is accepted, so callers check the range themselves.
std::optional<int> ParseCount(const std::string& text) {
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// "15x15" (or with "х", "×", "X"): both sides 3..40.
GeneratedTemplates ParseSize(const std::string& text) {
    // The Cyrillic and the multiplication signs take two bytes in UTF-8, hence separator.size()
    // rather than 1 when the height is cut out. "15x15x2" splits at the first "x", fails on "15x2"
    // and breaks out to the general message below.
    for (const std::string separator : {"x", "X", "х", "×"}) {
        const size_t at = text.find(separator);
        if (at == std::string::npos) continue;
        const auto width = ParseCount(text.substr(0, at));
        const auto height = ParseCount(text.substr(at + separator.size()));
        if (!width || !height) break;
        if (*width < 3 || *width > 40 || *height < 3 || *height > 40)
            throw UsageError("размер --size «" + text + "» вне пределов: ширина и высота от 3 до 40.");
        // Symmetry and density keep their defaults here; CheckComplete overwrites them when the
        // options were given.
        return {*width, *height};
    }
    throw UsageError("значение --size «" + text + "» не является размером ШИРИНАxВЫСОТА, например 15x15.");
}

// The choices are a std::set, so the message lists them alphabetically, whatever order the caller
// wrote them in.
void CheckChoice(const std::string& name, const std::string& value, const std::set<std::string>& choices) {
    if (choices.count(value)) return;
    std::string list;
    for (const std::string& choice : choices) list += (list.empty() ? "" : ", ") + choice;
    throw UsageError("значение " + name + " «" + value + "» не из списка: " + list + ".");
}

// Options that take several values: "--template A B" as well as "--template A --template B".
bool TakesSeveral(const std::string& name) { return name == "--template" || name == "--section"; }

// What the options gave so far. Symmetry and density stand apart from book.generated because they
// may come before --size, which creates that object anew.
struct Parsed {
    BookArguments book;
    std::optional<std::string> symmetry;
    std::optional<std::string> density;
    bool countGiven = false;
};

// Stores one value. A repeated --template or --section adds to its list, while for the other
// options the last value wins. Only the title and the author may be empty.
void ApplyBookOption(Parsed& parsed, const std::string& name, const std::string& value) {
    BookArguments& book = parsed.book;
    if (value.empty() && name != "--title" && name != "--author") throw UsageError("пустое значение " + name + ".");
    if (name == "--count") {
        const auto count = ParseCount(value);
        if (!count || *count < 1 || *count > kMaxBookCount)
            throw UsageError("значение --count «" + value + "» не является числом от 1 до " +
                             std::to_string(kMaxBookCount) + ".");
        book.count = *count;
        parsed.countGiven = true;
    } else if (name == "--template") {
        book.templates.push_back(value);
    } else if (name == "--size") {
        book.generated = ParseSize(value);
    } else if (name == "--symmetry") {
        CheckChoice(name, value, {"none", "central", "mirror", "both"});
        parsed.symmetry = value;
    } else if (name == "--density") {
        CheckChoice(name, value, {"low", "medium", "high"});
        parsed.density = value;
    } else if (name == "--section") {
        book.sections.push_back(value);
    } else if (name == "--seed") {
        book.seed = ParseSeed(value);
        if (!book.seed) throw UsageError("значение --seed «" + value + "» не является целым числом.");
    } else if (name == "--title") {
        book.title = value;
    } else if (name == "--author") {
        book.author = value;
    } else if (name == "--out") {
        book.outDir = value;
    } else if (name == "--pdf") {
        book.pdfFile = value;
    } else if (name == "--jobs") {
        const auto jobs = ParseCount(value);
        if (!jobs || *jobs < 1 || *jobs > 256)
            throw UsageError("значение --jobs «" + value + "» не является числом от 1 до 256.");
        book.jobs = *jobs;
    } else if (name == "--time-limit") {
        const auto seconds = ParseSeconds(value);
        if (!seconds)
            throw UsageError("значение --time-limit «" + value + "» не является положительным числом секунд.");
        book.timeLimit = *seconds;
    } else {
        throw UsageError("неизвестный параметр «" + name + "».");
    }
}

void CheckComplete(Parsed& parsed) {
    BookArguments& book = parsed.book;
    if (!parsed.countGiven) throw UsageError("не указано число кроссвордов: --count N.");
    if (book.outDir.empty()) throw UsageError("не указана папка книги: --out ПАПКА.");
    // The two sides are equal exactly when neither or both of the sources are given, so this one
    // test refuses both cases.
    if (book.templates.empty() == !book.generated)
        throw UsageError("укажите либо шаблоны (--template ФАЙЛ ...), либо размер новых шаблонов (--size ШxВ).");
    if (!book.generated && (parsed.symmetry || parsed.density))
        throw UsageError("--symmetry и --density действуют только вместе с --size.");
    if (book.generated) {
        if (parsed.symmetry) book.generated->symmetry = *parsed.symmetry;
        if (parsed.density) book.generated->density = *parsed.density;
    }
    // The default is added only now; set beforehand, it would stay in the list next to the
    // sections the user names.
    if (book.sections.empty()) book.sections.push_back("General");
}

}  // namespace

BookArguments ParseBookArguments(const std::vector<std::string>& arguments) {
    Parsed parsed;
    std::string several;  // the option whose further values may follow
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A word counts as a value when it is empty, a single character, "--", or does not start
        // with a dash. The size test comes first because front() needs a non-empty string.
        if (argument.size() < 2 || argument.front() != '-' || argument == "--") {
            if (several.empty()) throw UsageError("лишний аргумент «" + argument + "».");
            ApplyBookOption(parsed, several, argument);
            continue;
        }
        // Returns at once, so "--help" needs no --count or --out; an error in an earlier argument
        // is still thrown first.
        if (argument == "--help" || argument == "-h") {
            BookArguments help;
            help.help = true;
            return help;
        }
        if (argument == "--ipuz") {
            parsed.book.ipuz = true;
            several.clear();
            continue;
        }
        Option option = SplitOption(argument);
        if (!option.value) {
            if (i + 1 == arguments.size()) throw UsageError("после " + option.name + " не указано значение.");
            // The next word is taken as the value even if it begins with a dash, so a title may
            // start with one.
            option.value = arguments[++i];
        }
        ApplyBookOption(parsed, option.name, *option.value);
        // Only the option just read may go on collecting: in "--template A --seed 5 B" the B is
        // refused.
        several = TakesSeveral(option.name) ? option.name : std::string();
    }
    CheckComplete(parsed);
    return parsed.book;
}

// The defaults are spelled out in this text, so a change to kBookTimeLimit or to the defaults in
// GeneratedTemplates has to be repeated here.
std::string BookUsageText() {
    return "Использование:\n"
           "  verdan-batch book --count N (--template ШАБЛОН ... | --size ШxВ [--symmetry С] [--density П])\n"
           "                   [--section РАЗДЕЛ ...] [--seed N] [--title ТЕКСТ] [--author ТЕКСТ]\n"
           "                   --out ПАПКА [--pdf ФАЙЛ] [--ipuz] [--jobs K] [--time-limit СЕКУНДЫ]\n"
           "\n"
           "book  делает N кроссвордов, каждый заполнен полностью, в папки ПАПКА/001, ПАПКА/002, ...\n"
           "      (Main.cpr, Question.rtf, Cross_Free.bmp, Cross_Fill.bmp; с --ipuz ещё .ipuz).\n"
           "      Ни один ответ не повторяется, пока в разделах есть неиспользованные слова.\n"
           "--template ШАБЛОН ...  шаблоны по очереди; шаблон, который не заполнился\n"
           "      полностью за --time-limit (по умолчанию 10 с), пропускается.\n"
           "--size ШxВ  новый шаблон для каждого кроссворда; --symmetry none|central|mirror|both\n"
           "      (по умолчанию central), --density low|medium|high (по умолчанию medium).\n"
           "--section РАЗДЕЛ ...  разделы по очереди, по умолчанию General.\n"
           "--pdf ФАЙЛ  вся книга: титульный лист (--title, --author), кроссворды, ответы.\n"
           "--jobs K  потоков (по умолчанию все ядра); книга от K не зависит.\n"
           "Запущенная снова с теми же параметрами, команда оставляет готовые кроссворды\n"
           "и делает остальные.\n";
}

}  // namespace verdan::batch
