/*
 * Writes ready-made example objects, stored in fixed tables, into the pair of function records
 * that belongs to the object's kind. A preset number counts from 1 and selects the row at nr - 1
 * in both the data table and the appearance table; the appearance row in turn names a shared view
 * variant, also counted from 1. Applying a preset first passes on box colours, view and colour
 * option, then fills the two records field by field. The caption is stored as finished text in the
 * current language, so after a language change it is found again by rebuilding the old titles and
 * comparing. Nothing is drawn here.
 */
#include "space/space_presets.h"

#include "document/document_globals.h"
#include "shell/settings_record.h"
#include "shell/text_table.h"
#include "space/colour_gradient.h"
#include "space/space_functions.h"
#include "space/space_view.h"
#include "windows/graph_window.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>

#include <functional>

// View settings shared by several presets, so a change to one row changes the view of each preset
// that names it; W8 alone serves 20 and 21 and many others. The W number is the position counted
// from 1, and rows must not be reordered without adapting the view column below. W2 moves the
// labels on by one axis: preset 3 draws (0, t, t^2) in the yz plane, and with the labels "", "x",
// "y" the picture reads as the plane curve y = x^2.
const std::array<TRaumansichtVariante, 11> Raumansichtvarianten = {{
    //  names           xz     yz     xy     axes   numbers box    faces coloured
    {"x", "y", "z", false, false, true, true, true, true, true, true},    // W1
    {"", "x", "y", false, true, false, true, true, true, true, true},     // W2
    {"x", "y", "z", false, false, false, false, false, true, true, true}, // W3
    {"x", "y", "z", false, false, true, true, true, false, true, true},   // W4
    {"x", "y", "z", false, false, false, true, true, false, true, true},  // W5
    {"x", "y", "z", true, false, false, true, false, false, true, true},  // W6
    {"x", "y", "z", false, false, true, true, false, false, true, true},  // W7
    {"x", "y", "z", false, false, false, false, false, false, true, true}, // W8
    {"x", "y", "z", false, false, true, false, true, true, true, true},   // W9
    {"x", "y", "z", false, false, false, true, true, true, true, true},   // W10
    {"x", "y", "z", false, false, false, true, false, false, true, true}, // W11
}};

// Numbers are stored as written; multiples of pi are the doubles nearest to them.
const std::array<TRaumbeispielDaten, RaumbeispielAnzahl> Raumbeispieldaten = {{
    {.nr = 1, .titel = "{1312}", .titel2 = nullptr,
     .x = "a* (1 + cos(t))",
     .y = "a*sin(t)",
     .z = "2*a*sin(t/2)",
     .von = 12.566371, .bis = 0, .schritte = 1000,
     .parameter = {2, 0, 0, 0, 0, 0, 0},
     .box = {-2, 6, -4, 4, -4, 4}},
    {.nr = 2, .titel = "{579}", .titel2 = nullptr,
     .x = "1-2*t",
     .y = "-2+4*t",
     .z = "-3+6*t",
     .von = 1, .bis = 0, .schritte = 1000,
     .parameter = {2, 0, 0, 0, 0, 0, 0},
     .box = {-3, 3, -3, 3, -3, 3}},
    {.nr = 3, .titel = "{88}", .titel2 = nullptr,
     .x = "0",
     .y = "t",
     .z = "t^2",
     .von = 2, .bis = -2, .schritte = 1000,
     .parameter = {0, 0, 0, 0, 0, 0, 0},
     .box = {-5, 5, -5, 5, -5, 5}},
    {.nr = 4, .titel = "{1311}", .titel2 = nullptr,
     .x = "sin(t)+2*sin(2*t)",
     .y = "cos(t)-2*cos(2*t)",
     .z = "-sin(3*t)",
     .von = 6.2831853, .bis = 0, .schritte = 1000,
     .parameter = {0, 0, 0, 0, 0, 0, 0},
     .box = {-3, 3, -3, 3, -3, 3}},
    {.nr = 5, .titel = "{1330} 1{1376}", .titel2 = nullptr,
     .x = "(a+b*cos(c*t))*cos(d*t)",
     .y = "(a+b*cos(c*t))*sin(d*t)",
     .z = "b*sin(c*t)",
     .von = 6.283185307179586, .bis = 0, .schritte = 1000,
     .parameter = {70, 30, 7, 2, 0, 0, 0},
     .box = {-100, 100, -100, 100, -100, 100}},
    {.nr = 6, .titel = "{1330} 2{1376}", .titel2 = nullptr,
     .x = "(a+b*cos(c*t))*cos(d*t)",
     .y = "(a+b*cos(c*t))*sin(d*t)",
     .z = "b*sin(c*t)",
     .von = 6.283185307179586, .bis = 0, .schritte = 1000,
     .parameter = {70, 30, 15, 2, 0, 0, 0},
     .box = {-100, 100, -100, 100, -100, 100}},
    {.nr = 7, .titel = "{1062}", .titel2 = nullptr,
     .x = "sin(2*Pi*t)*exp(-0,1*t)",
     .y = "cos(2*Pi*t)*exp(-0,1*t)",
     .z = "2*t*exp(-0,1*t)",
     .von = 50, .bis = 0, .schritte = 3000,
     .parameter = {0, 0, 0, 0, 0, 0, 0},
     .box = {-1, 1, -1, 1, -1, 8}},
    {.nr = 8, .titel = "{1314}", .titel2 = nullptr,
     .x = "b*cos(t)/sqrt(a^2*t^2+1)",
     .y = "b*sin(t)/sqrt(a^2*t^2+1)",
     .z = "-a*b*t/sqrt(a^2*t^2+1)",
     .von = 37.69911184307752, .bis = -37.69911184307752, .schritte = 1000,
     .parameter = {0.1, 4, 0, 0, 0, 0, 0},
     .box = {-5, 5, -5, 5, -5, 5}},
    {.nr = 9, .titel = "{1316}", .titel2 = nullptr,
     .x = "a*cos(b*t)",
     .y = "a*sin(b*t)",
     .z = "c*t",
     .von = -12.566370614359172, .bis = 12.566370614359172, .schritte = 1000,
     .parameter = {2.5, 3, 0.4, 0, 0, 0, 0},
     .box = {-5, 5, -5, 5, -5, 5}},
    {.nr = 10, .titel = "{1050} 1", .titel2 = nullptr,
     .x = "a*cos(b*t+e)",
     .y = "a*cos(c*t+f)",
     .z = "a*cos(d*t+f)",
     .von = 6.283185307179586, .bis = 0, .schritte = 1000,
     .parameter = {50, 1, 2, 1, 0, 1.5707963267948966, 0},
     .box = {-100, 100, -100, 100, -100, 100}},
    {.nr = 11, .titel = "{1050} 2", .titel2 = nullptr,
     .x = "a*cos(b*t+e)",
     .y = "a*cos(c*t+f)",
     .z = "a*cos(d*t+f)",
     .von = 6.283185307179586, .bis = 0, .schritte = 1000,
     .parameter = {50, 3, 5, 2, 0, 1.5707963267948966, 0},
     .box = {-100, 100, -100, 100, -100, 100}},
    {.nr = 12, .titel = "{1050} 3", .titel2 = nullptr,
     .x = "a*t*sin(b*t)",
     .y = "a*t*sin(c*t+e)",
     .z = "a*t*sin(d*t+f)",
     .von = 322, .bis = 0, .schritte = 10000,
     .parameter = {0.09, 1.33, 1.35, 1.31, 0.7853981633974483, 3.141592653589793, 0},
     .box = {-30, 30, -30, 30, -30, 30}},
    {.nr = 13, .titel = "{1326}", .titel2 = nullptr,
     .x = "2+0*u-3*v",
     .y = "-2+0*u+4*v",
     .z = "1+5*u+0*v",
     .von = 0, .bis = 1, .schritte = 40, .vvon = 0, .vbis = 1, .vschritte = 40,
     .parameter = {0, 0, 0, 0, 0, 0, 0},
     .box = {-4, 4, -4, 4, -1, 7}},
    {.nr = 14, .titel = "{25}", .titel2 = nullptr,
     .x = "u*sin(v)",
     .y = "u*cos(v)",
     .z = "u^2",
     .von = 0, .bis = 2, .schritte = 30, .vvon = 0, .vbis = 6.283185307179586, .vschritte = 60,
     .parameter = {0, 0, 0, 0, 0, 0, 0},
     .box = {-3, 3, -3, 3, -1, 5}},
    {.nr = 15, .titel = "{24}", .titel2 = nullptr,
     .x = "[u^2] *sin(v)",
     .y = "u",
     .z = "[u^2] *cos(v)",
     .von = -2, .bis = 2, .schritte = 40, .vvon = 0, .vbis = 6.283185307179586, .vschritte = 60,
     .parameter = {0, 0, 0, 0, 0, 0, 0},
     .box = {-4, 4, -4, 4, -4, 4}},
    {.nr = 16, .titel = "{1377}", .titel2 = nullptr,
     .x = "u",
     .y = "v",
     .z = " 1/(u^2+v^2)",
     .von = -1.5, .bis = 1.5, .schritte = 30, .vvon = -1.5, .vbis = 1.5, .vschritte = 30,
     .parameter = {0, 0, 0, 0, 0, 0, 0},
     .box = {-1.5, 1.5, -1.5, 1.5, -1, 14}},
    {.nr = 17, .titel = "{1330}", .titel2 = nullptr,
     .x = "(a+b*cos(v))*cos(u)",
     .y = "(a+b*cos(v))*sin(u)",
     .z = "b*sin(v)",
     .von = 0, .bis = 6.283185307179586, .schritte = 50, .vvon = 0, .vbis = 6.283185307179586, .vschritte = 25,
     .parameter = {20, 10, 0, 0, 0, 0, 0},
     .box = {-30, 30, -30, 30, -30, 30}},
    {.nr = 18, .titel = "{1329}", .titel2 = nullptr,
     .x = "a*cos(u)*cos(v)",
     .y = "b*cos(u)*sin(v)",
     .z = "c*sin(u)",
     .von = 0, .bis = 6.283185307179586, .schritte = 60, .vvon = 0, .vbis = 3.141592653589793, .vschritte = 30,
     .parameter = {20, 20, 30, 0, 0, 0, 0},
     .box = {-30, 30, -30, 30, -30, 30}},
    {.nr = 19, .titel = "{1331}", .titel2 = nullptr,
     .x = "b*(1-sin(u))*cos(u)+(d-cos(u))*cos(v)*(2*exp(-(u/2-Pi)^2)-1)",
     .y = "(d-cos(u))*sin(v)",
     .z = "c*sin(u)+1/2*(d-cos(u))*sin(u)*cos(v)*exp(-(u-3*Pi/2)^2)",
     .von = 0, .bis = 6.283185307179586, .schritte = 60, .vvon = 0, .vbis = 6.283185307179586, .vschritte = 30,
     .parameter = {0, 2, 5, 1.9, 0, 0, 0},
     .box = {-6, 6, -6, 6, -6, 6}},
    {.nr = 20, .titel = "{1336}", .titel2 = nullptr,
     .x = "cos(v)*(1+u/2*cos(v/2))",
     .y = "sin(v)*(1+u/2*cos(v/2))",
     .z = "u/2*sin(v/2)",
     .von = -1, .bis = 1, .schritte = 20, .vvon = 0, .vbis = 6.283185307179586, .vschritte = 100,
     .parameter = {0, 0, 0, 0, 0, 0, 0},
     .box = {-1.5, 1.5, -1.5, 1.5, -0.8, 0.8}},
    {.nr = 21, .titel = "{1332}", .titel2 = nullptr,
     .x = "exp(f*u)*(d+a*cos(v))*cos(c*u)",
     .y = "g*exp(f*u)*(d+a*cos(v))*sin(c*u)",
     .z = "exp(f*u)*(e+b*sin(v))",
     .von = -20, .bis = 1, .schritte = 150, .vvon = 0, .vbis = 6.283185307179586, .vschritte = 40,
     .parameter = {1, 0.6, 1, 1, 0, 0.18, 1},
     .box = {-2, 2, -2, 2, -2, 2}},
    {.nr = 22, .titel = "Pseudoheliceras subcatenatum", .titel2 = nullptr,
     .x = "exp(f*u)*(d+a*cos(v))*cos(c*u)",
     .y = "g*exp(f*u)*(d+a*cos(v))*sin(c*u)",
     .z = "exp(f*u)*(e+b*sin(v))",
     .von = -50, .bis = -1, .schritte = 250, .vvon = 0, .vbis = 6.283185307179586, .vschritte = 30,
     .parameter = {1.6, 1.6, 1, 1.5, -7, 0.075, 1},
     .box = {-4, 4, -4, 4, -8, 0}},
    {.nr = 23, .titel = "Bellerophina", .titel2 = nullptr,
     .x = "exp(f*u)*(d+a*cos(v))*cos(c*u)",
     .y = "g*exp(f*u)*(d+a*cos(v))*sin(c*u)",
     .z = "exp(f*u)*(e+b*sin(v))",
     .von = -1, .bis = -20, .schritte = 200, .vvon = 0, .vbis = 6.283185307179586, .vschritte = 50,
     .parameter = {0.85, 1.2, 1, 0.75, 0, 0.06, 1},
     .box = {-1.5, 1.5, -1.5, 1.5, -1.5, 1.5}},
    {.nr = 24, .titel = "Mya arenaria", .titel2 = nullptr,
     .x = "exp(f*u)*(d+a*cos(v))*cos(c*u)",
     .y = "g*exp(f*u)*(d+a*cos(v))*sin(c*u)",
     .z = "exp(f*u)*(e+b*sin(v))",
     .von = 0.52, .bis = -1, .schritte = 70, .vvon = 0, .vbis = 6.283185307179586, .vschritte = 50,
     .parameter = {0.85, 1.6, 3, 0.9, 0.2, 2.5, -1},
     .box = {-6, 6, -9, 3, -5.5, 6.5}},
    {.nr = 25, .titel = "Turitella", .titel2 = nullptr,
     .x = "exp(f*u)*(d+a*cos(v))*cos(c*u)",
     .y = "g*exp(f*u)*(d+a*cos(v))*sin(c*u)",
     .z = "exp(f*u)*(e+b*sin(v))",
     .von = -50, .bis = 1, .schritte = 200, .vvon = 0, .vbis = 6.283185307179586, .vschritte = 30,
     .parameter = {0.7, 0.7, 1.2, 0.1, -4.5, 0.04, 1},
     .box = {-2.5, 2.5, -2.5, 2.5, -5.5, -0.5}},
    {.nr = 26, .titel = "Astroceras", .titel2 = nullptr,
     .x = "exp(f*u)*(d+a*cos(v))*cos(c*u)",
     .y = "g*exp(f*u)*(d+a*cos(v))*sin(c*u)",
     .z = "exp(f*u)*(e+b*sin(v))",
     .von = -50, .bis = 1, .schritte = 300, .vvon = 0, .vbis = 6.283185307179586, .vschritte = 30,
     .parameter = {1.25, 1.25, 1, 3.5, 0, 0.12, 1},
     .box = {-3.5, 5, -4, 4.5, -4.5, 4}},
    {.nr = 27, .titel = "Euhoplites", .titel2 = nullptr,
     .x = "exp(f*u)*(d+a*cos(v))*cos(c*u)",
     .y = "g*exp(f*u)*(d+a*cos(v))*sin(c*u)",
     .z = "exp(f*u)*(e+b*sin(v))",
     .von = -50, .bis = 1, .schritte = 350, .vvon = 0, .vbis = 6.283185307179586, .vschritte = 30,
     .parameter = {0.6, 0.4, 1, 0.9, 0, 0.1626, 1},
     .box = {-1.5, 1.5, -1.5, 1.5, -1.5, 1.5}},
    {.nr = 28, .titel = "Natica stellata", .titel2 = nullptr,
     .x = "exp(f*u)*(d+a*cos(v))*cos(c*u)",
     .y = "g*exp(f*u)*(d+a*cos(v))*sin(c*u)",
     .z = "exp(f*u)*(e+b*sin(v))",
     .von = -50, .bis = 1, .schritte = 300, .vvon = 0, .vbis = 6.283185307179586, .vschritte = 40,
     .parameter = {2.6, 2.4, 1, 1.25, -2.8, 0.18, 1},
     .box = {-2.5, 4.5, -3, 4, -6.5, 0.5}},
    {.nr = 29, .titel = "{1338} 1{1362}", .titel2 = "{1362} {1338} 1",
     .x = "sin(a*y)-z*cos(b*x)",
     .y = "z*sin(c*x)-cos(d*y)",
     .z = "sin(x)",
     .schritte = 20000, .start = {1, 1, 1}, .vorlauf = 12,
     .parameter = {2.24, 0.43, -0.65, -2.43, 0, 0, 0},
     .box = {-3, 3, -3, 3, -1.5, 1.5}},
    {.nr = 30, .titel = "{1338} 2{1362}", .titel2 = "{1362} {1338} 2",
     .x = "sin(a*y)-z*cos(b*x)",
     .y = "z*sin(c*x)-cos(d*y)",
     .z = "sin(x)",
     .schritte = 20000, .start = {1, 1, 1}, .vorlauf = 80,
     .parameter = {-0.759494, 2.449367, 1.253165, 1.5, 0, 0, 0},
     .box = {-0.3, 0.9, -1.1, 0.1, -0.5, 0.7}},
    {.nr = 31, .titel = "{1340}{1362}", .titel2 = "{1362} {1340}",
     .x = "a+y-y*z",
     .y = "b+z-x*z",
     .z = "c+x-x*y",
     .schritte = 20000, .start = {0, 0, 0}, .vorlauf = 100,
     .parameter = {1.586, 1.124, 0.281, 0, 0, 0, 0},
     .box = {-0.3, 2.7, -1, 2, -0.6, 2.4}},
    {.nr = 32, .titel = "{1341}{1362}", .titel2 = "{1362} {1341}",
     .x = "a+y-z*(b+y)",
     .y = "c+z-x*(d+z)",
     .z = "e+x-y*(f+x)",
     .schritte = 20000, .start = {1, 1, 1}, .vorlauf = 80,
     .parameter = {-0.237, 0.453, 0.486, 0.616, 1.141, 0.483, 0},
     .box = {-2, 2, -1, 3, -1, 3}},
    {.nr = 33, .titel = "{1292} 1{1362}", .titel2 = "{1362} Лоренца 1",
     .x = "x+a*(y-x)*d",
     .y = "y+(b*x-y-z*x)*d",
     .z = "z+(x*y-c*z)*d",
     .schritte = 20000, .start = {1, 1, 1}, .vorlauf = 80,
     .parameter = {16.29, 11.426, 4.669, 0.058, 0, 0, 0},
     .box = {-30, 30, -30, 30, -5, 30}},
    {.nr = 34, .titel = "{1292} 2{1362}", .titel2 = "{1362} Лоренца 2",
     .x = "x+(-a*x-y^2-z^2+a*f)*d",
     .y = "y+(-y+x*y-b*x*z+g)*d",
     .z = "z+(-z+b*x*y+x*z)*d",
     .schritte = 40000, .start = {1, 1, 1}, .vorlauf = 80,
     .parameter = {1.111, 1.479, 0, 0.135, 0, 4.494, 0.44},
     .box = {-4, 5, -4, 5, -4, 5}},
    {.nr = 35, .titel = "{1339} 1{1362}", .titel2 = "{1362} {1339} 1",
     .x = "sin(a*y)-cos(b*x)",
     .y = "sin(c*x)-cos(d*y)",
     .z = "e*x-f*x*y",
     .schritte = 20000, .start = {0.5, 0.1, 0}, .vorlauf = 20,
     .parameter = {-2, -2, -2, -2, 1.5, 0.1, 0},
     .box = {-3, 3, -3, 3, -3, 3}},
    {.nr = 36, .titel = "{1339} 2{1362}", .titel2 = "{1362} {1339} 2",
     .x = "sin(a*y)-cos(b*x)",
     .y = "sin(c*x)-cos(d*y)",
     .z = "e*x-f*x*y",
     .schritte = 20000, .start = {0.5, 0.1, 0}, .vorlauf = 20,
     .parameter = {2, -2, 2, -2, 1, 0.7, 0},
     .box = {-3, 3, -3, 3, -3, 3}},
    {.nr = 37, .titel = "{1342}{1362}", .titel2 = "{1362} {1342}",
     .x = "x^2-y^2+a*x+b*y",
     .y = "2*x*y-2*x+0,5*y",
     .z = "c-x+x*y",
     .schritte = 20000, .start = {0.1, 0, 0}, .vorlauf = 10,
     .parameter = {0.9, 0.6013, 0.3, 0, 0, 0, 0},
     .box = {-1.6, 0.6, -0.6, 1.6, -0.5, 1.7}},
    {.nr = 38, .titel = "{1366}{1362}", .titel2 = "{1362} {1366}",
     .x = "1-y+abs(x)",
     .y = "x",
     .z = "abs(y)-x",
     .schritte = 20000, .start = {-0.11, 0, 0}, .vorlauf = 10,
     .parameter = {0.5, 0.1, 0, 0, 0, 0, 0},
     .box = {-4, 8, -4, 8, -4, 8}},
    {.nr = 39, .titel = "{1343}{1362}", .titel2 = "{1362} {1343}",
     .x = "y*(1+sin(a*x))-b*sqrt(abs(x))",
     .y = "c-x",
     .z = "d+x-x*y",
     .schritte = 20000, .start = {0, 0, 0}, .vorlauf = 100,
     .parameter = {0.7, 1.2, 0.21, 0.2, 0, 0, 0},
     .box = {-1, 0.4, -0.2, 1.2, -0.5, 0.7}},
    {.nr = 40, .titel = "{1344}{1362}", .titel2 = "{1362} {1344}",
     .x = "a*x+(1-a)*(1-d*y^2)",
     .y = "x",
     .z = "x-2*x*y",
     .schritte = 20000, .start = {0, 0, 0}, .vorlauf = 100,
     .parameter = {0.3, 0, 0, 2.04, 0, 0, 0},
     .box = {-0.5, 1, -0.5, 1, -0.5, 1}},
    {.nr = 41, .titel = "{1360}", .titel2 = nullptr,
     .x = "a*(y-x)",
     .y = "x*(b-z)-y",
     .z = "x*y-c*z",
     .schritte = 10000, .start = {1, 1, 1}, .vorlauf = 80, .h = 0.01,
     .parameter = {10, 28, 2.667, 0, 0, 0, 0},
     .box = {-30, 30, -30, 30, -10, 50}},
    {.nr = 42, .titel = "{1361}", .titel2 = nullptr,
     .x = "-(y+z)",
     .y = "x+a*y",
     .z = "b+(x-c)*z",
     .schritte = 26000, .start = {2, 1, 2}, .vorlauf = 0, .h = 0.019,
     .parameter = {0.1, 0.1, 13.1, 0, 0, 0, 0},
     .box = {-30, 30, -30, 30, -10, 50}},
    {.nr = 43, .titel = "{1364}", .titel2 = nullptr,
     .x = "a*(y-x-(e*x+1/2*(d-e)*(abs(x+1)-abs(x-1))))",
     .y = "b*(x-y+z)",
     .z = "-c*y",
     .schritte = 15000, .start = {0.1, 0.1, 0.1}, .vorlauf = 30, .h = 0.013,
     .parameter = {15.6, 1, 25.58, -1.9, 0, 0, 0},
     .box = {-3, 3, -3, 3, -12, 12}},
    {.nr = 44, .titel = "{1365}", .titel2 = nullptr,
     .x = "x-x*y+c*x^2-a*z*x^2",
     .y = "-y+x*y",
     .z = "-b*z+a*z*x^2",
     .schritte = 16674, .start = {1, 1, 1}, .vorlauf = 600, .h = 0.01,
     .parameter = {2.9851, 3.003, 2, 0, 0, 0, 0},
     .box = {-0.1, 1.4, -0.1, 1.4, -0.1, 1.4}},
    {.nr = 45, .titel = "{1322}{1362}", .titel2 = "{1362} {1322}",
     .x = "a*(y-x)",
     .y = "(c-a)*x-x*z+c*y",
     .z = "x*y-b*z",
     .schritte = 25000, .start = {1, 1, 29}, .vorlauf = 30, .h = 0.003,
     .parameter = {35, 2.6667, 28, 0, 0, 0, 0},
     .box = {-30, 30, -30, 30, -10, 50}},
    {.nr = 46, .titel = "{1323}{1362}", .titel2 = "{1362} {1323}",
     .x = "(z-b)*x-d*y",
     .y = "d*x+(z-b)*y",
     .z = "c+a*z-z^3/3-(x^2+y^2)*(1+e*z)+f*z*x^3",
     .schritte = 20000, .start = {0.1, 0, 0}, .vorlauf = 0, .h = 0.0101,
     .parameter = {0.95, 0.7, 0.6, 3.5, 0.25, 0.1, 0},
     .box = {-1.6, 1.6, -1.6, 1.6, -0.7, 2.1}},
    {.nr = 47, .titel = "{1320}{1362}", .titel2 = "{1362} {1320}",
     .x = "x*(4-y)+a*z",
     .y = "-y*(1-x^2)",
     .z = "-x*(1,5-b*z)-0,05*z",
     .schritte = 20000, .start = {1, 1, 0.1}, .vorlauf = 0, .h = 0.0062,
     .parameter = {0.3, 1, 0, 0, 0, 0, 0},
     .box = {-6, 7, -1, 12, -8, 5}},
    {.nr = 48, .titel = "{1325}{1362}", .titel2 = "{1362} {1325}",
     .x = "a*(y-x)+d*x*z",
     .y = "f*y-x*z",
     .z = "c*z+x*y-e*x^2",
     .schritte = 40000, .start = {0.1, 1, -0.1}, .vorlauf = 0, .h = 0.001,
     .parameter = {40, 0, 0.833, 0.5, 0.65, 20, 0},
     .box = {-70, 70, -70, 70, -40, 100}},
    {.nr = 49, .titel = "{1324}{1362} {707} TSUCS 2{1362}", .titel2 = "{1362} {1324}",
     .x = "a*(y-x)+d*x*z",
     .y = "b*x+f*y-x*z",
     .z = "c*z+x*y-e*x^2",
     .schritte = 40000, .start = {0.349, 0, -0.16}, .vorlauf = 0, .h = 0.00035,
     .parameter = {40, 55, 1.833, 0.16, 0.65, 20, 0},
     .box = {-180, 180, -180, 180, -100, 260}},
    {.nr = 50, .titel = "{1319}{1362}", .titel2 = "{1362} {1319}",
     .x = "-a*x-4*y-4*z-y^2",
     .y = "-a*y-4*z-4*x-z^2",
     .z = "-a*z-4*x-4*y-x^2",
     .schritte = 30000, .start = {1, 0, 0}, .vorlauf = 0, .h = 0.005,
     .parameter = {1.4, 0, 0, 0, 0, 0, 0},
     .box = {-16, 8, -16, 8, -16, 8}},
    {.nr = 51, .titel = "{1321}{1362}", .titel2 = "{1362} {1321}",
     .x = "y",
     .y = "-x+y*z",
     .z = "a-y^2",
     .schritte = 60000, .start = {1, 0, 0}, .vorlauf = 0, .h = 0.004,
     .parameter = {1.5, 0, 0, 0, 0, 0, 0},
     .box = {-5, 5, -5, 5, -5, 5}},
    {.nr = 52, .titel = "{1318}{1362}", .titel2 = "{1362} {1318}",
     .x = "y",
     .y = "z",
     .z = "-a*x-b*y-z+c*x^3",
     .schritte = 30000, .start = {0.1, 0, 0}, .vorlauf = 0, .h = 0.009,
     .parameter = {-5.5, 3.5, -1, 0, 0, 0, 0},
     .box = {-12, 12, -12, 12, -12, 12}},
}};

// No., box scheme, view variant, angle X, angle Z, magnification, rotating, rotation code,
// colour option, colours (Farbe, Farbe2, Farbe3, record 2 Farbe), colour mode, formula,
// gradient colours, separating plane, style, thin.
const std::array<TRaumbeispielAussehen, RaumbeispielAnzahl> Raumbeispielaussehen = {{
    {1, 1, 1, 294, 45, 409, false, 1, 2, {0xFFFF00, 0x00FF00, 0x0080FF, 0x00FFFF}, 2, 1, 3, 1, 0, false},
    {2, 1, 1, 294, 45, 409, true, 1, 0, {0x0000FF, 0x808080, kBleibt, kBleibt}, 3, kBleibt, 3, 3, 0, false},
    {3, 1, 2, 294, 45, 409, false, 1, 0, {0x0000FF, 0x808080, 0x0080FF, 0xFFFFFF}, 3, 1, kBleibt, 3, 0, false},
    {4, 3, 1, 294, 45, 409, true, 1, 10, {0xFF00FF, 0xFF0080, 0xFF0000, 0xFF4040}, 2, 1, 4, 1, 0, false},
    {5, 2, 3, 311, 45, 409, true, 2, 9, {0x00FFFF, 0x00FF80, 0x00FF00, 0x40FF40}, 2, 1, 3, 1, 0, false},
    {6, 4, 3, 294, 45, 409, true, 2, 10, {0xFF00FF, 0xFF0080, 0xFF0000, 0xFF4040}, 2, 1, 3, 1, 0, false},
    {7, 4, 4, 294, 45, 380, true, 1, 4, {0x0000FF, 0xFF00FF, 0xD7D700, 0xFF8080}, 2, 1, 3, 1, 0, false},
    {8, 1, 3, 294, 45, 409, true, 1, 3, {0x00FFFF, 0x8000FF, 0xFF8000, 0xFFFF00}, 2, 1, 3, 1, 0, false},
    {9, 1, 5, 294, 45, 350, true, 1, 0, {0x808080, 0x3E3E3E, 0x0080FF, 0xFFFFFF}, 3, 1, 3, 3, 0, false},
    {10, 4, 6, 270, 270, 380, true, -3, 10, {0xFF00FF, 0xFF0080, 0xFF0000, 0xFF4040}, 2, 2, 3, 1, 0, false},
    {11, 3, 7, 0, 270, 380, true, -3, 11, {0xFFFF00, 0xFF8000, 0xFF0000, 0xFF4040}, 2, 1, 3, 1, 0, false},
    {12, 2, 4, 294, 45, 380, true, 1, 8, {0x00FFFF, 0x0080FF, 0x0000FF, 0x4040FF}, 2, 5, 4, 1, 0, true},
    {13, 1, 1, 294, 45, 409, false, 1, 4, {0x0000FF, 0xFF00FF, 0xD7D700, 0xFF8080}, 1, 2, 3, kBleibt, 0, true},
    {14, 1, 2, 270, 0, 409, true, 1, 0, {0x8000FF, 0xFF00FF, 0xFF8000, 0xFF8080}, 2, 2, 3, kBleibt, 0, true},
    {15, 1, 2, 270, 0, 409, true, -1, 0, {0x8000FF, 0xFF00FF, 0xFF8000, 0xFF8080}, 2, 2, 3, kBleibt, 0, true},
    {16, 4, 3, 294, 160, 409, true, 1, 4, {0x0000FF, 0xFF00FF, 0xD7D700, 0xFF8080}, 3, 6, 4, kBleibt, 0, true},
    {17, 4, 3, 305, 45, 409, true, 1, 5, {0x8000FF, 0xFF00FF, 0xFF8000, 0xFF8080}, 3, 5, 3, kBleibt, 0, true},
    {18, 3, 3, 294, 45, 409, true, 1, 0, {0x00FFFF, 0x80FF00, 0xFF8000, 0xFF8080}, 2, 3, 4, kBleibt, 0, true},
    {19, 3, 8, 294, 45, 326, true, 1, 0, {0x8000FF, 0xFF00FF, 0xFF8000, 0xFF8080}, 2, 3, 3, kBleibt, 0, true},
    {20, 2, 8, 301, 45, 307, true, 1, 2, {0xFFFF00, 0x00FF00, 0x0080FF, 0x00FFFF}, 2, 5, 3, kBleibt, 0, true},
    {21, 2, 8, 293, 100, 275, true, 1, 9, {0x00FFFF, 0x00FF80, 0x00FF00, 0x40FF40}, 2, 1, 3, kBleibt, 0, true},
    {22, 4, 8, 294, 45, 340, true, 1, 0, {0x8000FF, 0xFF00FF, 0xFF8000, 0xFF8080}, 2, 2, 3, kBleibt, 0, true},
    {23, 1, 8, 294, 45, 294, true, 1, 7, {0x3E3E3E, 0x808080, 0xA8A8A8, 0xD2D2D2}, 2, 2, 3, kBleibt, 0, true},
    {24, 2, 8, 294, 180, 326, true, 1, 2, {0xFFFF00, 0x00FF00, 0x0080FF, 0x00FFFF}, 2, 3, 3, kBleibt, 0, true},
    {25, 3, 8, 294, 160, 326, true, 1, 11, {0xFFFF00, 0xFF8000, 0xFF0000, 0xFF4040}, 2, 4, 3, kBleibt, 0, true},
    {26, 2, 8, 294, 160, 326, true, 1, 2, {0xFFFF00, 0x00FF00, 0x0080FF, 0x00FFFF}, 2, 4, 3, kBleibt, 0, true},
    {27, 1, 8, 294, 160, 300, true, 1, 7, {0x3E3E3E, 0x808080, 0xA8A8A8, 0xD2D2D2}, 3, 3, 2, kBleibt, 0, true},
    {28, 2, 8, 294, 160, 326, true, 1, 2, {0xFFFF00, 0x00FF00, 0x0080FF, 0x00FFFF}, 3, 5, 4, kBleibt, 0, true},
    {29, 1, 1, 294, 45, 409, false, 1, 3, {0x00FFFF, 0x8000FF, 0xFF8000, 0xFFFF00}, 2, 1, 3, 1, 1, true},
    {30, 4, 1, 294, 26, 409, true, 1, 4, {0x0000FF, 0xFF00FF, 0xD7D700, 0xFF8080}, 2, 3, 3, 1, 1, true},
    {31, 4, 8, 294, 26, 330, true, 1, 4, {0x0000FF, 0xFF00FF, 0xD7D700, 0xFF8080}, 2, 2, 4, 1, 1, true},
    {32, 2, 8, 294, 26, 221, true, 1, 2, {0xFFFF00, 0x00FF00, 0x0080FF, 0x00FFFF}, 2, 5, 3, 1, 1, true},
    {33, 2, 1, 294, 135, 409, true, 1, 2, {0xFFFF00, 0x00FF00, 0x0080FF, 0x00FFFF}, 2, 3, 4, 1, 1, true},
    {34, 2, 8, 294, 26, 322, true, 1, 8, {0x00FFFF, 0x0080FF, 0x0000FF, 0x4040FF}, 2, 3, 3, 1, 1, true},
    {35, 2, 8, 360, 26, 361, true, -3, 3, {0x00FFFF, 0x8000FF, 0xFF8000, 0xFFFF00}, 2, 1, 3, 1, 1, true},
    {36, 2, 8, 360, 26, 322, true, -3, 8, {0x00FFFF, 0x0080FF, 0x0000FF, 0x4040FF}, 2, 1, 3, 1, 1, true},
    {37, 2, 4, 0, 270, 386, true, -3, 3, {0x00FFFF, 0x8000FF, 0xFF8000, 0xFFFF00}, 2, 1, 3, 1, 1, true},
    {38, 4, 9, 0, 90, 409, true, -3, 3, {0x00FFFF, 0x8000FF, 0xFF8000, 0xFFFF00}, 2, 3, 3, 1, 1, true},
    {39, 4, 4, 0, 270, 386, true, -3, 3, {0x00FFFF, 0x8000FF, 0xFF8000, 0xFFFF00}, 2, 1, 4, 1, 1, true},
    {40, 4, 4, 0, 270, 386, true, -3, 3, {0x00FFFF, 0x8000FF, 0xFF8000, 0xFFFF00}, 2, 1, 3, 1, 1, true},
    {41, 1, 1, 294, 45, 409, false, 1, 0, {0x00FFFF, 0x8000FF, 0xFF8000, 0xFFFF00}, 2, 1, 3, 1, 0, true},
    {42, 4, 1, 294, 305, 409, true, 1, 1, {0x00FFFF, 0xFFFF00, 0xFF00FF, 0xFF0000}, 2, 2, 4, 1, 0, true},
    {43, 3, 10, 294, 52, 409, true, 1, 0, {0x00FFFF, 0x8000FF, 0xFF8000, 0xFF8080}, 2, 2, 3, 1, 0, true},
    {44, 3, 1, 294, 52, 409, true, 1, 0, {0x00FFFF, 0x0080FF, 0xFF8000, 0xFFFF00}, 2, 3, 4, kBleibt, 0, true},
    {45, 2, 1, 294, 52, 409, true, 1, 2, {0xFFFF00, 0x00FF00, 0x0080FF, 0x0000FF}, 2, 3, 4, 1, 0, true},
    {46, 3, 3, 294, 52, 396, true, 1, 3, {0x00FFFF, 0x8000FF, 0xFF8000, 0xFFFF00}, 2, 3, 3, 1, 0, true},
    {47, 3, 8, 294, 52, 309, true, 1, 3, {0x00FFFF, 0x8000FF, 0xFF8000, 0xFFFF00}, 2, 3, 4, 1, 0, true},
    {48, 3, 8, 294, 26, 290, true, 1, 3, {0x00FFFF, 0x8000FF, 0xFF8000, 0xFFFF00}, 2, 3, 3, 1, 0, true},
    {49, 3, 8, 294, 52, 314, true, 1, 8, {0x00FFFF, 0x0080FF, 0x0000FF, 0x4040FF}, 2, 3, 3, 1, 0, true},
    {50, 3, 8, 294, 64, 346, true, 1, 0, {0x00FFFF, 0x8000FF, 0xFF8000, 0xFFFF00}, 2, 1, 3, 1, 0, true},
    {51, 2, 3, 294, 26, 393, true, 1, 8, {0x00FFFF, 0x0080FF, 0x0000FF, 0x4040FF}, 2, 6, 3, 1, 0, true},
    {52, 2, 11, 294, 52, 342, true, 1, 2, {0xFFFF00, 0x00FF00, 0x0080FF, 0x00FFFF}, 2, 2, 4, 1, 0, true},
}};

// The kind follows from the number alone: 1 to 12 are curves, 13 to 28 surfaces, 29 to 40
// sequences and 41 to 52 attractors. A row inserted into the tables in the middle shifts the later
// numbers, so these limits have to move with it. There is no range check: 0 would give raParameter
// and 60 raAttraktoren, which is why the setters test the number before they ask for the kind.
int RaumbeispielArt(int nr)
{
    return nr <= 12 ? raParameter : nr <= 28 ? raOberflaechen : nr <= 40 ? raFolgen : raAttraktoren;
}

namespace {

// Builds the title of a preset by replacing each {n} in its pattern with text(n) and copying the
// characters between them unchanged. The text source is a parameter so that the same code can
// produce a title from the current texts or from an earlier list.
QString Titel(int nr, const std::function<QString(int)> &text)
{
    // A number outside the table yields an empty title instead of an access beyond the array.
    if (nr < 1 || nr > RaumbeispielAnzahl)
        return {};
    // The row is found by its position, not by the nr written in it, so row k of the table must
    // carry the number k + 1.
    const TRaumbeispielDaten &d = Raumbeispieldaten[std::size_t(nr - 1)];
    // Language 2 can need another word order: preset 29 has its number before {1362} in the first
    // form and at the end in the second. Where the second form is null, as for presets 1 to 28 and
    // 41 to 44, the first form serves language 2 as well.
    const char *form = Einstellungen.Sprache == 2 && d.titel2 ? d.titel2 : d.titel;
    // The patterns hold characters beyond ASCII, such as the Cyrillic name in preset 33, so they
    // have to be read as UTF-8.
    const QString muster = QString::fromUtf8(form);
    // Static, so the expression is compiled once at the first call; the translation below builds
    // many titles in a row.
    static const QRegularExpression eintrag(QStringLiteral("\\{(\\d+)\\}"));
    QString titel;
    // End of the last placeholder handled, that is the start of the text not yet copied.
    qsizetype ab = 0;
    for (auto it = eintrag.globalMatch(muster); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // Copies the literal text between two placeholders. For "{1330} 1{1376}" the first match
        // covers 0 to 6, so nothing precedes it and ab becomes 6; the second starts at 8, so the
        // two characters " 1" are copied, then text(1376), and ab ends at 14.
        titel += muster.mid(ab, m.capturedStart() - ab);
        titel += text(m.captured(1).toInt());
        ab = m.capturedEnd();
    }
    // Adds what follows the last placeholder. A pattern without placeholders, such as
    // "Bellerophina", never enters the loop, and with ab still 0 it is returned whole.
    return titel + muster.mid(ab);
}

} // namespace

// The title in the texts now in force, as it is stored in the caption by SetzeRaumbeispiel.
QString RaumbeispielTitel(int nr)
{
    return Titel(nr, Sprachtext);
}

// The same title from a given list of texts, where n in {n} is the index into the list. An index
// outside the list contributes an empty string, because value() checks the range.
QString RaumbeispielTitel(int nr, const QStringList &texte)
{
    // The list may be captured by reference, since Titel calls the function before it returns and
    // does not keep it.
    return Titel(nr, [&texte](int i) { return texte.value(i); });
}

// Replaces captions that still equal a preset title built from the texts in vorher by the title
// built from the current texts. The texts of the new language must therefore be in force before
// the call, and vorher must hold those that were replaced. A caption that equals none of these
// titles, for example one typed by the user, stays as it is.
void UebersetzeRaumbeispieltitel(const QStringList &vorher)
{
    // Each kind has its own pair of records and so its own caption, which lies in the second
    // record of the pair. Up to four captions can change in one call.
    for (int art : {raParameter, raOberflaechen, raFolgen, raAttraktoren}) {
        TFunktionSpeicher &r2 = Raumfunktionen[RaumRecordIndex(art) + 1];
        // Titles are compared within the kind of the record, so a caption that happens to equal
        // the title of another kind's preset is not touched. Numbers are tried in ascending order
        // and the first equal title decides.
        for (int nr = 1; nr <= RaumbeispielAnzahl; ++nr)
            if (RaumbeispielArt(nr) == art && r2.Zustand == RaumbeispielTitel(nr, vorher)) {
                const QString neu = RaumbeispielTitel(nr);
                // The edit shows the caption of one kind, so it is changed just when its text
                // equals the caption being replaced. This comparison needs the old r2.Zustand and
                // has to come before the assignment below. Graphik is tested because the window
                // may not exist yet.
                if (Graphik && Graphik->EditBeschrift3D->text() == r2.Zustand) {
                    // Keeps the edit from announcing the new text as a change, so no connected
                    // slot runs while the record still holds the old caption. The signals return
                    // to their former state at the end of this block.
                    const QSignalBlocker sperre(Graphik->EditBeschrift3D);
                    Graphik->EditBeschrift3D->setText(neu);
                }
                r2.Zustand = neu;
                // Ends the search for this kind. r2.Zustand is now the new title, and going on
                // would compare it with the old titles of later presets and could replace it a
                // second time.
                break;
            }
    }
}

// Fills two records with preset nr. The caller has to pass the pair that suits the kind of nr,
// since the kind decides which fields are written and what they mean. Fields marked kBleibt and
// fields that the kind does not use keep their former content, so the result depends partly on
// what the records held before. A number outside the table changes nothing.
void SetzeRaumbeispiel(int nr, TFunktionSpeicher &r1, TFunktionSpeicher &r2)
{
    if (nr < 1 || nr > RaumbeispielAnzahl)
        return;
    const TRaumbeispielDaten &d = Raumbeispieldaten[std::size_t(nr - 1)];
    const TRaumbeispielAussehen &a = Raumbeispielaussehen[std::size_t(nr - 1)];
    // The view number must lie within 1 to 11; it comes from the table above and is not checked
    // here.
    const TRaumansichtVariante &w = Raumansichtvarianten[std::size_t(a.ansicht - 1)];
    const int art = RaumbeispielArt(nr);

    // Box colours and view are passed on without r1 and r2: they are handed over by scheme number
    // and by kind, separately from the records.
    SetzeWuerfelfarben(a.wuerfel);
    // Labels and switches come from the shared variant, angles, magnification and rotation from
    // the preset's own row. Preset 43 names variant 10, so it gets the labels x, y, z, no grids,
    // the other five switches on, and its own angles 294 and 52 with magnification 409.
    SetzeRaumansicht(art, QString::fromUtf8(w.achseX), QString::fromUtf8(w.achseY),
                     QString::fromUtf8(w.achseZ), w.gitterXZ, w.gitterYZ, w.gitterXY, w.achsen,
                     w.zahlen, w.wuerfel, w.flaechen, w.farbig, a.winkelX, a.winkelZ, a.lupe,
                     a.rotiert, a.drehcode);
    // Option 0 means that no colour option is applied. The call receives both records and stands
    // before the assignments below, so where both set the same field the values of the table win.
    if (a.option != 0)
        SetzeFarboption(a.option, r1, r2);

    // Record 1: x and y term, range or start, parameters, style and colours.
    r1.Gleichung = QString::fromUtf8(d.x);
    // Zustand holds the y term in the first record but the caption in the second.
    r1.Zustand = QString::fromUtf8(d.y);
    // Curves and surfaces have a parameter range, sequences and attractors a starting point. The
    // range is stored as given, even when it descends: preset 1 gives Tvon = 12.566371 and Tbis =
    // 0.
    if (art == raParameter || art == raOberflaechen) {
        r1.Tvon = d.von;
        r1.Tbis = d.bis;
    } else {
        // The starting point reuses fields of other meaning: x goes to Xvon, y to yvon and z to
        // Tvon, which is the start of the range for the other kinds. Preset 45 with the start {1,
        // 1, 29} gives Xvon = 1, yvon = 1 and Tvon = 29, with Modus = 30 and Tstep = 0.003.
        r1.Xvon = d.start[0];
        r1.yvon = d.start[1];
        r1.Tvon = d.start[2];
        // Modus takes the leading steps and is a different field from mode, which takes the number
        // of steps.
        r1.Modus = d.vorlauf;
        // Sequences have no step width, their rows give no h, and so Tstep keeps its value for
        // them.
        if (art == raAttraktoren)
            r1.Tstep = d.h;
    }
    // For a surface this is the number of steps in u; the steps in v go to the same field of the
    // second record.
    r1.mode = d.schritte;
    // The seven values belong to the letters a to g of the terms, in that order. The field names
    // do not show this: abis, bbis and cbis hold d, e and f, not the ends of ranges, and cstep
    // holds g. Preset 5 with {70, 30, 7, 2, 0, 0, 0} gives a = 70, b = 30, c = 7 and d = 2, so
    // abis becomes 2.
    r1.avon = d.parameter[0];
    r1.bvon = d.parameter[1];
    r1.cvon = d.parameter[2];
    r1.abis = d.parameter[3];
    r1.bbis = d.parameter[4];
    r1.cbis = d.parameter[5];
    r1.cstep = d.parameter[6];
    // Staerke, checked and id have different meanings in the two records: here style, thin drawing
    // and colour mode, in the second record separating plane, a fixed true and gradient colours.
    r1.Staerke = a.stil;
    r1.checked = a.duenn;
    r1.id = a.farbmodus;
    // Preset 2 leaves the formula open: applied directly after preset 12 it keeps the value 5,
    // directly after preset 1 the value 1.
    if (a.formel != kBleibt)
        r1.TrackbarFposition = a.formel;
    // The order must match the colour column of the table. The fourth colour belongs to the second
    // record, so r2 is already written to here. Each entry is tested on its own: preset 2 sets the
    // first two colours and leaves Farbe3 and r2.Farbe as they were.
    TColor *const farben[4] = {&r1.Farbe, &r1.Farbe2, &r1.Farbe3, &r2.Farbe};
    for (std::size_t k = 0; k < 4; ++k)
        if (a.farben[k] != kBleibt)
            *farben[k] = a.farben[k];

    // Record 2: z term, v range of a surface, box, plane, gradient colours, caption.
    r2.Gleichung = QString::fromUtf8(d.z);
    // Only surfaces have a second parameter. Rows of the other kinds give no v values, and without
    // this test their defaults would overwrite the fields. Preset 20 gives avon = 0, abis =
    // 6.283185307179586 and mode = 100, while r1.mode holds its 20 steps in u.
    if (art == raOberflaechen) {
        r2.avon = d.vvon;
        r2.abis = d.vbis;
        r2.mode = d.vschritte;
    }
    // Lower and upper bound for x, y and z in turn, with the z bounds in Tvon and Tbis. The sides
    // may differ in length: preset 16 spans 3 in x and y but 15 in z, from -1 to 14.
    r2.Xvon = d.box[0];
    r2.Xbis = d.box[1];
    r2.yvon = d.box[2];
    r2.ybis = d.box[3];
    r2.Tvon = d.box[4];
    r2.Tbis = d.box[5];
    // The surfaces and preset 44 give no separating plane, so the one set before stays.
    if (a.ebene != kBleibt)
        r2.Staerke = a.ebene;
    // Preset 3 leaves the gradient colours as they were.
    if (a.verlauf != kBleibt)
        r2.id = a.verlauf;
    // The finished text is stored, not the preset number. UebersetzeRaumbeispieltitel finds the
    // preset again by this exact text, so both must go on using the same title function.
    r2.Zustand = RaumbeispielTitel(nr);
    r2.checked = true;
}

// Applies preset nr to the module's own records, choosing the pair from the kind of the preset.
// Records of the other kinds are not passed on and keep their objects.
void SetzeRaumbeispiel(int nr)
{
    // Tested before the kind is asked for, because RaumbeispielArt assigns a kind to numbers
    // outside the table too.
    if (nr < 1 || nr > RaumbeispielAnzahl)
        return;
    const int index = RaumRecordIndex(RaumbeispielArt(nr));
    // The two records of a kind lie next to each other, the second directly after the first.
    SetzeRaumbeispiel(nr, Raumfunktionen[index], Raumfunktionen[index + 1]);
}
