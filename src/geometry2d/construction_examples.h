// The plane constructions among the examples (resources/examples/constructions.txt) use, besides
// the function module's verbs, these lines:
//
//   variante 1|2 [immer]   before the arrows: the geometry variant ("Geometrie I" without,
//                          "Geometrie II" with coordinates) into settings byte 7 and the
//                          variant tabs, then the variant switch, which asks nothing: always
//                          with "immer", and (again) when the variant or the module changed
//   kreis K x= y= rx= ry= fuellung= [farbe=] mittefarbe= mittefuell=
//                          circle K with its centre, point 10+K, shown
//   strecke K von=x;y bis=x;y farbe= gestrichelt= fuell=
//                          segment K with unnamed end points of marker `fuell`
#pragma once

void RegistriereKonstruktionsbeispielverben();
