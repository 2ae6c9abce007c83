#include "ui/NewTemplate/TNewTemplate.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <cmath>

#include "core/EditorField.h"
#include "core/Errors.h"
#include "core/Fill.h"
#include "core/Slots.h"
#include "core/WordBase.h"
#include "ui/Build/TBuilder.h"
#include "ui/NewTemplate/TemplatePreview.h"
#include "ui/platform/CommandGuard.h"
#include "ui/platform/Dialogs.h"
#include "ui/platform/Messages.h"
#include "ui/platform/Text.h"

namespace {

constexpr int kDefaultSize = 15;

QSpinBox* MakeSide(QWidget* parent, const char* name) {
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(name);
    spin->setRange(verdan::kMinGeneratedSize, verdan::kMaxGrid);
    spin->setValue(kDefaultSize);
    return spin;
}

QComboBox* MakeChoice(QWidget* parent, const char* name, const QStringList& items, int current) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->addItems(items);
    combo->setCurrentIndex(current);
    return combo;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

// Templates that "Заполнить" was not given a name for; removed when the program ends.
std::filesystem::path TemporaryTemplateFolder() {
    static QTemporaryDir folder;
    if (!folder.isValid())
        throw verdan::UserError(
            "Не удалось создать временную папку для шаблона: " + folder.errorString().toStdString() + ".");
    return platform::ToPath(folder.path());
}

}  // namespace

TNewTemplate::TNewTemplate(verdan::ProgramState& state, Windows& windows)
    : QDialog(MainWindow(windows)), seed(verdan::ClockSeed()), state_(state), windows_(windows) {
    setObjectName("NewTemplate");
    setWindowTitle(QStringLiteral("Создать шаблон"));
    CreateControls();
    ConnectCommands();
    platform::RunGuarded([this] { Regenerate(); });
}

void TNewTemplate::CreateControls() {
    seWidth = MakeSide(this, "seWidth");
    seHeight = MakeSide(this, "seHeight");
    cbSymmetry = MakeChoice(this, "cbSymmetry",
                            {QStringLiteral("Без симметрии"), QStringLiteral("Центральная"),
                             QStringLiteral("Зеркальная"), QStringLiteral("По обеим осям")},
                            static_cast<int>(verdan::Symmetry::Central));
    cbDensity =
        MakeChoice(this, "cbDensity", {QStringLiteral("Низкая"), QStringLiteral("Средняя"), QStringLiteral("Высокая")},
                   static_cast<int>(verdan::TemplateDensity::Medium));
    lbInfo = new QLabel(this);
    lbInfo->setObjectName("lbInfo");
    lbInfo->setWordWrap(true);
    btnAnother = MakeButton(this, "btnAnother", QStringLiteral("Другой вариант"));
    btnEdit = MakeButton(this, "btnEdit", QStringLiteral("Открыть в редакторе"));
    btnFill = MakeButton(this, "btnFill", QStringLiteral("Заполнить"));
    btnFill->setDefault(true);
    btnClose = MakeButton(this, "btnClose", QStringLiteral("Закрыть"));
    Preview = new TemplatePreview(this);
    Preview->setFixedSize(360, 360);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Ширина:"), seWidth);
    form->addRow(QStringLiteral("Высота:"), seHeight);
    form->addRow(QStringLiteral("Симметрия:"), cbSymmetry);
    form->addRow(QStringLiteral("Плотность:"), cbDensity);
    auto* controls = new QVBoxLayout;
    controls->addLayout(form);
    controls->addWidget(lbInfo);
    controls->addWidget(btnAnother);
    controls->addStretch();
    for (QPushButton* b : {btnEdit, btnFill, btnClose}) controls->addWidget(b);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(Preview);
}

void TNewTemplate::ConnectCommands() {
    const auto regenerate = [this] { platform::RunGuarded([this] { Regenerate(); }); };
    for (QSpinBox* side : {seWidth, seHeight}) connect(side, &QSpinBox::valueChanged, this, regenerate);
    for (QComboBox* choice : {cbSymmetry, cbDensity})
        connect(choice, &QComboBox::currentIndexChanged, this, regenerate);
    const std::pair<QPushButton*, void (TNewTemplate::*)()> commands[] = {{btnAnother, &TNewTemplate::btnAnotherClick},
                                                                          {btnEdit, &TNewTemplate::btnEditClick},
                                                                          {btnFill, &TNewTemplate::btnFillClick}};
    for (const auto& [button, handler] : commands)
        connect(button, &QPushButton::clicked, this,
                [this, h = handler] { platform::RunGuarded([&] { (this->*h)(); }); });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

verdan::TemplateRequest TNewTemplate::Request() const {
    return {seWidth->value(), seHeight->value(), static_cast<verdan::Symmetry>(cbSymmetry->currentIndex()),
            static_cast<verdan::TemplateDensity>(cbDensity->currentIndex()), seed};
}

verdan::TemplateAcceptance TNewTemplate::Acceptance() {
    if (!generalRead_) {
        generalRead_ = true;
        try {
            general_ = verdan::ReadSectionFile(verdan::SectionFilePath(state_.AppDir, "General"));
        } catch (const verdan::UserError& e) {
            platform::ShowError(platform::FromUtf8(e.what()) +
                                QStringLiteral("\rШаблоны будут построены без проверки заполнением."));
        }
    }
    if (!general_) return {};
    return verdan::CompleteFillAcceptance(*general_, seed);
}

void TNewTemplate::Regenerate() {
    made_.reset();
    btnEdit->setEnabled(false);
    btnFill->setEnabled(false);
    try {
        made_ = verdan::GenerateTemplate(Request(), Acceptance());
    } catch (const verdan::UserError& e) {
        Preview->ShowText(platform::FromUtf8(e.what()).replace('\r', '\n'));
        lbInfo->clear();
        return;
    }
    Preview->ShowTemplate(made_->grid);
    verdan::SlotList slotList;
    verdan::ExtractSlots(made_->grid, slotList);
    const int letters = static_cast<int>(std::lround(verdan::SharesOf(made_->grid).letters * 100));
    lbInfo->setText(QStringLiteral("Слов: %1, клеток с буквами: %2\u00a0%").arg(slotList.SlotCount - 1).arg(letters));
    btnEdit->setEnabled(true);
    btnFill->setEnabled(true);
}

void TNewTemplate::btnAnotherClick() {
    ++seed;
    Regenerate();
}

void TNewTemplate::btnEditClick() {
    if (!made_) return;
    const verdan::GeneratedTemplate made = *made_;
    accept();
    windows_.Builder->ExecWithTemplate(made.field, Request().symmetry);
}

QString TNewTemplate::DefaultFileName() const {
    return QStringLiteral("Шаблон %1x%2.shab").arg(seWidth->value()).arg(seHeight->value());
}

void TNewTemplate::btnFillClick() {
    if (!made_) return;
    platform::FileDialogOptions options;
    options.title = QStringLiteral("Сохранить шаблон");
    options.folder = platform::FromPath(state_.AppDir / "Templates");
    options.filter = QStringLiteral("Файлы шаблонов (*.shab)");
    options.defaultSuffix = QStringLiteral("shab");
    options.fileName = DefaultFileName();
    const auto chosen = platform::GetSaveFileName(this, options);
    const std::filesystem::path file =
        chosen ? platform::ToPath(*chosen) : TemporaryTemplateFolder() / platform::ToPath(DefaultFileName());
    verdan::WriteTemplate(made_->field, file);
    accept();
    if (onFill) onFill(file);
}
