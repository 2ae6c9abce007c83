#pragma once
// The main window: menu, tool bar, status bar, the grid in the scroll box
// and the clue memo. Its commands are members, each file of ui/Verdan
// holding one subject (loading, fill, pictures, projects, game, drops).
#include <QActionGroup>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/Project.h"
#include "ui/Verdan/GridDisplay.h"
#include "ui/Verdan/ModeTable.h"
#include "ui/Verdan/Windows.h"
#include "ui/platform/SettingKeys.h"

class Crossword;
class Game;
class THelpForm;
class QWheelEvent;
class RecentFilesMenu;

class TForm1 : public QMainWindow, public MainActions {
    Q_OBJECT
public:
    TForm1(Crossword& crossword, Windows& windows);
    ~TForm1() override;

    // Start-up steps once the window is shown.
    void FormShow();
    // The last start-up step: the template named by the arguments is opened.
    void OpenCommandLineFile();
    // Files dropped onto the window, in drop order.
    void HandleDroppedFiles(const std::vector<std::filesystem::path>& files);
    // The close questions; true when the window may close.
    bool FormCloseQuery();

    // Commands (one file per subject).
    void LoadTemplateClick();
    void NewClick();
    void BuildClick();
    void BuildCompleteClick();
    // "Заполнить заново": the letters emptied and the template filled with
    // a new seed, in one step of the history.
    void RefillClick();
    // Why the fill commands are off, for their hints.
    QString WhyNoFill() const;
    void TimeLimitClick(int item);
    void ItemThemeClick(int section);
    void TimerForPrBarTimer();
    void SaveClick();
    void SaveAsClick();
    void SavePictures();
    void miExportPdfClick();
    void miExportSvgClick();
    void miPrintClick();
    void miExportIpuzClick();
    void miExportHtmlClick();
    void miImportIpuzClick();
    void miPropertiesClick();
    void miExportClick();
    void miImportClick();
    void miReWriteClick();
    void miLoadGameClick();
    void miTestGameClick();
    void miSaveResultClick();
    void miExitClick();
    // "Помощь" and F1: the chapter of the main window, or of the game.
    void HelpClick();
    // "Вид": the grid display's scale, one step larger or smaller, or the
    // whole grid in the window; the scale is remembered.
    void ZoomInClick();
    void ZoomOutClick();
    void FitGridClick();
    // The help window at a chapter; made and read at the first call.
    void ShowHelp(const QString& chapter);
    void FontClick();
    void AboutProgramClick();
    void TemplateBuilderClick();
    // "Создать шаблон...": the generator's dialog; its "Заполнить" opens the
    // template it saved and fills it without gaps.
    void NewTemplateClick();
    void EditBaseClick();
    void EditRecordClick();

    // ClearGrid: the grid display (with the game's input cells), the grid
    // model and the slot list.
    void ClearGrid();
    // ClearGrid, and every file and command of the crossword that was shown
    // forgotten: the window as it starts, with no template.
    void ShowNoCrossword();

    QString TemplatesFolder() const;

    Crossword& crossword;
    verdan::ProgramState& state;
    Windows& windows;
    QStringList CommandLineArguments;  // the program's arguments, without its name
    ModeTable mode;

    QToolBar* ToolBar1 = nullptr;
    QToolButton* TBNew = nullptr;
    QToolButton* TBOpen = nullptr;
    QToolButton* TBSave = nullptr;
    QToolButton* TBBuilder = nullptr;
    QAction* miNewTemplate = nullptr;
    QToolButton* TBBuild = nullptr;
    QToolButton* TBBuildComplete = nullptr;
    QActionGroup* TimeLimitGroup = nullptr;
    std::vector<QAction*> TimeLimitItems;                     // in the order of kFillTimeLimits
    int FillTimeLimitMs = platform::kDefaultFillTimeLimitMs;  // how long the complete fill may search
    RecentFilesMenu* RecentFiles = nullptr;
    QPointer<THelpForm> HelpForm;  // made at the first "Помощь"; owned by the window it was last shown over
    QAction* ZoomIn = nullptr;     // "Крупнее", Ctrl++
    QAction* ZoomOut = nullptr;    // "Мельче", Ctrl+-
    QAction* FitGrid = nullptr;    // "По размеру окна", Ctrl+0
    QAction* miUndo = nullptr;
    QAction* miRedo = nullptr;
    QActionGroup* ThemeGroup = nullptr;
    std::array<QAction*, 7> ThemeItems{};  // General … Child, in the order of kSections
    QStatusBar* StatusBar1 = nullptr;
    std::array<QLabel*, 3> StatusPanels{};
    QLabel* LayoutIndicator = nullptr;
    QProgressBar* ProgressBar = nullptr;
    QSplitter* Splitter1 = nullptr;
    QScrollArea* ScrollBox = nullptr;
    QPlainTextEdit* Question = nullptr;
    QTimer* TimerForPrBar = nullptr;
    std::unique_ptr<GridDisplay> display;
    Game* game = nullptr;  // the game on the grid display

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateActions();
    // The memo and the cell panels follow the document's clue lines and letters.
    void FollowCrossword();
    void ShowClueLines();
    void ShowClueLine(int index);
    void ShowLetter(int x, int y);
    void CreateRecordHistory();
    void StepThroughHistory(bool back);
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    void CreateClientArea();
    void ConnectCommands();
    QAction* NewAction(const char* name, const QString& caption, const QString& icon = {});
    QToolButton* AddToolButton(QAction* action, const char* name, const QString& hint);
    // The section the program starts with (the remembered one, else
    // "<Общий>"): BaseFileName, panel 0, or the message of a missing file.
    void CheckStartSection(int section);
    // The start of either fill: the section and "Def.txt" read, the fill
    // commands off. Nullopt while busy, and after the message when the section
    // file is missing; a broken file throws, before anything changed.
    struct FillInputs {
        verdan::SectionFile section;
        std::vector<std::string> defLines;
    };
    std::optional<FillInputs> BeginFill();
    // The greedy fill with a new seed, shown when it ends.
    void Fill(FillInputs inputs);
    void ShowFill(const std::vector<std::string>& clueList);
    void RestoreSettings();
    void SaveWindowSettings();
    void SaveMemoSettings();
    int RememberedSection() const;
    void RememberSection(int section);
    void RememberTimeLimit();
    // Panel 1 of the status bar: the file's name, shortened with "…" when it
    // does not fit (the whole name in the panel's hint); empty for no file.
    void ShowFileName(const std::filesystem::path& file);
    // A save or an export that worked says so in the status bar for a few
    // seconds: what was written and where.
    void ShowWritten(const QString& what, const std::filesystem::path& where);
    void AlignQuestion(Qt::Alignment alignment);
    void ApplyQuestionAlignment(Qt::Alignment alignment);
    bool ChooseSaveDir();
    void CreateViewMenu();
    void SetGridScale(int percent);
    // Ctrl+wheel over the grid zooms; true when the wheel was taken for it.
    bool GridWheel(const QWheelEvent& wheel);
    // The folder a save of the pictures failed in, where the next choice
    // starts; empty after a save that worked.
    std::filesystem::path failedSaveDir_;
    // The project of `file`, else of the open dialog.
    std::optional<verdan::LoadedProject> ChooseProject(const DiscardQuestions& questions,
                                                       const std::filesystem::path& file = {});
    void ImportProject(const std::filesystem::path& file);
    void ImportIpuz(const std::filesystem::path& file);
    // The last steps of both imports: the template's grid display and slots,
    // the letters and the clue list, `shownFile` in the status bar.
    void ShowImportedCrossword(const verdan::Grid& templateGrid, const verdan::ProjectCells& cells,
                               const std::vector<std::string>& clues, const std::filesystem::path& shownFile);
    // The save dialog of an export, offering the template's name with `suffix`.
    // Before an export of a crossword with slots that have no word: the
    // question whether to export it so; true when there are none or "Да".
    bool ConfirmExportWithoutWords() const;
    // Writes an export's file whole and says so in the status bar.
    void WriteExportFile(const std::filesystem::path& file, const std::string& bytes);
    std::optional<std::filesystem::path> ChooseExportFile(const QString& title, const QString& filter,
                                                          const QString& suffix);
    // A file of "Последние файлы": a project or an ipuz file is imported, a template opened.
    void OpenRecentFile(const QString& file);
    bool WriteProject();
    void AbandonGameLoad();
};
