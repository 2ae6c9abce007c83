#pragma once
// The file list dialog: when several files are dropped onto the main
// window, the templates among them are listed here and one can be chosen.
#include <QDialog>

class QFrame;
class QListWidget;
class QToolButton;

class TFileList_FORM : public QDialog {
    Q_OBJECT
public:
    explicit TFileList_FORM(QWidget* mainWindow);

    // Index of the confirmed entry of lbFileList, counted from 0; -1 when
    // the dialog was cancelled or closed.
    int FileListChoice = -1;

    QListWidget* lbFileList = nullptr;
    QFrame* Panel2 = nullptr;
    QToolButton* sbYes = nullptr;
    QToolButton* sbCancel = nullptr;

    void FormShow();
    void lbFileListClick();
    void sbYesClick();
    void sbCancelClick();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QToolButton* NewButton(const char* name, const QString& caption, const QString& icon);
};
