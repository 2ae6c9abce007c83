#include "tools/section-import/SectionImport.h"

#include <filesystem>
#include <optional>

#include "core/Errors.h"
#include "core/TextFile.h"
#include "core/WordBase.h"
#include "tools/section-import/ImportRules.h"
#include "tools/section-import/ListImport.h"
#include "tools/section-import/SpellDictionary.h"

namespace verdan::import {
namespace {

constexpr const char* kDefaultDictionary = "/usr/share/hunspell/ru_RU.dic";

constexpr const char* kUsage =
    "Использование: section-import [параметры] РАЗДЕЛ.bs\n"
    "Строит файл раздела из списков «слово<TAB>вопрос».\n"
    "  --list ФАЙЛ       список в UTF-8 (можно несколько; первый важнее)\n"
    "  --dic ФАЙЛ        словарь hunspell (.dic), по умолчанию /usr/share/hunspell/ru_RU.dic\n"
    "  --accept ФАЙЛ     существительные, которых словарь не отмечает (сокращения, несклоняемые)\n"
    "  --exclude ФАЙЛ    слова, которых не должно быть ни в ответах, ни в вопросах\n"
    "  --abbreviations ФАЙЛ  сокращения, которые знает читатель (прочие сокращения словаря не берутся)\n"
    "  --strict          не записывать раздел, если строка списка нарушает правило\n"
    "  --editor-rules report  правила редактора (вставки, вопросы из одного слова, корни, сокращения)\n"
    "                    только называют строку, она остаётся в разделе\n"
    "  --check           только проверить списки: назвать каждую строку с нарушенным правилом,\n"
    "                    ничего не записывать (РАЗДЕЛ.bs не нужен); правила редактора здесь как все\n";

struct Options {
    std::vector<std::filesystem::path> lists;
    std::optional<std::filesystem::path> accept;
    std::optional<std::filesystem::path> exclude;
    std::optional<std::filesystem::path> abbreviations;
    bool editorRulesReported = false;
    bool checkOnly = false;
    std::filesystem::path dictionary = kDefaultDictionary;
    bool strict = false;
    std::filesystem::path output;
};

// The options, or nothing after a usage error.
std::optional<Options> ParseOptions(const std::vector<std::string>& args) {
    Options options;
    std::vector<std::string> positional;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool takesValue = arg == "--list" || arg == "--accept" || arg == "--dic" || arg == "--exclude" ||
                                arg == "--abbreviations" || arg == "--editor-rules";
        if (takesValue && i + 1 == args.size()) return std::nullopt;
        if (arg == "--list")
            options.lists.emplace_back(args[++i]);
        else if (arg == "--accept")
            options.accept = args[++i];
        else if (arg == "--dic")
            options.dictionary = args[++i];
        else if (arg == "--exclude")
            options.exclude = args[++i];
        else if (arg == "--abbreviations")
            options.abbreviations = args[++i];
        else if (arg == "--editor-rules") {
            if (args[++i] != "report") return std::nullopt;
            options.editorRulesReported = true;
        } else if (arg == "--strict")
            options.strict = true;
        else if (arg == "--check")
            options.checkOnly = true;
        else if (arg.starts_with("--"))
            return std::nullopt;
        else
            positional.push_back(arg);
    }
    if (positional.size() != (options.checkOnly ? 0 : 1) || options.lists.empty()) return std::nullopt;
    if (!options.checkOnly) options.output = positional.front();
    return options;
}

int Import(const Options& options, std::ostream& out, std::ostream& err) {
    const SpellDictionary dictionary = SpellDictionary::Read(options.dictionary);
    const auto wordSet = [](const auto& file) { return file ? ReadWordSet(*file) : WordSet(); };
    const ListChecks checks{dictionary, wordSet(options.accept), wordSet(options.exclude),
                            wordSet(options.abbreviations), options.editorRulesReported && !options.checkOnly};
    SectionBuilder section;
    ImportReport report;
    int brokenLines = 0;
    for (const auto& list : options.lists) brokenLines += ImportWordList(list, checks, section, report, err);
    if (options.checkOnly) {
        err << "Строк списков с нарушенным правилом: " << brokenLines << '\n';
        return 0;
    }
    if (options.strict && brokenLines > 0) {
        err << "Строк списков с нарушенным правилом: " << brokenLines << "; раздел " << DisplayPath(options.output)
            << " не записан.\n";
        return 1;
    }
    const SectionFile built = section.Build();
    WriteSectionFile(options.output, built);
    out << DisplayPath(options.output) << '\n';
    PrintReport(out, built, report);
    return 0;
}

}  // namespace

int RunSectionImport(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const auto options = ParseOptions(args);
    if (!options) {
        err << kUsage;
        return 2;
    }
    try {
        return Import(*options, out, err);
    } catch (const UserError& e) {
        err << e.what() << '\n';
        return 1;
    }
}

}  // namespace verdan::import
