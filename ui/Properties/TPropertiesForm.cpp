#include "ui/Properties/TPropertiesForm.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

#include "ui/platform/Dialogs.h"

namespace {

constexpr int kLongestText = 200;

QLineEdit* TextField(QWidget* parent, const char* name, const std::string& text) {
    auto* edit = new QLineEdit(QString::fromStdString(text), parent);
    edit->setObjectName(name);
    edit->setMaxLength(kLongestText);
    edit->setMinimumWidth(320);
    return edit;
}

std::string Trimmed(const QLineEdit* edit) { return edit->text().trimmed().toStdString(); }

}  // namespace

TPropertiesForm::TPropertiesForm(QWidget* parent, const verdan::CrosswordProperties& p, const QString& templateTitle)
    : QDialog(parent) {
    setObjectName("PropertiesForm");
    setWindowTitle("Свойства кроссворда");
    eTitle = TextField(this, "eTitle", p.title);
    eTitle->setPlaceholderText(templateTitle);
    eAuthor = TextField(this, "eAuthor", p.author);
    eCopyright = TextField(this, "eCopyright", p.copyright);
    eCopyright->setPlaceholderText("© 2027 Имя Фамилия");
    auto* form = new QFormLayout(this);
    form->addRow("&Название:", eTitle);
    form->addRow("&Автор:", eAuthor);
    form->addRow("Авторские &права:", eCopyright);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText("OK");
    buttons->button(QDialogButtonBox::Cancel)->setText("Отмена");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

verdan::CrosswordProperties TPropertiesForm::Properties() const {
    return {Trimmed(eTitle), Trimmed(eAuthor), Trimmed(eCopyright)};
}

std::optional<verdan::CrosswordProperties> EditCrosswordProperties(QWidget* parent,
                                                                   const verdan::CrosswordProperties& properties,
                                                                   const QString& templateTitle) {
    TPropertiesForm form(parent, properties, templateTitle);
    if (platform::ExecDialog(form) != QDialog::Accepted) return std::nullopt;
    return form.Properties();
}
