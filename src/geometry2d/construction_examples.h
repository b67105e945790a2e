// The plane constructions among the examples (resources/examples/constructions.txt) use, besides
// the function module's verbs, these lines:
//
//   variante 1|2 [immer|unbedingt]
//                          before the arrows: the geometry variant ("Geometrie I" without,
//                          "Geometrie II" with coordinates) into settings byte 7 and the
//                          variant tabs, then the variant switch, which asks nothing: always
//                          with "immer", and (again) when the variant or the module changed;
//                          with "unbedingt" exactly once, changed or not
//   kreis K x= y= rx= ry= fuellung= [farbe=] [name=] [mittefarbe=] [mittefuell=]
//                          circle K with its centre, point 10+K, shown
//   strecke K von=x;y bis=x;y fuell= [farbe=] [gestrichelt=]
//                          segment K with unnamed end points of marker `fuell`
//   gerade K ...           line K (Figuren 20+K), as a segment
#pragma once

void RegistriereKonstruktionsbeispielverben();
