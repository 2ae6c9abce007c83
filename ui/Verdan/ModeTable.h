#pragma once
// The one place that turns the main window's commands on and off: one
// method per event that changes the mode. The three commands that save
// work ("Сохранить", "Сохранить результат", "Перезаписать") are on exactly
// while the crossword document holds that work unsaved: the events set the
// document's states and the commands follow them. A command paired with a
// tool button shares its QAction, so both always change together.
#include <QString>

class Crossword;
class QAction;

struct MainActions {
    QAction* New = nullptr;
    QAction* Open = nullptr;
    QAction* Save = nullptr;
    QAction* SaveAs = nullptr;
    QAction* miExportPdf = nullptr;
    QAction* miExportSvg = nullptr;
    QAction* miPrint = nullptr;
    QAction* miExportIpuz = nullptr;
    QAction* miExportHtml = nullptr;
    QAction* miImportIpuz = nullptr;
    QAction* miProperties = nullptr;
    QAction* miExport = nullptr;
    QAction* miImport = nullptr;
    QAction* miReWrite = nullptr;
    QAction* miExit = nullptr;
    QAction* EditRecord = nullptr;
    QAction* EditBase = nullptr;
    QAction* LeftJustify = nullptr;
    QAction* CenterJustify = nullptr;
    QAction* RightJustify = nullptr;
    QAction* Font = nullptr;
    QAction* Build = nullptr;
    QAction* BuildComplete = nullptr;  // on and off with Build, always
    QAction* Refill = nullptr;         // on while a template is on screen that is not played
    QAction* TemplateBuilder = nullptr;
    QAction* miLoadGame = nullptr;
    QAction* miTestGame = nullptr;
    QAction* miSaveResult = nullptr;
    QAction* Help = nullptr;
    QAction* AboutProgram = nullptr;
};

class ModeTable {
public:
    // The actions are read when an event comes, so they may be made after the table.
    ModeTable(const MainActions& actions, Crossword& crossword) : a_(actions), crossword_(crossword) {}

    void Start();
    void TemplateLoaded();
    void FillStarted();
    // The section file or Def.txt was refused before anything changed: the
    // fill commands are on again, so the fill can be retried once it is mended.
    void FillEnded(bool projectImported);
    void GridCleared(bool projectImported);
    void PicturesSaved();
    void ProjectRewritten();
    void ProjectImported();
    void GameLoaded();
    void FileDropped();

    // The saving commands set from the document's unsaved states.
    void ShowUnsaved();

private:
    // "Сохранить как ..." with the commands that write the crossword in
    // other forms, which are on exactly when it is.
    void SetSaveAs(bool on);

    const MainActions& a_;
    Crossword& crossword_;
};

// "Очистить" and "Заполнить заново" ask it while the pictures are not saved.
inline const QString kClearQuestion = QStringLiteral("Все поля будут очищены. Подтверждаете?");

// The questions asked before the crossword on screen is replaced, each only
// while its work is unsaved, in this order: the pictures, the game's moves,
// the imported project. False when one is answered No.
struct DiscardQuestions {
    QString pictures;
    QString game;
    QString project;
};
bool ConfirmDiscard(const Crossword& crossword, const DiscardQuestions& questions);
