// Opening the record editor from the menu.
#include "ui/Editing/TEditForm.h"
#include "ui/Verdan/TForm1.h"

void TForm1::EditRecordClick() { windows.EditForm->EditRecordClick(); }
