#pragma once
// "Свойства кроссворда": the title, author and copyright line that the
// printed pages, the PDF, the ipuz file and the web page show. An empty
// title stands for the template's name.
#include <QDialog>
#include <optional>

#include "core/CrosswordProperties.h"

class QLineEdit;

class TPropertiesForm : public QDialog {
    Q_OBJECT
public:
    // `templateTitle` is shown as the title's placeholder.
    TPropertiesForm(QWidget* parent, const verdan::CrosswordProperties& properties, const QString& templateTitle);

    verdan::CrosswordProperties Properties() const;

    QLineEdit* eTitle;
    QLineEdit* eAuthor;
    QLineEdit* eCopyright;
};

// The dialog on `properties`; nullopt when it is cancelled.
std::optional<verdan::CrosswordProperties> EditCrosswordProperties(QWidget* parent,
                                                                   const verdan::CrosswordProperties& properties,
                                                                   const QString& templateTitle);
