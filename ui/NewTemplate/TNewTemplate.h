#pragma once
// "Создать шаблон...": a template made by the generator to the size,
// symmetry and density chosen, shown as it changes; "Другой вариант" makes
// another of the same kind. "Открыть в редакторе" carries it into the
// template editor, "Заполнить" saves it (under a name the user chooses, else
// in a temporary file) and hands the file to the main window to open and fill.
#include <QDialog>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "core/ProgramState.h"
#include "core/TemplateGenerator.h"
#include "core/WordBase.h"
#include "ui/Verdan/Windows.h"

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class TemplatePreview;

class TNewTemplate : public QDialog {
    Q_OBJECT
public:
    TNewTemplate(verdan::ProgramState& state, Windows& windows);

    QSpinBox* seWidth;
    QSpinBox* seHeight;
    QComboBox* cbSymmetry;  // in the order of verdan::Symmetry
    QComboBox* cbDensity;   // in the order of verdan::TemplateDensity
    QLabel* lbInfo;         // the template's slots and share of letter cells
    TemplatePreview* Preview;
    QPushButton* btnAnother;
    QPushButton* btnEdit;
    QPushButton* btnFill;
    QPushButton* btnClose;

    std::uint64_t seed;  // of the template shown; from the clock at first
    // Given the file "Заполнить" wrote, once the dialog has closed.
    std::function<void(const std::filesystem::path&)> onFill;

    verdan::TemplateRequest Request() const;
    // The template shown; none when the generator refused the request.
    const std::optional<verdan::GeneratedTemplate>& Made() const { return made_; }

    // Makes the template of the controls and the seed, and shows it.
    void Regenerate();
    void btnAnotherClick();
    void btnEditClick();
    void btnFillClick();

private:
    void CreateControls();
    void ConnectCommands();
    // The complete fill from General with the seed, the section read at the
    // first template; none (after a message) when it cannot be read.
    verdan::TemplateAcceptance Acceptance();
    QString DefaultFileName() const;

    verdan::ProgramState& state_;
    Windows& windows_;
    std::optional<verdan::GeneratedTemplate> made_;
    std::optional<verdan::SectionFile> general_;
    bool generalRead_ = false;
};
