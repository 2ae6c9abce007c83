#include "ui/FileListUnit/TFileList_FORM.h"

#include <QFrame>
#include <QKeyEvent>
#include <QListWidget>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/platform/Colours.h"
#include "ui/platform/DisabledReason.h"
#include "ui/platform/Fonts.h"
#include "ui/platform/Icons.h"
#include "ui/platform/SpeedButton.h"

namespace {
const QColor kGreen(0, 128, 0);
constexpr int kPanelHeight = 28;
constexpr int kItemHeight = 13;
constexpr int kClientWidth = 263;

class FixedHeightItems : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), kItemHeight};
    }
};
}  // namespace

TFileList_FORM::TFileList_FORM(QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName("FileList_FORM");
    setWindowTitle(QStringLiteral("Список доступных файлов"));
    setFixedSize(platform::WidthForCaption(windowTitle(), kClientWidth), 208);
    setFont(platform::PixelFont(platform::kSansSerif, 11));

    lbFileList = new QListWidget(this);
    lbFileList->setObjectName("lbFileList");
    lbFileList->setSelectionMode(QAbstractItemView::SingleSelection);
    lbFileList->setUniformItemSizes(true);
    lbFileList->setItemDelegate(new FixedHeightItems(lbFileList));
    connect(lbFileList, &QListWidget::itemSelectionChanged, this, &TFileList_FORM::lbFileListClick);
    connect(lbFileList, &QListWidget::itemDoubleClicked, this, &TFileList_FORM::sbYesClick);

    Panel2 = new QFrame(this);
    Panel2->setObjectName("Panel2");
    Panel2->setFixedHeight(kPanelHeight);
    platform::Paint(Panel2, QPalette::Window, platform::kSkyBlue);

    sbYes = NewButton("sbYes", QStringLiteral("Подтвердить"), "yes");
    sbCancel = NewButton("sbCancel", QStringLiteral("Отмена"), "cancel");
    connect(sbYes, &QToolButton::clicked, this, &TFileList_FORM::sbYesClick);
    connect(sbCancel, &QToolButton::clicked, this, &TFileList_FORM::sbCancelClick);
    platform::ExplainWhenDisabled(sbYes, [] { return QStringLiteral("Выберите шаблон в списке"); });

    auto* buttons = new QHBoxLayout(Panel2);
    buttons->setContentsMargins(4, 1, 4, 1);
    buttons->addWidget(sbYes);
    buttons->addStretch();
    buttons->addWidget(sbCancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(lbFileList);
    layout->addWidget(Panel2);
}

QToolButton* TFileList_FORM::NewButton(const char* name, const QString& caption, const QString& icon) {
    QFont font = platform::PixelFont(platform::kSansSerif, 13, true);
    font.setUnderline(true);
    QToolButton* button = platform::NewSpeedButton(Panel2, name, caption, kGreen, font);
    button->setIcon(platform::ToolIcon(icon));
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return button;
}

void TFileList_FORM::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TFileList_FORM::FormShow() {
    FileListChoice = -1;
    sbYes->setEnabled(false);
    lbFileList->setFocus();
}

// Enter chooses the selected file, as "Подтвердить" does (the list passes the key on).
void TFileList_FORM::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && sbYes->isEnabled()) return sbYesClick();
    QDialog::keyPressEvent(event);
}

void TFileList_FORM::lbFileListClick() { sbYes->setEnabled(!lbFileList->selectedItems().isEmpty()); }

void TFileList_FORM::sbYesClick() {
    const auto selected = lbFileList->selectedItems();
    FileListChoice = selected.isEmpty() ? -1 : lbFileList->row(selected.first());
    accept();
}

void TFileList_FORM::sbCancelClick() {
    FileListChoice = -1;
    reject();
}
