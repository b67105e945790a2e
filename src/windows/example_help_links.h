// The help links and the log-scale button of the formula panel's example group: "Hilfe" and
// "Galerie" open a page of the online tutorial through the button's hint, "Logarithmische
// Skalen" opens the menu of the log-scale examples PopupLog3 below itself.
#pragma once

class QObject;

// TForm1.SpeedButton238Click ("Hilfe", page "/fe7.html") and TForm1.SpeedButton253Click
// ("Galerie", page "/galerie13.html"): the sender's hint becomes the tutorial address (text 521)
// and the page while the address is opened (http and https only), and is empty afterwards.
void SpeedButton238Click(QObject *Sender);
void SpeedButton253Click(QObject *Sender);

// TForm1.SpeedButton285Click: PopupLog3 one pixel right of the button's lower left corner, the
// button held down while the menu is open.
void SpeedButton285Click(QObject *Sender);
