#pragma once
// The section editor: the records of one section in a grid, adding,
// deleting and changing the question of a record, and writing the section
// file back. The mode is the caption of spChange: "Изменить" while
// browsing, "Подтвердить" while adding a record. A search field narrows the
// grid as it is typed (Ctrl+F); the additions, deletions and changes since
// the section was loaded or saved can be undone and redone.
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>
#include <filesystem>
#include <optional>
#include <string>

#include "core/ProgramState.h"
#include "core/SectionTable.h"
#include "ui/EditBaseWord/SectionModel.h"
#include "ui/Verdan/Windows.h"
#include "ui/platform/FilteredInputs.h"

class SectionChange;

class TFormEditBase : public QDialog {
    Q_OBJECT
public:
    TFormEditBase(verdan::ProgramState& state, Windows& windows);

    void FormShow();
    void LoadSection();
    void ResetEditor();
    void sgBaseRedSelectCell(int row);
    void cbRazdelEnter();
    void cbRazdelChange();
    void spAddRecClick();
    void TimerFillTimer();
    void spChangeClick();
    void mmEditQuestChange();
    void spDelRecClick();
    // True when the file was written.
    bool spSaveChangeClick();
    void sbCancelClick();
    void eSearchChange();
    void UndoClick();
    void RedoClick();
    // The delete button's state, set again whenever the grid's contents or
    // the mode change.
    void sgBaseRedDrawCell();

    // The table row (from 1) of the selected record; 0 when the grid shows none.
    int SelectedRow() const;
    const SectionModel& model() const { return *model_; }

    QLabel* Label1 = nullptr;
    QComboBox* cbRazdel = nullptr;
    QToolButton* spAddRec = nullptr;
    QToolButton* spDelRec = nullptr;
    platform::AnswerEdit* eWord = nullptr;
    platform::QuestionMemo* mmEditQuest = nullptr;
    QToolButton* spChange = nullptr;
    QToolButton* sbCancel = nullptr;
    QTableView* sgBaseRed = nullptr;
    QToolButton* spSaveChange = nullptr;
    QTimer* TimerFill = nullptr;
    QLineEdit* eSearch = nullptr;
    QAction* Find = nullptr;  // Ctrl+F: to the search field
    QUndoStack* History = nullptr;
    QAction* Undo = nullptr;  // Ctrl+Z
    QAction* Redo = nullptr;  // Ctrl+Shift+Z, Ctrl+Y
    QToolButton* SBUndo = nullptr;
    QToolButton* SBRedo = nullptr;

    // The section shown when cbRazdel last got the focus, or -1.
    int SectionOnEnter = -1;

protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void BuildSearchAndHistory();
    void ConnectHandlers();
    // Makes the change a step of the history, done at once.
    void Record(SectionChange* change);
    void ShowHistoryStep(const QUndoCommand* step);
    bool Adding() const;
    // Why the record being added cannot be confirmed yet; nullopt when it can.
    std::optional<std::string> NewRecordProblem() const;
    QString WhyNoChange() const;
    void FitNumberColumn();
    void SelectRow(int row);
    std::filesystem::path SectionPath(int section) const;
    // False when the user keeps the window or section because saving failed.
    bool SaveOrDropChanges();

    verdan::ProgramState& state_;
    Windows& windows_;
    verdan::SectionTable table_;
    SectionModel* model_ = nullptr;
    bool followSelection_ = true;  // off while operations place the selection themselves
    bool escPressed_ = false;      // since the addition began or the last tick
};
