// The template named on the command line, opened at start.
#include "core/Paths.h"
#include "ui/Verdan/TForm1.h"
#include "ui/platform/CommandGuard.h"

void TForm1::OpenCommandLineFile() {
    std::vector<std::string> arguments;
    for (const QString& argument : CommandLineArguments) arguments.push_back(argument.toStdString());
    state.CommandLineFile = verdan::JoinCommandLineArguments(arguments);
    if (state.CommandLineFile.empty()) return;
    platform::RunGuarded([this] { LoadTemplateClick(); });
    state.CommandLineFile.clear();
}
