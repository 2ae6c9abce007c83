#pragma once
// Runs the built verdan-batch (VERDAN_BATCH_EXE) as another program would:
// without a display and without a chosen Qt platform.
#include <QProcess>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <string>

namespace verdan::test {

struct ToolRun {
    int exitCode = -1;
    std::string out;  // standard output, UTF-8
    std::string err;  // standard error, UTF-8
};

// `prepare` sets up the process before it starts (a resource limit, where its
// output goes); `program` is another copy of the tool, beside other data.
inline ToolRun RunBatchTool(const QStringList& arguments, const std::filesystem::path& workingDir = {},
                            const std::function<void(QProcess&)>& prepare = {},
                            const std::filesystem::path& program = VERDAN_BATCH_EXE) {
    QProcess process;
    if (prepare) prepare(process);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
    process.setProcessEnvironment(environment);
    if (!workingDir.empty()) process.setWorkingDirectory(QString::fromStdString(workingDir.string()));
    process.start(QString::fromStdString(program.string()), arguments);
    ToolRun run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) return run;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
}

inline QString Arg(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

}  // namespace verdan::test
