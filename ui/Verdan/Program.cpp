/*
 * Creates the windows around one shared state and crossword, joins the grid's number buttons to
 * the record editor, and deletes the windows in an order that leaves the main one until last.
 * Construction prepares resources, fonts and the program folder before the first window is made;
 * Start then shows the main window.
 */
#include "ui/Verdan/Program.h"

#include <QCoreApplication>
#include <QTimer>

#include "ui/AboutProgram/TAbout.h"
#include "ui/Build/TBuilder.h"
#include "ui/EditBaseWord/TFormEditBase.h"
#include "ui/Editing/TEditForm.h"
#include "ui/FileListUnit/TFileList_FORM.h"
#include "ui/Napravlenie/TNaprav.h"
#include "ui/Verdan/TForm1.h"
#include "ui/platform/CommandGuard.h"
#include "ui/platform/FileAssociation.h"
#include "ui/platform/Fonts.h"
#include "ui/platform/Text.h"

QWidget* MainWindow(const Windows& windows) { return windows.Form1; }

// The resources live in a static library, so they are registered by hand.
static void InitResources() { Q_INIT_RESOURCE(verdan); }

Program::Program(const QString& appDir, const QStringList& arguments) {
    InitResources();
    platform::RegisterFontSubstitutes();
    // The folder is kept with one closing slash: "C:/app" becomes "C:/app/", while "C:/app/" stays
    // as it is.
    state_.AppDir = platform::ToPath(appDir.endsWith('/') ? appDir : appDir + '/');
    windows_.Form1 = new TForm1(crossword_, windows_);
    windows_.Form1->CommandLineArguments = arguments;
    windows_.EditForm = new TEditForm(crossword_, windows_);
    // Set only now because the handler copies the EditForm pointer, which must already exist.
    windows_.Form1->display->onNumberButtonClick = [edit = windows_.EditForm](QToolButton* button) {
        platform::RunGuarded([edit, button] { edit->NumberButtonClick(button); });
    };
    windows_.Naprav = new TNaprav(state_, windows_);
    windows_.Builder = new TBuilder(state_, windows_);
    windows_.About = new TAbout(windows_.Form1);
    windows_.FormEditBase = new TFormEditBase(state_, windows_);
    windows_.FileList_FORM = new TFileList_FORM(windows_.Form1);
}

Program::~Program() {
    delete windows_.FileList_FORM;
    delete windows_.FormEditBase;
    delete windows_.Builder;
    delete windows_.Naprav;
    delete windows_.EditForm;
    delete windows_.Form1;  // owns About
}

void Program::RegisterFileAssociation() {
    platform::RegisterFileAssociation(platform::ToPath(QCoreApplication::applicationFilePath()));
}

void Program::Start() {
    RegisterFileAssociation();
    windows_.Form1->show();
    // A zero timer runs FormShow from the event loop, after Start has returned; with Form1 as its
    // context, the call is dropped if that window is destroyed first.
    QTimer::singleShot(0, windows_.Form1, [this] { windows_.Form1->FormShow(); });
}
