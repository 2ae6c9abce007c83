#pragma once
// The template editor: a 40 × 40 field in which the user draws word slots,
// and the file commands that write and read the template. The field and its
// rules are core/EditorField; this window shows it and collects the mouse
// and keys.
#include <QDialog>
#include <QPixmap>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "core/EditorField.h"
#include "core/ProgramState.h"
#include "ui/Verdan/Windows.h"

class EditorTable;
class FieldChange;
class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMouseEvent;
class QRadioButton;
class QSpinBox;
class QToolButton;
class QUndoStack;

class TBuilder : public QDialog {
    Q_OBJECT
public:
    TBuilder(verdan::ProgramState& state, Windows& windows);

    // The editor's state.
    verdan::EditorField field;  // EditorCodes, EditorMarks
    int EditorCol = -1;
    int EditorRow = -1;
    bool PlacementAllowed = true;
    std::uint8_t EditorScale = 100;
    std::filesystem::path EditorFile;
    std::optional<QPixmap> CellPicture;  // from FormShow to FormClose

    QFrame* Panel1;
    QFrame* Panel2;
    QLabel* Label1;
    QSpinBox* CountLetter;
    QGroupBox* GB1;
    QRadioButton* RBH;
    QRadioButton* RBV;
    QSpinBox* eDispX;  // with its up-down control UpDown1
    QSpinBox* eDispY;  // UpDown2
    QToolButton* SBDisplace;
    QSpinBox* edScale;  // UpDown3
    QLabel* Label5;
    QComboBox* cbSymmetry;   // slots placed and removed with their images: none, central, mirror, both
    QLabel* SlotCountLabel;  // "Слов: N из 254", red past the limit
    QToolButton* SBClearTable;
    QToolButton* SBOpenShab;
    QToolButton* SBSaveShab;
    QToolButton* SBSaveAsShab;
    QToolButton* SBUndo;
    QToolButton* SBRedo;
    EditorTable* Table;

    // The history of the field's changes since the window was shown or a
    // template opened; its clean state is the last save.
    QUndoStack* History;
    QAction* Undo;  // Ctrl+Z
    QAction* Redo;  // Ctrl+Shift+Z, Ctrl+Y

    // Shows the editor with `made` drawn as its first change (not saved
    // yet) and the symmetry chosen that it was made with.
    void ExecWithTemplate(const verdan::EditorField& made, verdan::Symmetry symmetry);

    // The grid.
    void FormShow();
    void TableMouseMove(QPoint point);
    void TableMouseDown(const QMouseEvent& event, bool secondPressOfDoubleClick);
    void FormKeyDown(int key);
    void edScaleEnter();
    void ClearEditorGrid();

    // Files, displacement, scale and closing.
    void SBSaveShabClick();
    void SBSaveAsShabClick();
    void SBClearTableClick();
    void SBOpenShabClick();
    void SBDisplaceClick();
    void edScaleChange(int value);
    void UndoClick();
    void RedoClick();
    // Changes since the last save that the close and discard questions ask about.
    bool Unsaved() const;
    bool FormCloseQuery();
    void FormClose();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreatePanel();
    void CreateTable();
    void CreateHistory();
    void ConnectCommands();
    void TableDrawCell(QPainter& painter, int column, int row, const QRect& rect, bool selected);
    // Checks and shows the slot at (EditorCol, EditorRow) on the field as it is now.
    void CheckPreview();
    void ShowSlotPreview();
    // Repaints the field after a change of its slots and shows their count.
    void FieldChanged();
    // Makes the change a step of the history; false when it changed nothing.
    bool Record(FieldChange* change);
    void ShowHistoryStep();
    void PlaceSlot(std::uint8_t direction);
    void RemoveSlotAt(int column, int row);
    void Zoom(int step);
    std::uint8_t CheckedDirection() const;
    verdan::Symmetry CheckedSymmetry() const;
    // The slot of the preview: at (EditorCol, EditorRow), of the chosen direction and length.
    verdan::SlotPlace PreviewedSlot() const;
    void EnableEditCommands(bool enabled);
    // Save: true when the file was written, false when the dialog was cancelled.
    bool SaveToEditorFile();
    bool SaveChangesOnRequest();
    // Writes the field to EditorFile; when that fails, the file is forgotten
    // (the next "Сохранить" asks where, starting at it) and the error goes on.
    void WriteEditorFile();
    bool KeyPreview(QEvent* event);
    bool IsUpDownEdit(QWidget* widget) const;

    verdan::ProgramState& state_;
    Windows& windows_;
    bool spaceHeld_ = false;
    std::filesystem::path failedFile_;                   // the file a save last failed to write
    std::optional<verdan::EditorField> templateToShow_;  // by ExecWithTemplate, until the window shows
};
