// The template named on the command line, opened at start.
#include "core/Paths.h"
#include "ui/Verdan/TForm1.h"
#include "ui/platform/CommandGuard.h"

void TForm1::OpenCommandLineFile() {
    std::vector<std::string> arguments;
    for (const QString& argument : CommandLineArguments) arguments.push_back(argument.toStdString());
    const std::filesystem::path named = verdan::JoinCommandLineArguments(arguments);
    if (named.empty()) return;
    // A relative name would go into projects as it stands, valid only here.
    state.CommandLineFile = verdan::FullPath(named);
    platform::RunGuarded([this] { LoadTemplateClick(); });
    state.CommandLineFile.clear();
}
