#include "ui/Napravlenie/TNaprav.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "ui/platform/Fonts.h"
#include "ui/platform/Icons.h"

namespace {

constexpr int kClientWidth = 222;

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, const QString& glyph, QRect at) {
    auto* button = new QPushButton(platform::ToolIcon(glyph), caption, parent);
    button->setObjectName(name);
    button->setGeometry(at);
    button->setAutoDefault(true);  // Enter presses the focused button
    return button;
}

}  // namespace

TNaprav::TNaprav(verdan::ProgramState& state, Windows& windows)
    // No parent window: the record editor disables the main window with all
    // its children while it asks this dialog.
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint),
      state_(state),
      windows_(windows) {
    setObjectName("Naprav");
    setWindowTitle(QStringLiteral("Выбор направления"));
    // Wide enough for the whole caption; the controls stay centred in it.
    setFixedSize(platform::WidthForCaption(windowTitle(), kClientWidth), 97);
    const int left = (width() - kClientWidth) / 2;
    QPalette sky = palette();
    sky.setColor(QPalette::Window, QColor(166, 202, 240));
    setPalette(sky);
    setAutoFillBackground(true);

    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(left + 4, 4, 35, 35);
    Image1->setPixmap(platform::SvgPixmap("builder", {35, 35}));

    Label1 = new QLabel(QStringLiteral("Укажите направление движения по шаблону"), this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(left + 46, 4, 169, 49);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setFont(platform::PixelFont(platform::kTimes, 16, true));
    QPalette navy = Label1->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    Label1->setPalette(navy);

    Hor = MakeButton(this, "Hor", QStringLiteral("Горизонталь"), "arrow_right", {left + 6, 62, 103, 27});
    Ver = MakeButton(this, "Ver", QStringLiteral("Вертикаль"), "arrow_down", {left + 113, 62, 103, 27});
    setTabOrder(Hor, Ver);
    Hor->setFocus();
    connect(Hor, &QPushButton::clicked, this, [this] { OnClick(Hor); });
    connect(Ver, &QPushButton::clicked, this, [this] { OnClick(Ver); });
}

std::optional<char> TNaprav::AskDirection() {
    cancelled_ = false;
    exec();
    if (cancelled_) return std::nullopt;
    return state_.DirectionChoice;
}

void TNaprav::OnClick(QPushButton* pressed) {
    // A press focuses the button before its click, also when the window
    // system has not activated the dialog yet.
    pressed->setFocus();
    close();
}

void TNaprav::done(int result) {
    if (!cancelled_) {
        if (focusWidget() == Ver) state_.DirectionChoice = 'V';
        if (focusWidget() == Hor) state_.DirectionChoice = 'H';
    }
    focusedAtClose_ = focusWidget() == Ver ? Ver : Hor;
    QDialog::done(result);
}

void TNaprav::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        cancelled_ = true;
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Each showing starts on the button that had the focus when the dialog last
// closed, as a window keeps its focused control while hidden.
void TNaprav::showEvent(QShowEvent* event) {
    if (const QWidget* main = MainWindow(windows_)) move(main->frameGeometry().center() - rect().center());
    QDialog::showEvent(event);
    if (focusedAtClose_) focusedAtClose_->setFocus();
}
