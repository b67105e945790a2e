// The tree and urn examples of the stochastics pages are data (resources/examples/
// stochastics_trees.txt and stochastics_urns.txt) loaded by the example library; these are the
// verbs their lines use besides the common ones (blatt, achsentitel, sicht, gitter,
// beschriftung):
//
//   stochnummer 1            the stochastics gallery number written without a place in the
//                            gallery (the exam trees)
//   stochastik baum|urne     drawing held back (resizeoff) from the confirmation on and again
//                            after the reset, then the page "Baum" or "Urne" selected in both
//                            windows with the loader's sender (so no reset question)
//   baum waagerecht=1 slx= sly= sox= soy= sx= sy= rx= ry= stufen= anzahl="1 2 6" [pfadwaag]
//        [u2_sprache2=13] [sox_sprache2=6.5]
//                            the layout of Baumdiagramm2, node 1 of stage 1 current, the node
//                            store emptied to 12 stage arrays of zeroed records for the counts
//   knoten s k mutter= text= farbe= [rand=] [bruch1=] [bruch2=] [pfad=]
//        [quer] [weiss] [rechteck] [verborgen] [gestrichelt] [ohne_rechteck]
//                            node k of stage s; shown unless "verborgen"
//   urne stufen= slx= sly= sox= soy= sx= sy= rx= ry= zuruecklegen= waagerecht=
//        [pfade1= pfade2= pfade3= markiert="1 0 0" farbe1= farbe2= farbe3=]
//        optionen="inhalt wkpfad tupel wkergebnis prozent nummer schwarz transparent relh absh"
//        versuche= [behalte_farben_ab=7]
//                            the urn tree Baumdiagramm; the ten ball kinds emptied (white,
//                            no balls, no text) unless their colours are kept from a kind on
//   kugel k anzahl= [farbe=] text= [quer] [weiss]
//   ende baum|urne           the page's refresh, then drawing allowed again
//
// Colours are 0x00BBGGRR, written in hexadecimal ("0x00FFFF") or decimal.
#pragma once

// Registers the verbs with the example library (once; called by the stochastics installer).
void RegistriereStochastikbeispielverben();
