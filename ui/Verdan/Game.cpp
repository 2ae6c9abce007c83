// The game: loading a project to play, typing, testing and saving the result.
#include "ui/Verdan/TForm1.h"

void TForm1::miLoadGameClick() {}
void TForm1::miTestGameClick() {}
void TForm1::tmTestGameTimer() {}
void TForm1::miSaveResultClick() {}
