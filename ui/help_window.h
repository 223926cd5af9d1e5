#pragma once
// The help window: the user guide's HTML in a text browser of the program,
// opened at the section of a form field's help topic or of a dialog.
#include <QString>

class QTextBrowser;
class QWidget;

// The guide's anchor of a help topic: "topic-139266" for field 2.
QString HelpAnchorOfTopic(int topic);
// The guide's anchor of a dialog window, by its widget class and title;
// "dialogs" (the chapter of every dialog) for one it has no section of.
QString HelpAnchorOfDialog(const QWidget& dialog);

// The guide's first page: in the folder $SHOWRITE_GUIDE when it is set,
// else installed beside the programs under share/doc/showrite/guide, or
// the guide target's pages when the program runs from its build folder.
// Empty when none is there.
QString FindGuide();

// Shows the help window (one for the run) at anchor of the guide whose
// first page is guideIndex; a guide that is not there is said so in the
// window, with the place it was looked for.
void ShowHelp(const QString& guideIndex, const QString& anchor);
void ShowHelpTopic(int topic);

// The window's browser, for the tests; null before the first ShowHelp.
QTextBrowser* HelpBrowser();

// F1 in any dialog of the program opens the guide at that dialog.
void InstallDialogHelpKey();
