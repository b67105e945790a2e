// Reading and writing the texts of controls the way the labelling needs them, whatever Qt class
// stands for the original control: captions, hints "short|long|rest", tab strings, item
// strings, status-bar panels and memo lines.
#pragma once

#include <QString>

class QObject;
class QTabBar;
class QTabWidget;
class QWidget;

// The visible text: the title of a group box or menu, the text of a button, label, edit,
// menu item or editable combo box, the tab string of a tab page, the plain text of a memo, or
// a writable "text" property. Returns false when the control has no such text.
bool SetzeSichtbarenText(QObject *element, const QString &text);
QString GibSichtbarenText(const QObject *element);
// Whether SetzeSichtbarenText can write the control's text.
bool HatSichtbarenText(const QObject *element);

// A hint "short|long|rest": the tooltip gets the short part, the status tip the long part;
// the whole text stays in the property "Hinweis", from which GibHinweisText reads it back
// (the tooltip when the property was never set). Returns false for objects without hints.
bool SetzeHinweisText(QObject *element, const QString &hinweis);
QString GibHinweisText(const QObject *element);

// Tab string `index` of a tab bar or tab widget (or of the tab bar directly inside a container
// that stands for a tab control); false when there is no such tab.
bool SetzeTabText(QObject *element, int index, const QString &text);
// Shows or hides the tab of a tab page (a page of a tab widget, or a page of a container whose
// tab bar names the page in its tab data); the page keeps the state in its property
// "TabVisible" as well.
void SetzeReiterSichtbar(QWidget *seite, bool sichtbar);
// Shows or hides tab `index` of `leiste`. Unlike QTabBar::setTabVisible alone, a call that
// leaves the tab as it is changes nothing: the bar's own routine then forgets that an earlier
// change still has to be laid out, and a tab shown again keeps the width of a hidden one.
void SetzeReiterSichtbar(QTabBar *leiste, int index, bool sichtbar);
void SetzeReiterSichtbar(QTabWidget *seiten, int index, bool sichtbar);
// Number of tabs, or -1 when the control has no tabs.
int GibTabAnzahl(const QObject *element);
// Current tab or page index (also of combo boxes and other controls with a "currentIndex"),
// or -1.
int GibTabIndex(const QObject *element);

// Item string `index` of a combo box, list box or radio group (the group box's radio buttons
// in creation order); false when there is no such item.
bool SetzeItemText(QObject *element, int index, const QString &text);

// Text of panel `index` of a status bar: its directly owned labels in creation order.
bool SetzePanelText(QObject *element, int index, const QString &text);
QString GibPanelText(const QObject *element, int index);

// Line `index` of a memo (plain or rich text edit); missing lines are added.
bool SetzeZeilenText(QObject *element, int index, const QString &text);
