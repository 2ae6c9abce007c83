#pragma once
// Owns the program-wide state, the crossword document and the seven windows.
#include <QStringList>
#include <memory>

#include "core/ProgramState.h"
#include "ui/Verdan/Crossword.h"
#include "ui/Verdan/Windows.h"

class Program {
public:
    // `appDir` is the folder of the executable; `arguments` the command line
    // without the program name.
    Program(const QString& appDir, const QStringList& arguments);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // The association of template files with this executable, written at
    // every start of the program.
    static void RegisterFileAssociation();
    // The association first, as the start of the program writes it; then the
    // main window is shown and its start-up steps run once it is on screen.
    void Start();

    verdan::ProgramState& state() { return state_; }
    Crossword& crossword() { return crossword_; }
    Windows& windows() { return windows_; }
    TForm1& form1() { return *windows_.Form1; }

private:
    verdan::ProgramState state_;
    Crossword crossword_{state_};
    Windows windows_;
};
