// The template editor's file commands, displacement, scale and closing.
#include <QSpinBox>
#include <QToolButton>
#include <QUndoStack>
#include <utility>

#include "core/EditorField.h"
#include "ui/Build/EditorTable.h"
#include "ui/Build/FieldCommands.h"
#include "ui/Build/TBuilder.h"
#include "ui/platform/Dialogs.h"
#include "ui/platform/Fonts.h"
#include "ui/platform/Messages.h"
#include "ui/platform/Pump.h"
#include "ui/platform/Text.h"

namespace {

const QString kUnsavedQuestion =
    QStringLiteral("Последние изменения не были сохранены.\r          Вы хотите сделать это?");

platform::FileDialogOptions TemplateDialog(const QString& title) {
    platform::FileDialogOptions o;
    o.title = title;
    o.filter = QStringLiteral("Файлы шаблонов (*.shab)");
    o.defaultSuffix = QStringLiteral("shab");
    return o;
}

// The font size of the header numbers at a scale; 0 keeps the size as it is.
int FontSizeAt(int scale) {
    if (scale >= 60 && scale <= 68) return 6;
    if (scale >= 72 && scale <= 76) return 8;
    if (scale >= 80 && scale <= 96) return 10;
    if (scale >= 100 && scale <= 116) return 12;
    if (scale >= 120 && scale <= 128) return 14;
    if (scale >= 132 && scale <= 140) return 16;
    return 0;
}

}  // namespace

void TBuilder::SBSaveShabClick() { SaveToEditorFile(); }

bool TBuilder::SaveToEditorFile() {
    verdan::RequireWritableTemplate(field);
    if (EditorFile.empty()) {
        platform::FileDialogOptions options = TemplateDialog(QStringLiteral("Сохранить шаблон"));
        options.failedPath = platform::FromPath(failedFile_);
        if (const auto name = platform::GetSaveFileName(this, options)) EditorFile = platform::ToPath(*name);
    }
    if (EditorFile.empty()) return false;
    // A failed write throws: the changes are not saved, so the button stays on.
    WriteEditorFile();
    SBSaveShab->setEnabled(false);
    History->setClean();
    return true;
}

void TBuilder::WriteEditorFile() {
    try {
        verdan::WriteTemplate(field, EditorFile);
    } catch (...) {
        failedFile_ = std::exchange(EditorFile, {});
        throw;
    }
    failedFile_.clear();
}

void TBuilder::SBSaveAsShabClick() {
    verdan::RequireWritableTemplate(field);
    const auto name = platform::GetSaveFileName(this, TemplateDialog(QStringLiteral("Сохранить шаблон как")));
    if (!name) return;
    EditorFile = platform::ToPath(*name);
    WriteEditorFile();
}

// The question before unsaved changes are dropped; "Да" saves them first.
// An empty field has nothing to save. False when the save dialog was
// cancelled: the command then keeps the drawing, as it was, unsaved.
bool TBuilder::SaveChangesOnRequest() {
    if (!Unsaved() || !platform::AskWarning(kUnsavedQuestion)) return true;
    return !verdan::TemplateBounds(field) || SaveToEditorFile();
}

void TBuilder::SBClearTableClick() {
    if (!SaveChangesOnRequest()) return;
    Record(new ClearCommand(field, EditorFile));
    Table->SetSelection({});  // no preview of a slot on a field that is gone
    EnableEditCommands(false);
}

void TBuilder::SBOpenShabClick() {
    if (!SaveChangesOnRequest()) return;
    auto options = TemplateDialog(QStringLiteral("Открыть шаблон"));
    options.folder = platform::FromPath(state_.AppDir / "Templates");
    options.fileMustExist = false;
    const auto name = platform::GetOpenFileName(this, options);
    if (!name) return;
    ClearEditorGrid();
    History->clear();
    EditorFile = platform::ToPath(*name);
    try {
        verdan::ReadEditorTemplate(EditorFile, field);
    } catch (...) {
        EditorFile.clear();
        FieldChanged();
        throw;
    }
    FieldChanged();
    for (QToolButton* b : {SBDisplace, SBClearTable, SBSaveAsShab}) b->setEnabled(true);
}

void TBuilder::SBDisplaceClick() { Record(new DisplaceCommand(field, eDispX->value(), eDispY->value())); }

void TBuilder::edScaleChange(int value) {
    EditorScale = static_cast<std::uint8_t>(value);
    if (const int size = FontSizeAt(EditorScale)) Table->setFont(platform::PointFont(platform::kTimes, size, true));
    Table->SetCellSize(EditorScale * 25 / 100);
    platform::PumpEvents();
}

bool TBuilder::FormCloseQuery() {
    return !Unsaved() || platform::AskWarning(QStringLiteral(
                             "Не сохранены изменения в текущем шаблоне!\r       Подтверждаете закрытие формы?"));
}

void TBuilder::FormClose() { CellPicture.reset(); }
