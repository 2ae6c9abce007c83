#pragma once
// The record editor: replaces the word and the question of one record of a
// filled crossword, checked against the mask of the crossing letters, or
// empties a record (Shift+click on its number button). It stays on top
// while the main window is disabled.
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <optional>

#include "core/ProgramState.h"
#include "core/RecordMasks.h"
#include "ui/Verdan/Windows.h"

class Crossword;
class FittingWordsList;

namespace platform {
class AnswerEdit;
class QuestionMemo;
}  // namespace platform

class TEditForm : public QDialog {
    Q_OBJECT
public:
    TEditForm(Crossword& crossword, Windows& windows);

    // Loads the record of `sender`'s cell (a number button), or of the number
    // in eNumQuest1 when `sender` is null (menu, up-down); Shift+click on a
    // number button empties its record instead. False when the direction
    // dialog was cancelled: nothing is loaded, and an editor the click opened
    // is closed again.
    bool NumberButtonClick(QToolButton* sender);
    void EditRecordClick();
    void UpDown1MouseUp();
    void sbOkClick();
    void sbCancelClick();

    QWidget* Panel1 = nullptr;
    QSpinBox* UpDown1 = nullptr;  // its text is eNumQuest1
    QLineEdit* eNumQuest1 = nullptr;
    QGroupBox* rgOrient1 = nullptr;
    QRadioButton* rgHorizontal = nullptr;
    QRadioButton* rgVertical = nullptr;
    QLineEdit* eMask1 = nullptr;
    platform::AnswerEdit* eAnswer1 = nullptr;
    platform::QuestionMemo* mQuest1 = nullptr;
    QToolButton* sbOk = nullptr;
    QToolButton* sbCancel = nullptr;
    FittingWordsList* Words = nullptr;

    int NumberCount = 0;
    int RecordCol = 0;
    int RecordRow = 0;
    int RecordClueLine = 0;

protected:
    void hideEvent(QHideEvent* event) override;

private:
    struct LoadedRecord {
        verdan::RecordDirection direction;
        int length;
    };

    void CreateControls();
    void ShowOverDisabledMain();
    void ShowNumber(int number);
    std::optional<LoadedRecord> RecordToLoad(int x, int y);
    void LoadRecord(const LoadedRecord& record);
    void ShowFittingWords();
    void TakeFittingWord(const QString& word, const QString& question);
    bool ClearRecord(int x, int y);
    static verdan::GridCell CellOfButton(const QToolButton* button);

    Crossword& crossword_;
    verdan::ProgramState& state_;
    Windows& windows_;
    std::optional<LoadedRecord> loaded_;
};
