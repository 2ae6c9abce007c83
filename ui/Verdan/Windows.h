#pragma once
// The seven windows of the program, created once at start in this order and
// alive until it ends. Windows that call each other get this by reference.
class TForm1;
class TEditForm;
class TNaprav;
class TBuilder;
class TAbout;
class TFormEditBase;
class TFileList_FORM;
class QWidget;

struct Windows {
    TForm1* Form1 = nullptr;
    TEditForm* EditForm = nullptr;
    TNaprav* Naprav = nullptr;
    TBuilder* Builder = nullptr;
    TAbout* About = nullptr;
    TFormEditBase* FormEditBase = nullptr;
    TFileList_FORM* FileList_FORM = nullptr;
};

// The main window as a widget, for the windows shown over it (null before
// it is made).
QWidget* MainWindow(const Windows& windows);
