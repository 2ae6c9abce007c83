/*
 * Lets the player type a solution into the grid: puts line edits on the letter cells, steers the
 * cursor along the words, colours the letters against the solution and saves them. A key reaches
 * GameCellEdit first, then GameCellKeyDown or GameCellKeyPress; for a letter, ChooseAdvance picks
 * the next cell or has the direction dialog asked. A cell knows its place by its object name,
 * which the handlers parse back into x and y. The typing direction is kept in the shared program
 * state. The display's panels must exist before CreateGameCells, since each input cell is a child
 * of its panel.
 */
#include "ui/Verdan/Game.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QValidator>
#include <utility>

#include "core/Game.h"
#include "ui/Napravlenie/TNaprav.h"
#include "ui/Verdan/Crossword.h"
#include "ui/Verdan/GridDisplay.h"
#include "ui/Verdan/TForm1.h"
#include "ui/Verdan/Windows.h"
#include "ui/platform/CommandGuard.h"
#include "ui/platform/Pump.h"
#include "ui/platform/RussianLayout.h"
#include "ui/platform/Text.h"

namespace {

QString OneChar(char cp1251) { return platform::FromCp(std::string(1, cp1251)); }

// An input cell holds one capital letter or nothing, also after a paste or
// a drop, so a saved result always has three characters a cell.
class OneLetterValidator : public QValidator {
public:
    using QValidator::QValidator;
    // The text is rewritten in place with the letter ClassifyGameKey gives, so a pasted letter is
    // stored in the same form as a typed one. Empty input is accepted first, before the first
    // character is looked at; two letters at once are refused.
    State validate(QString& input, int& pos) const override {
        if (input.isEmpty()) return Acceptable;
        const verdan::GameKey key = verdan::ClassifyGameKey(platform::ToCp(input)[0]);
        if (input.size() != 1 || key.kind != verdan::GameKeyKind::Letter) return Invalid;
        input = OneChar(key.letter);
        pos = 1;
        return Acceptable;
    }
};

// Character keys go to GameCellKeyPress, the arrows to GameCellKeyDown;
// editing keys (Delete, Ctrl+V, …) keep their usual meaning.
class GameCellEdit : public QLineEdit {
public:
    GameCellEdit(Game& game, QWidget* panel) : QLineEdit(panel), game_(game) {}

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (game_.GameCellKeyDown(this, event->key())) return;
        const bool command = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        if (command || event->text().isEmpty()) {
            QLineEdit::keyPressEvent(event);
            return;
        }
        const char key = platform::ToCp(event->text().left(1))[0];
        platform::RunGuarded([this, key] { game_.GameCellKeyPress(this, key); });
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // The line edit finishes its own handling of the click first, so that it cannot disturb
        // the selection GameCellClick makes.
        QLineEdit::mouseReleaseEvent(event);
        game_.GameCellClick(this);
    }

private:
    Game& game_;
};

QColor ColourOf(verdan::TestColour colour) {
    switch (colour) {
        case verdan::TestColour::Red: return Qt::red;
        case verdan::TestColour::Yellow: return Qt::yellow;
        case verdan::TestColour::Green: return Qt::green;
    }
    return Qt::white;
}

// A null cell means there is nowhere to go, and the cursor stays. The selection lets a paste
// replace the old letter; added to it, the paste would make two characters, which the validator
// refuses.
void MoveTo(QLineEdit* cell) {
    if (!cell) return;
    cell->setFocus();
    cell->selectAll();
}

// The keys typed while the direction dialog is open belong to the game: a
// player typing a word fast goes on typing while the question shows. The
// dialog keeps its own keys (Tab, the arrows, Space, Enter, Esc).
class KeysTypedMeanwhile : public QObject {
public:
    // The filter sits on the application because the keys go to whichever widget inside the dialog
    // has the focus; eventFilter picks out those of this dialog's window.
    explicit KeysTypedMeanwhile(const QWidget* dialog) : dialog_(dialog) { qApp->installEventFilter(this); }
    ~KeysTypedMeanwhile() override { qApp->removeEventFilter(this); }
    const QString& Keys() const { return keys_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType() ||
            static_cast<QWidget*>(watched)->window() != dialog_)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Takes single printable characters, with Shift or the keypad at most. Space and anything
        // with Ctrl or Alt go on to the dialog; a key taken here never reaches it.
        if (text.size() != 1 || !text[0].isPrint() || text[0].isSpace() ||
            (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)))
            return false;
        keys_ += platform::RussianLayout::Instance().Read(text[0]);
        return true;
    }

private:
    const QWidget* dialog_;
    QString keys_;
};

}  // namespace

Game::Game(Crossword& crossword, GridDisplay& display, Windows& windows, QObject* parent)
    : QObject(parent), tmTestGame(new QTimer(this)), crossword_(crossword), display_(display), windows_(windows) {
    tmTestGame->setObjectName("tmTestGame");
    // The test colours stand for five seconds. The timer is not a single-shot one, so
    // tmTestGameTimer has to stop it.
    tmTestGame->setInterval(5000);
    connect(tmTestGame, &QTimer::timeout, this, [this] { platform::RunGuarded([this] { tmTestGameTimer(); }); });
}

// Null for a place outside the template as well as for one without an input cell. The bounds are
// tested before the array is read, so callers may ask for neighbours beyond the edge.
QLineEdit* Game::GameCellAt(int x, int y) const {
    return crossword_.grid().InTemplate(x, y) ? display_.GameCells[x][y] : nullptr;
}

void Game::CreateGameCell(int x, int y, char player) {
    QLabel* panel = display_.CellPanels[x][y];
    if (!panel) return;
    auto* cell = new GameCellEdit(*this, panel);
    cell->setObjectName(QString::fromStdString(verdan::GameCellName(x, y)));
    display_.FitGameCell(cell);
    cell->setFrame(false);
    cell->setTextMargins(-2, 0, -2, 0);  // the letter needs the whole ten pixels
    cell->setAcceptDrops(false);         // dropped files go to the main window
    cell->setValidator(new OneLetterValidator(cell));
    cell->setAutoFillBackground(true);
    cell->setText(player == verdan::kNoPlayerChar ? QString() : OneChar(player));
    // Qt sends textEdited for the user's own editing, not for setText or clear. Filling in a saved
    // result therefore does not mark the game unsaved, and GameCellKeyPress has to call
    // GameCellEdited itself.
    connect(cell, &QLineEdit::textEdited, this, [this] { GameCellEdited(); });
    display_.GameCells[x][y] = cell;
    // The number stays above the input cell, as above the letter of a
    // crossword, so that one of three digits is read whole; clicks on it
    // reach the cell.
    if (QToolButton* number = display_.NumberButtons[x][y]) {
        number->raise();
        number->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    PaintGameCell(x, y, Qt::white);
}

// The input cell covers just a part of its panel, so both get the colour. Both must exist: neither
// pointer is checked here.
void Game::PaintGameCell(int x, int y, const QColor& colour) {
    QLineEdit* cell = display_.GameCells[x][y];
    QPalette palette = cell->palette();
    palette.setColor(QPalette::Base, colour);
    palette.setColor(QPalette::Text, Qt::black);
    cell->setPalette(palette);
    QLabel* panel = display_.CellPanels[x][y];
    palette = panel->palette();
    palette.setColor(QPalette::Window, colour);
    panel->setPalette(palette);
}

void Game::CreateGameCells(const verdan::LoadedProject& project) {
    // The pointer may be left from an earlier game whose cells are gone; kept, it could match a
    // new cell at the same address.
    clickedCell_ = nullptr;
    const verdan::Grid& g = crossword_.grid();
    for (int y = 1; y <= g.GridHeight; ++y) {
        for (int x = 1; x <= g.GridWidth; ++x)
            if (g.GridChars[x][y] != verdan::kNoCell)
                CreateGameCell(x, y, project.GameResult ? project.cells[x][y].Player : verdan::kNoPlayerChar);
        platform::PumpEvents();
    }
}

void Game::GameCellClick(QLineEdit* cell) {
    cell->selectAll();
    const auto at = verdan::ParseGameCellName(cell->objectName().toStdString());
    if (!at || !EitherWay(at->x, at->y)) return;
    char& direction = crossword_.state().TypingDirection;
    // Compared before clickedCell_ is set below; the other way round every click would count as a
    // second one on the same cell.
    direction = verdan::ClickedDirection(direction, cell == clickedCell_);
    clickedCell_ = cell;
    windows_.Form1->statusBar()->showMessage(
        direction == 'H' ? QStringLiteral("Ввод по горизонтали; щелчок по клетке ещё раз — по вертикали")
                         : QStringLiteral("Ввод по вертикали; щелчок по клетке ещё раз — по горизонтали"),
        4000);
}

void Game::GameCellEdited() { crossword_.SetGameUnsaved(true); }

bool Game::EitherWay(int x, int y) const {
    return verdan::EitherWay(GameCellAt(x + 1, y), GameCellAt(x, y + 1), crossword_.state().grid.GridCodes[x][y]);
}

// Whatever is not Right is taken as Down, so None and Ask must be dealt with before coming here.
QLineEdit* Game::Neighbour(int x, int y, verdan::Advance advance) const {
    return advance == verdan::Advance::Right ? GameCellAt(x + 1, y) : GameCellAt(x, y + 1);
}

QLineEdit* Game::MoveOn(QLineEdit* cell, int x, int y, verdan::Advance advance) {
    if (advance == verdan::Advance::None) return cell;
    QLineEdit* next = Neighbour(x, y, advance);
    MoveTo(next);
    crossword_.state().TypingDirection = verdan::DirectionOf(advance);
    return next;
}

QLineEdit* Game::AskDirectionAndGoOn(QLineEdit* cell, int x, int y) {
    const KeysTypedMeanwhile meanwhile(windows_.Naprav);
    const auto answer = windows_.Naprav->AskDirection();
    // Esc in the dialog: the letter stays and the cursor with it; the keys
    // typed meanwhile are dropped with the question.
    if (!answer) return cell;
    QLineEdit* next = MoveOn(cell, x, y, verdan::AdvanceForAnswer(*answer));
    // Each key goes to the cell the previous one left the cursor in: of two keys, the first fills
    // the cell moved to and the second the one after it. A replayed letter may open the dialog
    // again; Qt then calls the newer filter first, which takes the keys, so the string walked here
    // does not change.
    for (QChar typed : meanwhile.Keys()) next = GameCellKeyPress(next, platform::ToCp(QString(typed))[0]);
    return next;
}

QLineEdit* Game::GameCellKeyPress(QLineEdit* cell, char key) {
    const auto at = verdan::ParseGameCellName(cell->objectName().toStdString());
    if (!at) return cell;
    const verdan::ProgramState& state = crossword_.state();
    const verdan::GameKey typed = verdan::ClassifyGameKey(key);
    switch (typed.kind) {
        case verdan::GameKeyKind::Letter: {
            cell->setText(OneChar(typed.letter));
            GameCellEdited();
            // True for the first letter typed after a click on this very cell. The click is used
            // up by any letter, wherever it is typed.
            const bool clicked = std::exchange(clickedCell_, nullptr) == cell;
            const auto advance = verdan::ChooseAdvance(
                Neighbour(at->x, at->y, verdan::Advance::Right), Neighbour(at->x, at->y, verdan::Advance::Down),
                state.grid.GridCodes[at->x][at->y], state.TypingDirection, clicked);
            if (advance == verdan::Advance::Ask) return AskDirectionAndGoOn(cell, at->x, at->y);
            return MoveOn(cell, at->x, at->y, advance);
        }
        case verdan::GameKeyKind::Enter: {
            // An empty cell holds the cursor: Enter moves on only from a cell with a letter, and
            // it changes nothing that would need saving.
            if (cell->text().isEmpty()) return cell;
            QLineEdit* next = Neighbour(at->x, at->y, verdan::EnterAdvance(state.TypingDirection));
            MoveTo(next);
            return next ? next : cell;
        }
        case verdan::GameKeyKind::Erase:
            if (cell->text().isEmpty()) return cell;
            cell->clear();
            GameCellEdited();
            return cell;
        case verdan::GameKeyKind::Swallow: return cell;
    }
    return cell;
}

bool Game::GameCellKeyDown(QLineEdit* cell, int key) {
    int dx = 0, dy = 0;
    switch (key) {
        case Qt::Key_Left: dx = -1; break;
        case Qt::Key_Right: dx = 1; break;
        case Qt::Key_Up: dy = -1; break;
        case Qt::Key_Down: dy = 1; break;
        default: return false;
    }
    if (const auto at = verdan::ParseGameCellName(cell->objectName().toStdString()))
        MoveTo(GameCellAt(at->x + dx, at->y + dy));
    // An arrow counts as handled even when there is no cell that way; otherwise the line edit
    // would move its own text cursor and lose the selection.
    return true;
}

void Game::TestGame() {
    platform::BusyScope busy;
    const auto& g = crossword_.grid();
    for (int y = 1; y <= g.GridHeight; ++y)
        for (int x = 1; x <= g.GridWidth; ++x) {
            const QLineEdit* cell = GameCellAt(x, y);
            if (!cell) continue;
            // During a game GridChars holds the solution, not what the player typed; the player's
            // letters exist only as the text of the input cells.
            PaintGameCell(x, y, ColourOf(verdan::TestCellColour(platform::ToCp(cell->text()), g.GridChars[x][y])));
            platform::PumpEvents();
        }
    if (!tmTestGame->isActive()) tmTestGame->start();  // a second test ends with the first one's timer
}

void Game::tmTestGameTimer() {
    // Stopped before the loop, which handles events: another tick in there would start a second
    // whitening inside the first.
    tmTestGame->stop();
    platform::BusyScope busy;
    const auto& g = crossword_.grid();
    for (int y = 1; y <= g.GridHeight; ++y)
        for (int x = 1; x <= g.GridWidth; ++x) {
            if (!GameCellAt(x, y)) continue;
            PaintGameCell(x, y, Qt::white);
            platform::PumpEvents();
        }
}

void Game::SaveResult() {
    const verdan::ProgramState& state = crossword_.state();
    verdan::PlayerChars player{};  // kNoInputCell everywhere
    for (int y = 1; y <= state.grid.GridHeight; ++y)
        for (int x = 1; x <= state.grid.GridWidth; ++x)
            if (const QLineEdit* cell = GameCellAt(x, y)) {
                const std::string text = platform::ToCp(cell->text());
                player[x][y] = text.empty() ? verdan::kNoPlayerChar : text[0];
            }
    verdan::SaveGameResult(state.GameFile, state.GameTemplateFile, state.grid, player);
    // Cleared after the writing, so an exception from SaveGameResult leaves the result marked as
    // unsaved.
    crossword_.SetGameUnsaved(false);
}
