/*
 * Turns the words of a command line into one BatchArguments, or throws a UsageError with a Russian
 * message. The first word picks the command, and the command decides which options are accepted;
 * an accepted option then has its value checked and stored. Words that are not options are
 * gathered aside and judged after the loop, together with the rules that involve more than one
 * option. File and folder names are stored without a test that they exist.
 */
#include "tools/verdan-batch/BatchArguments.h"

#include "core/WordBase.h"
#include "tools/verdan-batch/OptionValues.h"

namespace verdan::batch {
namespace {

// Matching is exact and case-sensitive. An empty name gets its own message, because
// ParseBatchArguments passes one when there are no arguments at all.
BatchCommand CommandOf(const std::string& name) {
    if (name == "info") return BatchCommand::Info;
    if (name == "fill") return BatchCommand::Fill;
    if (name == "convert") return BatchCommand::Convert;
    if (name == "import") return BatchCommand::Import;
    if (name == "template") return BatchCommand::Template;
    if (name == "--help" || name == "-h") return BatchCommand::Help;
    throw UsageError(name.empty() ? "не указана команда." : "неизвестная команда «" + name + "».");
}

bool IsExchangeOption(const std::string& name) {
    return name == "--pdf" || name == "--svg" || name == "--ipuz" || name == "--html";
}

// Call this after IsExchangeOption has accepted the name: whatever is not --html, --pdf or --svg
// ends up in ipuzFile. The reference leads into parsed itself, so assigning to it stores the file
// name.
std::filesystem::path& ExchangeFile(BatchArguments& parsed, const std::string& name) {
    if (name == "--html") return parsed.htmlFile;
    return name == "--pdf" ? parsed.pdfFile : name == "--svg" ? parsed.svgFile : parsed.ipuzFile;
}

bool IsPropertyOption(const std::string& name) {
    return name == "--title" || name == "--author" || name == "--copyright";
}

std::optional<std::string>& Property(BatchArguments& parsed, const std::string& name) {
    return name == "--title" ? parsed.title : name == "--author" ? parsed.author : parsed.copyright;
}

void ApplyTemplateOption(BatchArguments& parsed, const std::string& name, const std::string& value) {
    TemplateRequest& request = parsed.templateRequest;
    if (name == "--size") {
        const auto size = ParseTemplateSize(value);
        if (!size) throw UsageError("значение --size «" + value + "» не является размером вида 15x15.");
        request.width = size->first;
        request.height = size->second;
    } else if (name == "--symmetry") {
        const auto symmetry = ParseSymmetry(value);
        if (!symmetry)
            throw UsageError("значение --symmetry «" + value + "»: ожидается central, mirror, both или none.");
        request.symmetry = *symmetry;
    } else if (name == "--density") {
        const auto density = ParseDensity(value);
        if (!density) throw UsageError("значение --density «" + value + "»: ожидается low, medium или high.");
        request.density = *density;
    } else {
        // This is --out, the one name TakesOption lets through that has no branch above. A new
        // template option needs its own branch, or its value would become the output file name.
        if (value.empty()) throw UsageError("пустое имя файла в --out.");
        parsed.templateOut = value;
    }
}

void ApplyOption(BatchArguments& parsed, const std::string& name, const std::string& value) {
    // A template's --out names a file, while for fill and import it names a folder, so template
    // options are split off first. --seed means the same everywhere and stays in the shared branch
    // below.
    if (parsed.command == BatchCommand::Template && name != "--seed") {
        ApplyTemplateOption(parsed, name, value);
    } else if (IsExchangeOption(name)) {
        if (value.empty()) throw UsageError("пустое имя файла в " + name + ".");
        ExchangeFile(parsed, name) = value;
    } else if (IsPropertyOption(name)) {
        // Line ends are refused but an empty text is allowed: --author "" leaves an optional
        // holding an empty string, which WithArguments tells apart from an option that was not
        // given.
        if (value.find_first_of("\r\n") != std::string::npos)
            throw UsageError("значение " + name + " должно быть одной строкой.");
        Property(parsed, name) = value;
    } else if (name == "--section") {
        if (value.empty()) throw UsageError("пустое имя раздела в --section.");
        parsed.section = value;
    } else if (name == "--seed") {
        const auto seed = ParseSeed(value);
        if (!seed) throw UsageError("значение --seed «" + value + "» не является целым числом.");
        parsed.seed = seed;
    } else if (name == "--avoid") {
        if (value.empty()) throw UsageError("пустое имя файла в --avoid.");
        parsed.avoidFile = value;
    } else if (name == "--time-limit") {
        const auto seconds = ParseSeconds(value);
        if (!seconds)
            throw UsageError("значение --time-limit «" + value + "» не является положительным числом секунд.");
        parsed.timeLimit = seconds;
    } else {
        if (value.empty()) throw UsageError("пустое имя папки в --out.");
        parsed.outDir = value;
    }
}

bool IsFillOption(const std::string& name) {
    return name == "--section" || name == "--seed" || name == "--out" || name == "--time-limit" || name == "--avoid";
}

// This table is what lets ApplyOption and ApplyTemplateOption end in a plain else for --out. Info
// matches none of the cases, so it refuses each option that reaches this check; convert refuses
// --out because its files are named one by one.
bool TakesOption(BatchCommand command, const std::string& name) {
    if (command == BatchCommand::Template)
        return name == "--size" || name == "--symmetry" || name == "--density" || name == "--seed" || name == "--out";
    if (command == BatchCommand::Import) return name == "--out";
    if (IsExchangeOption(name) || IsPropertyOption(name))
        return command == BatchCommand::Fill || command == BatchCommand::Convert;
    return command == BatchCommand::Fill && IsFillOption(name);
}

BatchArguments CheckTemplateArguments(BatchArguments& parsed, const std::vector<std::string>& positional,
                                      bool sizeGiven) {
    if (!positional.empty()) throw UsageError("лишний аргумент «" + positional.front() + "».");
    if (!sizeGiven) throw UsageError("не указан размер шаблона: --size, например 15x15.");
    if (parsed.templateOut.empty()) throw UsageError("не указан файл шаблона: --out ФАЙЛ.shab.");
    return parsed;
}

}  // namespace

// Options and positional arguments may be mixed, and an option given twice keeps its last value:
// --seed 1 --seed 2 leaves 2.
BatchArguments ParseBatchArguments(const std::vector<std::string>& arguments) {
    BatchArguments parsed;
    parsed.command = CommandOf(arguments.empty() ? std::string() : arguments.front());
    if (parsed.command == BatchCommand::Help) return parsed;

    std::vector<std::string> positional;
    bool optionsEnded = false;
    bool sizeGiven = false;
    for (size_t i = 1; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A lone "-" and an empty string count as positional, as does everything after "--", so a
        // template named -x.shab can be given as: fill -- -x.shab.
        if (optionsEnded || argument.size() < 2 || argument.front() != '-') {
            positional.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        // The result is a fresh BatchArguments, whose command defaults to Help, so options already
        // read are dropped. An error further left wins: fill --bad --help ends in a UsageError.
        if (argument == "--help" || argument == "-h") return BatchArguments{};
        // --complete is a bare switch, so it is handled before the code that looks for a value.
        // With another command it falls through and TakesOption refuses it as unknown.
        if (argument == "--complete" && parsed.command == BatchCommand::Fill) {
            parsed.complete = true;
            continue;
        }
        Option option = SplitOption(argument);
        if (!TakesOption(parsed.command, option.name)) throw UsageError("неизвестный параметр «" + option.name + "».");
        if (!option.value) {
            // The next word is taken as the value whatever it looks like, and ++i keeps the loop
            // from reading it again: in fill a.shab --title --help the title becomes --help.
            if (i + 1 == arguments.size()) throw UsageError("после " + option.name + " не указано значение.");
            option.value = arguments[++i];
        }
        ApplyOption(parsed, option.name, *option.value);
        sizeGiven = sizeGiven || option.name == "--size";
    }
    // Template is settled here because the checks below require exactly one positional argument,
    // and it takes none.
    if (parsed.command == BatchCommand::Template) return CheckTemplateArguments(parsed, positional, sizeGiven);
    const bool convert = parsed.command == BatchCommand::Convert;
    const bool import = parsed.command == BatchCommand::Import;
    if (positional.empty())
        throw UsageError(convert  ? "не указана папка проекта."
                         : import ? "не указан файл ipuz."
                                  : "не указан файл шаблона.");
    if (positional.size() > 1) throw UsageError("лишний аргумент «" + positional[1] + "».");
    if (import) {
        parsed.importFile = positional.front();
        return parsed;
    }
    if (convert) {
        if (parsed.pdfFile.empty() && parsed.svgFile.empty() && parsed.ipuzFile.empty() && parsed.htmlFile.empty())
            throw UsageError("не указано, что записать: --pdf, --svg, --ipuz или --html.");
        parsed.projectFolder = positional.front();
        return parsed;
    }
    // Just info and fill get this far, and info cannot have set either option. The check waits
    // until after the loop so that --time-limit 5 --complete works as well as the other order.
    if (parsed.timeLimit && !parsed.complete) throw UsageError("--time-limit действует только вместе с --complete.");
    if (!parsed.avoidFile.empty() && !parsed.complete)
        throw UsageError("--avoid действует только вместе с --complete.");
    parsed.templateFile = positional.front();
    return parsed;
}

// The text repeats values kept elsewhere, such as the 10 seconds of kDefaultTimeLimit and the
// default section General. A change to one of those, or to TakesOption, needs the matching change
// here.
std::string UsageText() {
    return "Использование:\n"
           "  verdan-batch info ШАБЛОН\n"
           "  verdan-batch fill ШАБЛОН [--complete [--time-limit СЕКУНДЫ] [--avoid ФАЙЛ]]\n"
           "                   [--section РАЗДЕЛ] [--seed N] [--out ПАПКА]\n"
           "                   [--pdf ФАЙЛ] [--svg ФАЙЛ] [--ipuz ФАЙЛ] [--html ФАЙЛ]\n"
           "                   [--title ТЕКСТ] [--author ТЕКСТ] [--copyright ТЕКСТ]\n"
           "  verdan-batch convert ПАПКА [--pdf ФАЙЛ] [--svg ФАЙЛ] [--ipuz ФАЙЛ] [--html ФАЙЛ]\n"
           "                   [--title ТЕКСТ] [--author ТЕКСТ] [--copyright ТЕКСТ]\n"
           "  verdan-batch import ФАЙЛ.ipuz [--out ПАПКА]\n"
           "  verdan-batch template --size ШxВ [--symmetry central|mirror|both|none]\n"
           "                   [--density low|medium|high] [--seed N] --out ФАЙЛ.shab\n"
           "  verdan-batch book --help     много кроссвордов сразу: книга, выпуск журнала\n"
           "\n"
           "info  размер шаблона и его слова в порядке заполнения.\n"
           "fill  заполняет шаблон и записывает в ПАПКУ (по умолчанию текущую) Main.cpr,\n"
           "      Question.rtf, Cross_Free.bmp и Cross_Fill.bmp.\n"
           "РАЗДЕЛ — General, Scien_Tech, Nature_Man, History, Art, Ver_Port, Child\n"
           "или путь к файлу раздела; по умолчанию General.\n"
           "--seed N  повторимое заполнение: те же файлы и N дают те же результаты.\n"
           "--complete  заполнить без пропусков: подбирать слова с возвратами, пока\n"
           "      все поля не заполнены или не истекло время поиска.\n"
           "--time-limit СЕКУНДЫ  время поиска для --complete, по умолчанию 10.\n"
           "--avoid ФАЙЛ  слова (по одному в строке), которые --complete берёт, только\n"
           "      если без них шаблон не заполнить, например ответы прежних кроссвордов.\n"
           "convert  читает экспортированный проект из ПАПКИ (Main.cpr, Question.rtf).\n"
           "--pdf ФАЙЛ  страницы для печати: пустая сетка с вопросами, затем ответы (A4).\n"
           "--svg ФАЙЛ  пустая сетка с номерами в SVG.\n"
           "--ipuz ФАЙЛ  кроссворд в формате ipuz для других программ.\n"
           "--html ФАЙЛ  страница, на которой кроссворд решают в браузере.\n"
           "--title, --author, --copyright  название, автор и строка об авторских правах\n"
           "      в заголовке страниц и в файлах; название по умолчанию — имя шаблона\n"
           "      (для convert — то, что записано в проекте).\n"
           "import  читает кроссворд из ФАЙЛА ipuz и записывает в ПАПКУ (по умолчанию\n"
           "      текущую) его шаблон ИМЯ.shab и проект из него: Main.cpr, Question.rtf и\n"
           "      Properties.txt, если в файле есть название, автор или авторские права.\n"
           "Все файлы записываются вместе или ни один.\n"
           "template  строит новый шаблон ШxВ клеток (от 3 до 40 по каждой стороне), который\n"
           "      заполняется без пропусков из раздела General; --symmetry: central (по\n"
           "      умолчанию) — поворот на 180°, mirror — зеркально слева направо, both — по\n"
           "      обеим осям, none — без симметрии; --density: low, medium (по умолчанию), high.\n"
           "      Тот же --seed даёт тот же шаблон.\n"
           "Код выхода: 0 — готово; 1 — ошибка (сообщение о ней в стандартном потоке\n"
           "      ошибок), и ни один файл не записан, кроме одного случая: файлы записаны,\n"
           "      но итог не удалось вывести в стандартный вывод (например, диск полон);\n"
           "      2 — ошибка в командной строке.\n";
}

std::filesystem::path SectionFileOf(const std::string& section, const std::filesystem::path& appDir) {
    // The name must match exactly, and a section name wins over a file of the same name: History
    // is the section, while ./History is taken as a path.
    for (const SectionInfo& info : kSections)
        if (section == info.name) return SectionFilePath(appDir, section);
    return section;
}

}  // namespace verdan::batch
