#pragma once
// The one place that turns the main window's commands on and off: one
// method per event that changes the mode. A command paired with a tool
// button shares its QAction, so both always change together.
#include <QString>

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
    QAction* miImportIpuz = nullptr;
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
    QAction* TemplateBuilder = nullptr;
    QAction* miLoadGame = nullptr;
    QAction* miTestGame = nullptr;
    QAction* miSaveResult = nullptr;
    QAction* Help = nullptr;
    QAction* AboutProgram = nullptr;
};

class ModeTable {
public:
    explicit ModeTable(const MainActions& actions) : a_(actions) {}

    void Start();
    void TemplateLoaded();
    void FillStarted();
    // The section file or Def.txt was refused before anything changed: the
    // fill commands are on again, so the fill can be retried once it is mended.
    void FillEnded(bool projectImported);
    void GridCleared(bool projectImported);
    void PicturesSaved();
    void RecordChanged(bool projectImported);
    void ProjectRewritten();
    void ProjectImported();
    void GameLoaded();
    void GameTyped();
    void ResultSaved();
    void FileDropped();

    // The states that record unsaved work.
    bool PicturesUnsaved() const;  // "Сохранить" enabled
    bool GameUnsaved() const;      // "Сохранить результат" enabled
    bool ProjectUnsaved() const;   // "Перезаписать" enabled

private:
    // "Сохранить как ..." with the commands that write the crossword in
    // other forms, which are on exactly when it is.
    void SetSaveAs(bool on);

    MainActions a_;
};

// The questions asked before the crossword on screen is replaced, each only
// while its work is unsaved, in this order: the pictures, the game's moves,
// the imported project. False when one is answered No.
struct DiscardQuestions {
    QString pictures;
    QString game;
    QString project;
};
bool ConfirmDiscard(const ModeTable& mode, const DiscardQuestions& questions);
