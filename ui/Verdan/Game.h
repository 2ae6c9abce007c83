#pragma once
// The game on the main window's grid: an input cell on every letter cell,
// typing with its advance along the words, the test colouring and the
// player's result written back into the project file. It works on the
// crossword document and the grid display, and marks the document's game
// result unsaved at every typed letter.
#include <QColor>
#include <QObject>

#include "core/Game.h"
#include "core/Project.h"

class Crossword;
class GridDisplay;
class QLineEdit;
class QTimer;
struct Windows;

class Game : public QObject {
    Q_OBJECT
public:
    Game(Crossword& crossword, GridDisplay& display, Windows& windows, QObject* parent);

    // The input cells of the loaded game, with the player's letters of a saved result.
    void CreateGameCells(const verdan::LoadedProject& project);
    // Colours every input cell by its letter against the solution until tmTestGame ends it.
    void TestGame();
    void tmTestGameTimer();
    void SaveResult();

    // The input cells' events. A click on a cell where words of both
    // directions start chooses the direction of the typing there.
    void GameCellClick(QLineEdit* cell);
    // Returns the cell that has the cursor afterwards.
    QLineEdit* GameCellKeyPress(QLineEdit* cell, char key);
    bool GameCellKeyDown(QLineEdit* cell, int key);  // true for the arrow keys, which it handles
    // The cell typed into by hand, without the game's keys (a paste, a delete).
    void GameCellEdited();

    QTimer* tmTestGame;

private:
    void CreateGameCell(int x, int y, char player);
    QLineEdit* GameCellAt(int x, int y) const;
    void PaintGameCell(int x, int y, const QColor& colour);
    bool EitherWay(int x, int y) const;
    QLineEdit* Neighbour(int x, int y, verdan::Advance advance) const;
    // Moves the cursor on from the cell at (x, y); returns the cell it is in.
    QLineEdit* MoveOn(QLineEdit* cell, int x, int y, verdan::Advance advance);
    // The direction dialog decides; the keys typed while it was open go on
    // into the chosen word.
    QLineEdit* AskDirectionAndGoOn(QLineEdit* cell, int x, int y);

    Crossword& crossword_;
    GridDisplay& display_;
    Windows& windows_;
    QLineEdit* clickedCell_ = nullptr;  // the last cell clicked, until the typing moves on
};
