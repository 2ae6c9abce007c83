#include "ui/platform/FileAssociation.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <cstdlib>
#include <system_error>

#include "core/AtomicFile.h"
#include "core/Errors.h"
#include "core/TextFile.h"
#include "ui/platform/Messages.h"
#include "ui/platform/Text.h"

namespace platform {
namespace {

constexpr const char* kIconName = "verdan";
constexpr const char* kIconResource = ":/icons/verdan.svg";

struct AssociationFile {
    std::filesystem::path relative;
    std::string bytes;
};

std::string IconBytes() {
    QFile icon(kIconResource);
    if (!icon.open(QIODevice::ReadOnly)) return {};
    return icon.readAll().toStdString();
}

// Escapes of the desktop entry's string values, applied after the quoting.
std::string EscapeStringValue(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
    return out;
}

std::string CurrentBytes(const std::filesystem::path& file) {
    try {
        return verdan::ReadFileBytes(file);
    } catch (const verdan::UserError&) {
        return {};
    }
}

bool WriteOne(const std::filesystem::path& file, const std::string& bytes) {
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) return false;
    try {
        verdan::WriteFileAtomically(file, bytes);
    } catch (const verdan::UserError&) {
        return false;
    }
    return true;
}

void RefreshDatabase(const char* tool, const std::filesystem::path& folder) {
    const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool));
    if (program.isEmpty()) return;
    QProcess process;
    process.setProgram(program);
    process.setArguments({FromPath(folder)});
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.startDetached();
}

}  // namespace

std::filesystem::path UserDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && std::filesystem::path(xdg).is_absolute()) return xdg;
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local" / "share";
    return {};
}

std::string QuoteExecArgument(const std::string& argument) {
    std::string quoted = "\"";
    for (char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
        quoted += c;
        if (c == '%') quoted += '%';
    }
    return quoted + "\"";
}

std::string DesktopEntryText(const std::filesystem::path& executable) {
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Verdan\n"
           "Name[ru]=Вердан\n"
           "GenericName=Crossword Composer\n"
           "GenericName[ru]=Составление кроссвордов\n"
           "Comment=Draw crossword templates, fill them from word bases and play them\n"
           "Comment[ru]=Рисование шаблонов кроссвордов, заполнение словами из базы и игра\n"
           "Keywords=crossword;puzzle;words;\n"
           "Keywords[ru]=кроссворд;головоломка;слова;\n"
           "Exec=" +
           EscapeStringValue(QuoteExecArgument(executable.string())) +
           " %f\n"
           "Icon=" +
           std::string(kIconName) +
           "\n"
           "MimeType=" +
           kTemplateMimeType +
           ";\n"
           "Categories=Game;LogicGame;\n"
           "Terminal=false\n"
           "StartupNotify=true\n";
}

std::string MimePackageText() {
    return std::string(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
               "  <mime-type type=\"") +
           kTemplateMimeType +
           "\">\n"
           "    <comment>Шаблон кроссворда</comment>\n"
           "    <icon name=\"" +
           kIconName +
           "\"/>\n"
           "    <glob pattern=\"*.shab\"/>\n"
           "  </mime-type>\n"
           "</mime-info>\n";
}

bool WriteFileAssociation(const std::filesystem::path& dataFolder, const std::filesystem::path& executable) {
    if (dataFolder.empty()) return false;
    const AssociationFile files[] = {
        {"mime/packages/verdan.xml", MimePackageText()},
        {std::filesystem::path("icons/hicolor/scalable/apps") / (std::string(kIconName) + ".svg"), IconBytes()},
        {"applications/verdan.desktop", DesktopEntryText(executable)},
    };
    bool changed = false;
    for (const auto& file : files) {
        if (file.bytes.empty()) continue;  // a build without the icon resource
        const auto target = dataFolder / file.relative;
        changed = changed || CurrentBytes(target) != file.bytes;
        if (!WriteOne(target, file.bytes)) return false;
    }
    // The databases only need the tools when something is new.
    if (changed) {
        RefreshDatabase("update-mime-database", dataFolder / "mime");
        RefreshDatabase("update-desktop-database", dataFolder / "applications");
    }
    return true;
}

void RegisterFileAssociation(const std::filesystem::path& executable) {
    if (!WriteFileAssociation(UserDataFolder(), executable))
        ShowError(
            QStringLiteral("Не удалось зарегестрировать программу в реестре!\r"
                           "    Возможно у Вас недостаточно прав доступа."));
}

}  // namespace platform
