#include "ui/Verdan/TForm1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QTextBlock>
#include <QTextCursor>

#include "core/WordBase.h"
#include "ui/AboutProgram/TAbout.h"
#include "ui/Build/TBuilder.h"
#include "ui/EditBaseWord/TFormEditBase.h"
#include "ui/Help/ContextHelp.h"
#include "ui/Help/THelpForm.h"
#include "ui/NewTemplate/TNewTemplate.h"
#include "ui/Verdan/Crossword.h"
#include "ui/Verdan/FillTimeLimits.h"
#include "ui/Verdan/Game.h"
#include "ui/Verdan/RecentFiles.h"
#include "ui/platform/Colours.h"
#include "ui/platform/CommandGuard.h"
#include "ui/platform/Dialogs.h"
#include "ui/platform/DisabledReason.h"
#include "ui/platform/Fonts.h"
#include "ui/platform/Icons.h"
#include "ui/platform/Messages.h"
#include "ui/platform/Mnemonics.h"
#include "ui/platform/RussianLayout.h"
#include "ui/platform/Text.h"

using platform::kNavy;
using platform::kSkyBlue;
using platform::Paint;

TForm1::TForm1(Crossword& crossword, Windows& windows)
    : crossword(crossword), state(crossword.state()), windows(windows), mode(*this, crossword) {
    setAcceptDrops(true);
    setObjectName("Form1");
    setWindowTitle(QStringLiteral("Вердан"));
    setWindowIcon(QIcon(platform::SvgPixmap("verdan", {64, 64})));
    setFont(platform::PixelFont(platform::kSansSerif, 11));
    Paint(this, QPalette::Window, kSkyBlue);
    resize(780, 485);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateClientArea();
    CreateStatusBar();
    ConnectCommands();
    new ContextHelp(this, [this](const QString& chapter) { platform::RunGuarded([&] { ShowHelp(chapter); }); });
    FollowCrossword();
    mode.Start();
    RestoreSettings();

    state.GameFile.clear();
    state.DeferReveal = false;
    state.ProjectFile.clear();
    state.CommandLineFile.clear();
}

TForm1::~TForm1() = default;

QAction* TForm1::NewAction(const char* name, const QString& caption, const QString& icon) {
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    if (!icon.isEmpty()) action->setIcon(platform::ToolIcon(icon));
    return action;
}

void TForm1::CreateActions() {
    New = NewAction("New", "О&чистить", "clear");
    New->setShortcut(QKeySequence("Ctrl+N"));
    Open = NewAction("Open", "&Открыть", "open");
    Open->setShortcut(QKeySequence("Ctrl+O"));
    Save = NewAction("Save", "&Сохранить", "save");
    Save->setShortcut(QKeySequence("Ctrl+S"));
    SaveAs = NewAction("SaveAs", "Сохранить &как ...");
    SaveAs->setShortcut(QKeySequence("Ctrl+Shift+S"));
    miExportPdf = NewAction("miExportPdf", "&Экспорт в PDF...");
    miExportSvg = NewAction("miExportSvg", "Экспор&т в SVG...");
    miPrint = NewAction("miPrint", "П&ечать...");
    miPrint->setShortcut(QKeySequence("Ctrl+P"));
    miExportIpuz = NewAction("miExportIpuz", "Экспорт в &ipuz...");
    miExportHtml = NewAction("miExportHtml", "Экспорт в &HTML...");
    miImportIpuz = NewAction("miImportIpuz", "&Импорт из ipuz...");
    miProperties = NewAction("miProperties", "Сво&йства кроссворда...");
    miExport = NewAction("miExport", "<-- &Экспорт -->");
    miImport = NewAction("miImport", "--> &Импорт <--");
    miReWrite = NewAction("miReWrite", "&Перезаписать");
    miExit = NewAction("miExit", "&Выход");
    miExit->setShortcut(QKeySequence("Alt+F4"));
    QFont bold = miExit->font();
    bold.setBold(true);
    miExit->setFont(bold);
    EditRecord = NewAction("EditRecord", "Редактор &записей");
    EditBase = NewAction("EditBase", "Редактор &разделов");
    LeftJustify = NewAction("LeftJustify", "По &левому краю", "align_left");
    CenterJustify = NewAction("CenterJustify", "По &центру", "align_center");
    RightJustify = NewAction("RightJustify", "По &правому краю", "align_right");
    Font = NewAction("Font", "&Шрифт");
    Build = NewAction("Build", "&Заполнить шаблон", "fill");
    BuildComplete = NewAction("BuildComplete", "Заполнить &без пропусков", "fill_complete");
    Refill = NewAction("Refill", "Заполнить за&ново", "fill");
    Refill->setShortcut(QKeySequence(QStringLiteral("Ctrl+R")));
    TemplateBuilder = NewAction("TemplateBuilder", "&Редактор шаблонов", "builder");
    miNewTemplate = NewAction("miNewTemplate", "&Создать шаблон...");
    miLoadGame = NewAction("miLoadGame", "&Загрузить");
    miTestGame = NewAction("miTestGame", "&Тестирование");
    miSaveResult = NewAction("miSaveResult", "&Сохранить результат");
    Help = NewAction("Help", "&Помощь", "help");
    Help->setShortcut(QKeySequence::HelpContents);
    AboutProgram = NewAction("AboutProgram", "&О программе", "about");

    CreateRecordHistory();

    ThemeGroup = new QActionGroup(this);
    ThemeGroup->setExclusive(true);
    for (size_t i = 0; i < verdan::kSections.size(); ++i) {
        const auto& section = verdan::kSections[i];
        QAction* item = NewAction(section.name, QString::fromUtf8(section.caption));
        item->setCheckable(true);
        ThemeGroup->addAction(item);
        ThemeItems[i] = item;
    }
    platform::MarkFreeMnemonics({ThemeItems.begin(), ThemeItems.end()});
    TimeLimitGroup = new QActionGroup(this);
    TimeLimitGroup->setExclusive(true);
    for (const FillTimeLimit& limit : kFillTimeLimits) {
        QAction* item = NewAction(limit.name, QString::fromUtf8(limit.caption));
        item->setCheckable(true);
        TimeLimitGroup->addAction(item);
        TimeLimitItems.push_back(item);
    }
    TimeLimitItems[kDefaultFillTimeLimit]->setChecked(true);
}

void TForm1::CreateMenus() {
    QMenu* file = menuBar()->addMenu("&Файл");
    file->setObjectName("N1");
    file->addActions(
        {New, Open, Save, SaveAs, miExportPdf, miExportSvg, miPrint, miExportIpuz, miExportHtml, miImportIpuz});
    file->addSeparator();
    file->addAction(miProperties);
    file->addSeparator();
    QMenu* project = file->addMenu("&Проэкт");
    project->setObjectName("miProject");
    project->addActions({miExport, miImport});
    project->addSeparator();
    project->addAction(miReWrite);
    file->addSeparator();
    RecentFiles = new RecentFilesMenu(file);
    RecentFiles->onChosen = [this](const QString& chosen) { OpenRecentFile(chosen); };
    file->addMenu(RecentFiles);
    file->addSeparator();
    file->addAction(miExit);

    QMenu* edit = menuBar()->addMenu("&Правка");
    edit->setObjectName("N5");
    edit->addActions({miUndo, miRedo});
    edit->addSeparator();
    edit->addActions({EditRecord, EditBase});

    CreateViewMenu();

    QMenu* format = menuBar()->addMenu("Фор&мат");
    format->setObjectName("N6");
    QMenu* alignment = format->addMenu("&Выравнивание");
    alignment->setObjectName("Alignment");
    alignment->addActions({LeftJustify, CenterJustify, RightJustify});
    format->addAction(Font);
    QMenu* fillParam = format->addMenu("&Параметры заполнения");
    fillParam->setObjectName("FillParam");
    QMenu* theme = fillParam->addMenu("&Раздел");
    theme->setObjectName("Theme");
    for (QAction* item : ThemeItems) theme->addAction(item);
    QMenu* timeLimit = fillParam->addMenu("&Время поиска");
    timeLimit->setObjectName("TimeLimit");
    timeLimit->addActions(QList<QAction*>(TimeLimitItems.begin(), TimeLimitItems.end()));

    QMenu* builder = menuBar()->addMenu("Пос&троитель");
    builder->setObjectName("N");
    builder->addActions({Build, BuildComplete, Refill, TemplateBuilder, miNewTemplate});
    builder->setToolTipsVisible(true);  // the fill commands say why they are off

    QMenu* game = menuBar()->addMenu("&Игра");
    game->setObjectName("N10");
    game->addActions({miLoadGame, miTestGame, miSaveResult});

    QMenu* help = menuBar()->addMenu("&Справка");
    help->setObjectName("Help_Main");
    help->addActions({Help, AboutProgram});

    // F10 opens the first menu, as on other desktops.
    auto* menuKey = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(menuKey, &QShortcut::activated, this,
            [this] { menuBar()->setActiveAction(menuBar()->actions().constFirst()); });
}

QToolButton* TForm1::AddToolButton(QAction* action, const char* name, const QString& hint) {
    auto* button = new QToolButton(ToolBar1);
    button->setObjectName(name);
    action->setToolTip(hint);  // the button takes its hint from its action
    button->setDefaultAction(action);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonIconOnly);
    button->setFocusPolicy(Qt::NoFocus);  // as on any tool bar: Tab goes between the grid and the clue list
    ToolBar1->addWidget(button);
    return button;
}

void TForm1::CreateToolBar() {
    ToolBar1 = addToolBar("ToolBar1");
    ToolBar1->setObjectName("ToolBar1");
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setIconSize({16, 16});
    ToolBar1->setFixedHeight(26);
    TBNew = AddToolButton(New, "TBNew", "Очистить текущую форму шаблона");
    TBOpen = AddToolButton(Open, "TBOpen", "Открыть шаблон");
    TBSave = AddToolButton(Save, "TBSave", "Сохранить в виде битовых изображений");
    ToolBar1->addSeparator();
    TBBuilder = AddToolButton(TemplateBuilder, "TBBuilder", "Редактор шаблонов");
    ToolBar1->addSeparator();
    TBBuild = AddToolButton(Build, "TBBuild", "Заполнить поля текущего шаблона");
    TBBuildComplete =
        AddToolButton(BuildComplete, "TBBuildComplete", "Заполнить все поля шаблона, подбирая слова с возвратами");
    Refill->setToolTip(QStringLiteral("Очистить поля и заполнить шаблон другими словами"));
}

void TForm1::CreateClientArea() {
    Splitter1 = new QSplitter(Qt::Horizontal, this);
    Splitter1->setObjectName("Splitter1");
    Splitter1->setHandleWidth(5);
    Splitter1->setOpaqueResize(false);
    Splitter1->setChildrenCollapsible(false);

    ScrollBox = new QScrollArea(Splitter1);
    ScrollBox->setObjectName("ScrollBox");
    ScrollBox->setMinimumWidth(100);
    ScrollBox->setFont(platform::PixelFont(platform::kTimes, 13, true));
    Paint(ScrollBox, QPalette::Window, kSkyBlue);
    Paint(ScrollBox->viewport(), QPalette::Window, kSkyBlue);
    display = std::make_unique<GridDisplay>(state, ScrollBox);
    Paint(display->canvas(), QPalette::Window, kSkyBlue);
    ScrollBox->viewport()->installEventFilter(this);  // Ctrl+wheel zooms

    Question = new QPlainTextEdit(Splitter1);
    Question->setObjectName("Question");
    Question->setMinimumWidth(100);
    Question->setReadOnly(true);
    Question->setLineWrapMode(QPlainTextEdit::NoWrap);
    Question->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Question->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Question->setFont(platform::PixelFont(platform::kTimes, 16, true, true));
    QPalette memo = Question->palette();
    memo.setColor(QPalette::Text, kNavy);
    Question->setPalette(memo);

    Splitter1->addWidget(ScrollBox);
    Splitter1->addWidget(Question);
    Splitter1->setSizes({600, 175});
    Splitter1->setStretchFactor(1, 1);
    setCentralWidget(Splitter1);

    TimerForPrBar = new QTimer(this);
    TimerForPrBar->setObjectName("TimerForPrBar");
    TimerForPrBar->setInterval(100);
    game = new Game(crossword, *display, windows, this);
}

void TForm1::CreateStatusBar() {
    StatusBar1 = statusBar();
    StatusBar1->setObjectName("StatusBar1");
    StatusBar1->setFixedHeight(19);
    StatusBar1->setSizeGripEnabled(false);
    const int widths[3] = {130, 120, 3};
    for (int i = 0; i < 3; ++i) {
        auto* panel = new QLabel(StatusBar1);
        panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        panel->setFixedWidth(widths[i]);
        panel->setAlignment(Qt::AlignCenter);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        StatusBar1->addWidget(panel);
        StatusPanels[i] = panel;
    }
    ProgressBar = new QProgressBar(StatusBar1);
    ProgressBar->setObjectName("ProgressBar");
    ProgressBar->setRange(0, 100);
    ProgressBar->setValue(0);
    ProgressBar->setTextVisible(false);
    StatusBar1->addWidget(ProgressBar, 1);

    LayoutIndicator = new QLabel(StatusBar1);
    LayoutIndicator->setObjectName("LayoutIndicator");
    LayoutIndicator->setFixedWidth(34);
    LayoutIndicator->setAlignment(Qt::AlignCenter);
    LayoutIndicator->installEventFilter(this);
    StatusBar1->addPermanentWidget(LayoutIndicator);
    auto showLayout = [this](bool on) {
        LayoutIndicator->setText(on ? "РУС" : "ЛАТ");
        LayoutIndicator->setToolTip(on ? "Ввод в русской раскладке (щелчок — латинская)"
                                       : "Ввод в раскладке системы (щелчок — русская)");
    };
    showLayout(platform::RussianLayout::Instance().IsOn());
    connect(&platform::RussianLayout::Instance(), &platform::RussianLayout::Changed, this, showLayout);
}

void TForm1::ConnectCommands() {
    using platform::OnTriggered;
    OnTriggered(New, this, [this] { NewClick(); });
    OnTriggered(Open, this, [this] { LoadTemplateClick(); });
    OnTriggered(Save, this, [this] { SaveClick(); });
    OnTriggered(SaveAs, this, [this] { SaveAsClick(); });
    OnTriggered(miExportPdf, this, [this] { miExportPdfClick(); });
    OnTriggered(miExportSvg, this, [this] { miExportSvgClick(); });
    OnTriggered(miPrint, this, [this] { miPrintClick(); });
    OnTriggered(miExportIpuz, this, [this] { miExportIpuzClick(); });
    OnTriggered(miExportHtml, this, [this] { miExportHtmlClick(); });
    OnTriggered(miImportIpuz, this, [this] { miImportIpuzClick(); });
    OnTriggered(miProperties, this, [this] { miPropertiesClick(); });
    OnTriggered(miExport, this, [this] { miExportClick(); });
    OnTriggered(miImport, this, [this] { miImportClick(); });
    OnTriggered(miReWrite, this, [this] { miReWriteClick(); });
    OnTriggered(miExit, this, [this] { miExitClick(); });
    OnTriggered(EditRecord, this, [this] { EditRecordClick(); });
    OnTriggered(EditBase, this, [this] { EditBaseClick(); });
    OnTriggered(LeftJustify, this, [this] { AlignQuestion(Qt::AlignLeft); });
    OnTriggered(CenterJustify, this, [this] { AlignQuestion(Qt::AlignHCenter); });
    OnTriggered(RightJustify, this, [this] { AlignQuestion(Qt::AlignRight); });
    OnTriggered(Font, this, [this] { FontClick(); });
    OnTriggered(Build, this, [this] { BuildClick(); });
    OnTriggered(BuildComplete, this, [this] { BuildCompleteClick(); });
    OnTriggered(Refill, this, [this] { RefillClick(); });
    for (QAction* fill : {Build, BuildComplete, Refill})
        platform::ExplainWhenDisabled(fill, fill->toolTip(), [this] { return WhyNoFill(); });
    for (int i = 0; i < int(TimeLimitItems.size()); ++i)
        OnTriggered(TimeLimitItems[i], this, [this, i] { TimeLimitClick(i); });
    OnTriggered(TemplateBuilder, this, [this] { TemplateBuilderClick(); });
    OnTriggered(miNewTemplate, this, [this] { NewTemplateClick(); });
    OnTriggered(miLoadGame, this, [this] { miLoadGameClick(); });
    OnTriggered(miTestGame, this, [this] { miTestGameClick(); });
    OnTriggered(miSaveResult, this, [this] { miSaveResultClick(); });
    OnTriggered(Help, this, [this] { HelpClick(); });
    OnTriggered(AboutProgram, this, [this] { AboutProgramClick(); });
    for (int i = 0; i < int(ThemeItems.size()); ++i) OnTriggered(ThemeItems[i], this, [this, i] { ItemThemeClick(i); });
    connect(TimerForPrBar, &QTimer::timeout, this, [this] { platform::RunGuarded([this] { TimerForPrBarTimer(); }); });
}

QString TForm1::TemplatesFolder() const { return platform::FromPath(state.DataFile("Templates")); }

void TForm1::FollowCrossword() {
    connect(&crossword, &Crossword::ClueLinesReplaced, this, [this] { ShowClueLines(); });
    connect(&crossword, &Crossword::ClueLineChanged, this, [this](int index) { ShowClueLine(index); });
    connect(&crossword, &Crossword::LetterChanged, this, [this](int x, int y) { ShowLetter(x, y); });
    connect(&crossword, &Crossword::UnsavedChanged, this, [this] { mode.ShowUnsaved(); });
}

void TForm1::ShowClueLines() {
    QStringList text;
    for (const auto& line : crossword.ClueLines()) text << platform::FromCp(line);
    Question->setPlainText(text.join('\n'));
}

// One line replaced in place, so the memo keeps its scroll position.
void TForm1::ShowClueLine(int index) {
    QTextCursor cursor(Question->document()->findBlockByNumber(index));
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(platform::FromCp(crossword.ClueLines()[index]));
}

void TForm1::ShowLetter(int x, int y) {
    QLabel* panel = display->CellPanels[x][y];
    if (!panel) return;
    const char letter = state.grid.GridChars[x][y];
    panel->setText(letter == verdan::kEmptyCell ? QString() : platform::FromCp(std::string(1, letter)));
}

void TForm1::CheckStartSection(int section) {
    state.BaseFileName = verdan::SectionFilePath(state.AppDir, verdan::kSections[section].name);
    if (const auto problem = verdan::SectionFileProblem(state.BaseFileName)) {
        platform::ShowError(platform::FromUtf8(*problem));
        return;
    }
    StatusPanels[0]->setText(QString::fromUtf8(verdan::kSections[section].caption));
}

void TForm1::FormShow() {
    platform::RussianLayout::Activate();
    state.grid.GridWidth = 1;
    state.grid.GridHeight = 1;
    ProgressBar->setValue(0);
    const int section = RememberedSection();
    ThemeItems[section]->setChecked(true);
    platform::RunGuarded([this] { crossword.LoadDefaultClueLines(); });
    CheckStartSection(section);
    OpenCommandLineFile();
}

bool TForm1::FormCloseQuery() {
    static const DiscardQuestions kCloseQuestions = {
        "Шаблон не был сохранен в битовые образы.\r Подтверждаете закрытие формы?",
        "Текущая игра не была сохранена!\rПодтверждаете закрытие формы?",
        "Импортированный файл не был сохранен!\r      Подтверждаете закрытие формы?"};
    return ConfirmDiscard(crossword, kCloseQuestions);
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (FormCloseQuery()) {
        SaveWindowSettings();
        event->accept();
        QCoreApplication::exit(0);
    } else {
        event->ignore();
    }
}

void TForm1::ShowFileName(const std::filesystem::path& file) {
    QLabel* panel = StatusPanels[1];
    const QString name = QFileInfo(platform::FromPath(file)).fileName();
    panel->setText(panel->fontMetrics().elidedText(name, Qt::ElideRight, panel->width() - 6));
    panel->setToolTip(name);
}

void TForm1::ShowWritten(const QString& what, const std::filesystem::path& where) {
    constexpr int kShownMs = 6000;
    StatusBar1->showMessage(what + ' ' + platform::FromPath(where), kShownMs);
}

// A click on the layout indicator switches the program's Russian layout;
// the wheel over the grid may zoom.
bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == LayoutIndicator && event->type() == QEvent::MouseButtonPress) {
        auto& layout = platform::RussianLayout::Instance();
        layout.SetOn(!layout.IsOn());
        return true;
    }
    if (watched == ScrollBox->viewport() && event->type() == QEvent::Wheel)
        return GridWheel(*static_cast<QWheelEvent*>(event));
    return QMainWindow::eventFilter(watched, event);
}

// The same way out as the close box, with its questions.
void TForm1::miExitClick() { close(); }

void TForm1::HelpClick() { ShowHelp(crossword.InGame() ? QStringLiteral("game") : QStringLiteral("main")); }

// The help window of our own: a desktop opens Help.rtf in a text editor
// showing its markup, or not at all.
void TForm1::ShowHelp(const QString& chapter) {
    if (!HelpForm) {
        auto form = std::make_unique<THelpForm>(this);
        form->Load(state.DataFile("Help.html"));
        HelpForm = form.release();
    }
    HelpForm->ShowChapter(chapter);
}

// Only the alignment changes: the memo keeps one line per clue line.
void TForm1::ApplyQuestionAlignment(Qt::Alignment alignment) {
    QTextOption option = Question->document()->defaultTextOption();
    option.setAlignment(alignment);
    Question->document()->setDefaultTextOption(option);
}

void TForm1::AlignQuestion(Qt::Alignment alignment) {
    ApplyQuestionAlignment(alignment);
    SaveMemoSettings();
}

void TForm1::FontClick() {
    const auto font = platform::GetFont(this, Question->font());
    if (!font) return;
    Question->setFont(*font);
    SaveMemoSettings();
}

void TForm1::AboutProgramClick() { windows.About->exec(); }
void TForm1::TemplateBuilderClick() { windows.Builder->exec(); }

void TForm1::NewTemplateClick() {
    TNewTemplate dialog(state, windows);
    dialog.onFill = [this](const std::filesystem::path& file) {
        OpenRecentFile(platform::FromPath(file));
        if (state.TemplateFile == file) BuildCompleteClick();
    };
    dialog.exec();
}
void TForm1::EditBaseClick() { windows.FormEditBase->exec(); }
