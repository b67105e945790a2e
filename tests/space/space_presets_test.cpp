/*
 * Checks the 52 space presets against tables typed in as text. Zellen cuts a table row into cells,
 * and Zahl, Ohne and Titel turn cells into numbers, terms and captions. From these the main test
 * builds two expected records on top of sentinel values, runs the preset on equal copies and
 * compares whole records, then compares the view that the preset leaves in the global
 * Plot3dSpeicher2. The other tests cover preset numbers out of range, captions by language and the
 * parsing of the terms. The language is global state, so the fixture saves it before a test and
 * puts it back afterwards.
 */
#include "space_test_support.h"

#include "shell/settings_record.h"
#include "shell/text_table.h"
#include "space/space_presets.h"
#include "space/space_view.h"
#include "platform/core/numbers.h"

#include <QRegularExpression>
#include <QStringList>

#include <memory>
#include <numbers>

namespace {

// The examples as published in the program's documentation, one table row per line, kept
// verbatim (unicode minus, pi, dashes) and read here by a parser of their own, so that the
// data table of the program is checked against an independent reading.
const char *const kTermzeilen[] = {
    R"x(| 1 | S1312 | "a* (1 + cos(t))" | "a*sin(t)" | "2*a*sin(t/2)" | 12.566371 → 0, 1000 | a = 2 | −2..6; −4..4; −4..4 |)x",
    R"x(| 2 | S579 | "1-2*t" | "-2+4*t" | "-3+6*t" | 1 → 0, 1000 | a = 2 | −3..3; −3..3; −3..3 |)x",
    R"x(| 3 | S88 | "0" | "t" | "t^2" | 2 → −2, 1000 | all 0 | −5..5; −5..5; −5..5 |)x",
    R"x(| 4 | S1311 | "sin(t)+2*sin(2*t)" | "cos(t)-2*cos(2*t)" | "-sin(3*t)" | 6.2831853 → 0, 1000 | all 0 | −3..3; −3..3; −3..3 |)x",
    R"x(| 5 | S1330 + " 1" + S1376 | "(a+b*cos(c*t))*cos(d*t)" | "(a+b*cos(c*t))*sin(d*t)" | "b*sin(c*t)" | 2π → 0, 1000 | a = 70, b = 30, c = 7, d = 2 | −100..100; −100..100; −100..100 |)x",
    R"x(| 6 | S1330 + " 2" + S1376 | "(a+b*cos(c*t))*cos(d*t)" | "(a+b*cos(c*t))*sin(d*t)" | "b*sin(c*t)" | 2π → 0, 1000 | a = 70, b = 30, c = 15, d = 2 | −100..100; −100..100; −100..100 |)x",
    R"x(| 7 | S1062 | "sin(2*Pi*t)*exp(-0,1*t)" | "cos(2*Pi*t)*exp(-0,1*t)" | "2*t*exp(-0,1*t)" | 50 → 0, 3000 | all 0 | −1..1; −1..1; −1..8 |)x",
    R"x(| 8 | S1314 | "b*cos(t)/sqrt(a^2*t^2+1)" | "b*sin(t)/sqrt(a^2*t^2+1)" | "-a*b*t/sqrt(a^2*t^2+1)" | 12π → −12π, 1000 | a = 0.1, b = 4 | −5..5; −5..5; −5..5 |)x",
    R"x(| 9 | S1316 | "a*cos(b*t)" | "a*sin(b*t)" | "c*t" | −4π → 4π, 1000 | a = 2.5, b = 3, c = 0.4 | −5..5; −5..5; −5..5 |)x",
    R"x(| 10 | S1050 + " 1" | "a*cos(b*t+e)" | "a*cos(c*t+f)" | "a*cos(d*t+f)" | 2π → 0, 1000 | a = 50, b = 1, c = 2, d = 1, f = π/2 | −100..100; −100..100; −100..100 |)x",
    R"x(| 11 | S1050 + " 2" | "a*cos(b*t+e)" | "a*cos(c*t+f)" | "a*cos(d*t+f)" | 2π → 0, 1000 | a = 50, b = 3, c = 5, d = 2, f = π/2 | −100..100; −100..100; −100..100 |)x",
    R"x(| 12 | S1050 + " 3" | "a*t*sin(b*t)" | "a*t*sin(c*t+e)" | "a*t*sin(d*t+f)" | 322 → 0, 10000 | a = 0.09, b = 1.33, c = 1.35, d = 1.31, e = π/4, f = π | −30..30; −30..30; −30..30 |)x",
    R"x(| 13 | S1326 | "2+0*u-3*v" | "-2+0*u+4*v" | "1+5*u+0*v" | u 0 → 1, 40; v 0 → 1, 40 | all 0 | −4..4; −4..4; −1..7 |)x",
    R"x(| 14 | S25 | "u*sin(v)" | "u*cos(v)" | "u^2" | u 0 → 2, 30; v 0 → 2π, 60 | all 0 | −3..3; −3..3; −1..5 |)x",
    R"x(| 15 | S24 | "[u^2] *sin(v)" | "u" | "[u^2] *cos(v)" | u −2 → 2, 40; v 0 → 2π, 60 | all 0 | −4..4; −4..4; −4..4 |)x",
    R"x(| 16 | S1377 | "u" | "v" | " 1/(u^2+v^2)" | u −1.5 → 1.5, 30; v −1.5 → 1.5, 30 | all 0 | −1.5..1.5; −1.5..1.5; −1..14 |)x",
    R"x(| 17 | S1330 | "(a+b*cos(v))*cos(u)" | "(a+b*cos(v))*sin(u)" | "b*sin(v)" | u 0 → 2π, 50; v 0 → 2π, 25 | a = 20, b = 10 | −30..30; −30..30; −30..30 |)x",
    R"x(| 18 | S1329 | "a*cos(u)*cos(v)" | "b*cos(u)*sin(v)" | "c*sin(u)" | u 0 → 2π, 60; v 0 → π, 30 | a = 20, b = 20, c = 30 | −30..30; −30..30; −30..30 |)x",
    R"x(| 19 | S1331 | "b*(1-sin(u))*cos(u)+(d-cos(u))*cos(v)*(2*exp(-(u/2-Pi)^2)-1)" | "(d-cos(u))*sin(v)" | "c*sin(u)+1/2*(d-cos(u))*sin(u)*cos(v)*exp(-(u-3*Pi/2)^2)" | u 0 → 2π, 60; v 0 → 2π, 30 | b = 2, c = 5, d = 1.9 | −6..6; −6..6; −6..6 |)x",
    R"x(| 20 | S1336 | "cos(v)*(1+u/2*cos(v/2))" | "sin(v)*(1+u/2*cos(v/2))" | "u/2*sin(v/2)" | u −1 → 1, 20; v 0 → 2π, 100 | all 0 | −1.5..1.5; −1.5..1.5; −0.8..0.8 |)x",
    R"x(| 21 | S1332 | "exp(f*u)*(d+a*cos(v))*cos(c*u)" | "g*exp(f*u)*(d+a*cos(v))*sin(c*u)" | "exp(f*u)*(e+b*sin(v))" | u −20 → 1, 150; v 0 → 2π, 40 | a = 1, b = 0.6, c = 1, d = 1, f = 0.18, g = 1 | −2..2; −2..2; −2..2 |)x",
    R"x(| 22 | "Pseudoheliceras subcatenatum" | "exp(f*u)*(d+a*cos(v))*cos(c*u)" | "g*exp(f*u)*(d+a*cos(v))*sin(c*u)" | "exp(f*u)*(e+b*sin(v))" | u −50 → −1, 250; v 0 → 2π, 30 | a = 1.6, b = 1.6, c = 1, d = 1.5, e = −7, f = 0.075, g = 1 | −4..4; −4..4; −8..0 |)x",
    R"x(| 23 | "Bellerophina" | "exp(f*u)*(d+a*cos(v))*cos(c*u)" | "g*exp(f*u)*(d+a*cos(v))*sin(c*u)" | "exp(f*u)*(e+b*sin(v))" | u −1 → −20, 200; v 0 → 2π, 50 | a = 0.85, b = 1.2, c = 1, d = 0.75, f = 0.06, g = 1 | −1.5..1.5; −1.5..1.5; −1.5..1.5 |)x",
    R"x(| 24 | "Mya arenaria" | "exp(f*u)*(d+a*cos(v))*cos(c*u)" | "g*exp(f*u)*(d+a*cos(v))*sin(c*u)" | "exp(f*u)*(e+b*sin(v))" | u 0.52 → −1, 70; v 0 → 2π, 50 | a = 0.85, b = 1.6, c = 3, d = 0.9, e = 0.2, f = 2.5, g = −1 | −6..6; −9..3; −5.5..6.5 |)x",
    R"x(| 25 | "Turitella" | "exp(f*u)*(d+a*cos(v))*cos(c*u)" | "g*exp(f*u)*(d+a*cos(v))*sin(c*u)" | "exp(f*u)*(e+b*sin(v))" | u −50 → 1, 200; v 0 → 2π, 30 | a = 0.7, b = 0.7, c = 1.2, d = 0.1, e = −4.5, f = 0.04, g = 1 | −2.5..2.5; −2.5..2.5; −5.5..−0.5 |)x",
    R"x(| 26 | "Astroceras" | "exp(f*u)*(d+a*cos(v))*cos(c*u)" | "g*exp(f*u)*(d+a*cos(v))*sin(c*u)" | "exp(f*u)*(e+b*sin(v))" | u −50 → 1, 300; v 0 → 2π, 30 | a = 1.25, b = 1.25, c = 1, d = 3.5, f = 0.12, g = 1 | −3.5..5; −4..4.5; −4.5..4 |)x",
    R"x(| 27 | "Euhoplites" | "exp(f*u)*(d+a*cos(v))*cos(c*u)" | "g*exp(f*u)*(d+a*cos(v))*sin(c*u)" | "exp(f*u)*(e+b*sin(v))" | u −50 → 1, 350; v 0 → 2π, 30 | a = 0.6, b = 0.4, c = 1, d = 0.9, f = 0.1626, g = 1 | −1.5..1.5; −1.5..1.5; −1.5..1.5 |)x",
    R"x(| 28 | "Natica stellata" | "exp(f*u)*(d+a*cos(v))*cos(c*u)" | "g*exp(f*u)*(d+a*cos(v))*sin(c*u)" | "exp(f*u)*(e+b*sin(v))" | u −50 → 1, 300; v 0 → 2π, 40 | a = 2.6, b = 2.4, c = 1, d = 1.25, e = −2.8, f = 0.18, g = 1 | −2.5..4.5; −3..4; −6.5..0.5 |)x",
    R"x(| 29 | S1338 + " 1" + S1362; language 2: S1362 + " " + S1338 + " 1" | "sin(a*y)-z*cos(b*x)" | "z*sin(c*x)-cos(d*y)" | "sin(x)" | (1, 1, 1); 12; 20000 | a = 2.24, b = 0.43, c = −0.65, d = −2.43 | −3..3; −3..3; −1.5..1.5 |)x",
    R"x(| 30 | S1338 + " 2" + S1362; language 2: S1362 + " " + S1338 + " 2" | "sin(a*y)-z*cos(b*x)" | "z*sin(c*x)-cos(d*y)" | "sin(x)" | (1, 1, 1); 80; 20000 | a = −0.759494, b = 2.449367, c = 1.253165, d = 1.5 | −0.3..0.9; −1.1..0.1; −0.5..0.7 |)x",
    R"x(| 31 | S1340 + S1362; language 2: S1362 + " " + S1340 | "a+y-y*z" | "b+z-x*z" | "c+x-x*y" | (0, 0, 0); 100; 20000 | a = 1.586, b = 1.124, c = 0.281 | −0.3..2.7; −1..2; −0.6..2.4 |)x",
    R"x(| 32 | S1341 + S1362; language 2: S1362 + " " + S1341 | "a+y-z*(b+y)" | "c+z-x*(d+z)" | "e+x-y*(f+x)" | (1, 1, 1); 80; 20000 | a = −0.237, b = 0.453, c = 0.486, d = 0.616, e = 1.141, f = 0.483 | −2..2; −1..3; −1..3 |)x",
    R"x(| 33 | S1292 + " 1" + S1362; language 2: S1362 + " Лоренца 1" | "x+a*(y-x)*d" | "y+(b*x-y-z*x)*d" | "z+(x*y-c*z)*d" | (1, 1, 1); 80; 20000 | a = 16.29, b = 11.426, c = 4.669, d = 0.058 | −30..30; −30..30; −5..30 |)x",
    R"x(| 34 | S1292 + " 2" + S1362; language 2: S1362 + " Лоренца 2" | "x+(-a*x-y^2-z^2+a*f)*d" | "y+(-y+x*y-b*x*z+g)*d" | "z+(-z+b*x*y+x*z)*d" | (1, 1, 1); 80; 40000 | a = 1.111, b = 1.479, d = 0.135, f = 4.494, g = 0.44 | −4..5; −4..5; −4..5 |)x",
    R"x(| 35 | S1339 + " 1" + S1362; language 2: S1362 + " " + S1339 + " 1" | "sin(a*y)-cos(b*x)" | "sin(c*x)-cos(d*y)" | "e*x-f*x*y" | (0.5, 0.1, 0); 20; 20000 | a = −2, b = −2, c = −2, d = −2, e = 1.5, f = 0.1 | −3..3; −3..3; −3..3 |)x",
    R"x(| 36 | S1339 + " 2" + S1362; language 2: S1362 + " " + S1339 + " 2" | "sin(a*y)-cos(b*x)" | "sin(c*x)-cos(d*y)" | "e*x-f*x*y" | (0.5, 0.1, 0); 20; 20000 | a = 2, b = −2, c = 2, d = −2, e = 1, f = 0.7 | −3..3; −3..3; −3..3 |)x",
    R"x(| 37 | S1342 + S1362; language 2: S1362 + " " + S1342 | "x^2-y^2+a*x+b*y" | "2*x*y-2*x+0,5*y" | "c-x+x*y" | (0.1, 0, 0); 10; 20000 | a = 0.9, b = 0.6013, c = 0.3 | −1.6..0.6; −0.6..1.6; −0.5..1.7 |)x",
    R"x(| 38 | S1366 + S1362; language 2: S1362 + " " + S1366 | "1-y+abs(x)" | "x" | "abs(y)-x" | (−0.11, 0, 0); 10; 20000 | a = 0.5, b = 0.1 | −4..8; −4..8; −4..8 |)x",
    R"x(| 39 | S1343 + S1362; language 2: S1362 + " " + S1343 | "y*(1+sin(a*x))-b*sqrt(abs(x))" | "c-x" | "d+x-x*y" | (0, 0, 0); 100; 20000 | a = 0.7, b = 1.2, c = 0.21, d = 0.2 | −1..0.4; −0.2..1.2; −0.5..0.7 |)x",
    R"x(| 40 | S1344 + S1362; language 2: S1362 + " " + S1344 | "a*x+(1-a)*(1-d*y^2)" | "x" | "x-2*x*y" | (0, 0, 0); 100; 20000 | a = 0.3, d = 2.04 | −0.5..1; −0.5..1; −0.5..1 |)x",
    R"x(| 41 | S1360 | "a*(y-x)" | "x*(b-z)-y" | "x*y-c*z" | (1, 1, 1); 80; 10000; h = 0.01 | a = 10, b = 28, c = 2.667 | −30..30; −30..30; −10..50 |)x",
    R"x(| 42 | S1361 | "-(y+z)" | "x+a*y" | "b+(x-c)*z" | (2, 1, 2); 0; 26000; h = 0.019 | a = 0.1, b = 0.1, c = 13.1 | −30..30; −30..30; −10..50 |)x",
    R"x(| 43 | S1364 | "a*(y-x-(e*x+1/2*(d-e)*(abs(x+1)-abs(x-1))))" | "b*(x-y+z)" | "-c*y" | (0.1, 0.1, 0.1); 30; 15000; h = 0.013 | a = 15.6, b = 1, c = 25.58, d = −1.9 | −3..3; −3..3; −12..12 |)x",
    R"x(| 44 | S1365 | "x-x*y+c*x^2-a*z*x^2" | "-y+x*y" | "-b*z+a*z*x^2" | (1, 1, 1); 600; 16674; h = 0.01 | a = 2.9851, b = 3.003, c = 2 | −0.1..1.4; −0.1..1.4; −0.1..1.4 |)x",
    R"x(| 45 | S1322 + S1362; language 2: S1362 + " " + S1322 | "a*(y-x)" | "(c-a)*x-x*z+c*y" | "x*y-b*z" | (1, 1, 29); 30; 25000; h = 0.003 | a = 35, b = 2.6667, c = 28 | −30..30; −30..30; −10..50 |)x",
    R"x(| 46 | S1323 + S1362; language 2: S1362 + " " + S1323 | "(z-b)*x-d*y" | "d*x+(z-b)*y" | "c+a*z-z^3/3-(x^2+y^2)*(1+e*z)+f*z*x^3" | (0.1, 0, 0); 0; 20000; h = 0.0101 | a = 0.95, b = 0.7, c = 0.6, d = 3.5, e = 0.25, f = 0.1 | −1.6..1.6; −1.6..1.6; −0.7..2.1 |)x",
    R"x(| 47 | S1320 + S1362; language 2: S1362 + " " + S1320 | "x*(4-y)+a*z" | "-y*(1-x^2)" | "-x*(1,5-b*z)-0,05*z" | (1, 1, 0.1); 0; 20000; h = 0.0062 | a = 0.3, b = 1 | −6..7; −1..12; −8..5 |)x",
    R"x(| 48 | S1325 + S1362; language 2: S1362 + " " + S1325 | "a*(y-x)+d*x*z" | "f*y-x*z" | "c*z+x*y-e*x^2" | (0.1, 1, −0.1); 0; 40000; h = 0.001 | a = 40, c = 0.833, d = 0.5, e = 0.65, f = 20 | −70..70; −70..70; −40..100 |)x",
    R"x(| 49 | S1324 + S1362 + " " + S707 + " TSUCS 2" + S1362; language 2: S1362 + " " + S1324 | "a*(y-x)+d*x*z" | "b*x+f*y-x*z" | "c*z+x*y-e*x^2" | (0.349, 0, −0.16); 0; 40000; h = 0.00035 | a = 40, b = 55, c = 1.833, d = 0.16, e = 0.65, f = 20 | −180..180; −180..180; −100..260 |)x",
    R"x(| 50 | S1319 + S1362; language 2: S1362 + " " + S1319 | "-a*x-4*y-4*z-y^2" | "-a*y-4*z-4*x-z^2" | "-a*z-4*x-4*y-x^2" | (1, 0, 0); 0; 30000; h = 0.005 | a = 1.4 | −16..8; −16..8; −16..8 |)x",
    R"x(| 51 | S1321 + S1362; language 2: S1362 + " " + S1321 | "y" | "-x+y*z" | "a-y^2" | (1, 0, 0); 0; 60000; h = 0.004 | a = 1.5 | −5..5; −5..5; −5..5 |)x",
    R"x(| 52 | S1318 + S1362; language 2: S1362 + " " + S1318 | "y" | "z" | "-a*x-b*y-z+c*x^3" | (0.1, 0, 0); 0; 30000; h = 0.009 | a = −5.5, b = 3.5, c = −1 | −12..12; −12..12; −12..12 |)x",
};

// The test reads these rows by cell index, so the order is fixed: 1 box colours, 2 view variant, 3
// and 4 angles, 5 slider, 6 and 7 rotation, 9 four colours, 10 to 13 small numbers of the two
// records, 14 lines or marks, 15 checked. A dash does not mean zero but that the preset must leave
// the field as it found it: row 2 sets the first two colours and keeps the other two.
const char *const kAussehenzeilen[] = {
    R"x(| 1 | 1 | W1 | 294 | 45 | 409 | no | 1 | 2 | $FFFF00, $00FF00, $0080FF; $00FFFF | 2 | 1 | 3 | 1 | lines | no |)x",
    R"x(| 2 | 1 | W1 | 294 | 45 | 409 | yes | 1 | — | $0000FF, $808080, —; — | 3 | — | 3 | 3 | lines | no |)x",
    R"x(| 3 | 1 | W2 | 294 | 45 | 409 | no | 1 | — | $0000FF, $808080, $0080FF; $FFFFFF | 3 | 1 | — | 3 | lines | no |)x",
    R"x(| 4 | 3 | W1 | 294 | 45 | 409 | yes | 1 | 10 | $FF00FF, $FF0080, $FF0000; $FF4040 | 2 | 1 | 4 | 1 | lines | no |)x",
    R"x(| 5 | 2 | W3 | 311 | 45 | 409 | yes | 2 | 9 | $00FFFF, $00FF80, $00FF00; $40FF40 | 2 | 1 | 3 | 1 | lines | no |)x",
    R"x(| 6 | 4 | W3 | 294 | 45 | 409 | yes | 2 | 10 | $FF00FF, $FF0080, $FF0000; $FF4040 | 2 | 1 | 3 | 1 | lines | no |)x",
    R"x(| 7 | 4 | W4 | 294 | 45 | 380 | yes | 1 | 4 | $0000FF, $FF00FF, $D7D700; $FF8080 | 2 | 1 | 3 | 1 | lines | no |)x",
    R"x(| 8 | 1 | W3 | 294 | 45 | 409 | yes | 1 | 3 | $00FFFF, $8000FF, $FF8000; $FFFF00 | 2 | 1 | 3 | 1 | lines | no |)x",
    R"x(| 9 | 1 | W5 | 294 | 45 | 350 | yes | 1 | — | $808080, $3E3E3E, $0080FF; $FFFFFF | 3 | 1 | 3 | 3 | lines | no |)x",
    R"x(| 10 | 4 | W6 | 270 | 270 | 380 | yes | −3 | 10 | $FF00FF, $FF0080, $FF0000; $FF4040 | 2 | 2 | 3 | 1 | lines | no |)x",
    R"x(| 11 | 3 | W7 | 0 | 270 | 380 | yes | −3 | 11 | $FFFF00, $FF8000, $FF0000; $FF4040 | 2 | 1 | 3 | 1 | lines | no |)x",
    R"x(| 12 | 2 | W4 | 294 | 45 | 380 | yes | 1 | 8 | $00FFFF, $0080FF, $0000FF; $4040FF | 2 | 5 | 4 | 1 | lines | yes |)x",
    R"x(| 13 | 1 | W1 | 294 | 45 | 409 | no | 1 | 4 | $0000FF, $FF00FF, $D7D700; $FF8080 | 1 | 2 | 3 | — | lines | yes |)x",
    R"x(| 14 | 1 | W2 | 270 | 0 | 409 | yes | 1 | — | $8000FF, $FF00FF, $FF8000; $FF8080 | 2 | 2 | 3 | — | lines | yes |)x",
    R"x(| 15 | 1 | W2 | 270 | 0 | 409 | yes | −1 | — | $8000FF, $FF00FF, $FF8000; $FF8080 | 2 | 2 | 3 | — | lines | yes |)x",
    R"x(| 16 | 4 | W3 | 294 | 160 | 409 | yes | 1 | 4 | $0000FF, $FF00FF, $D7D700; $FF8080 | 3 | 6 | 4 | — | lines | yes |)x",
    R"x(| 17 | 4 | W3 | 305 | 45 | 409 | yes | 1 | 5 | $8000FF, $FF00FF, $FF8000; $FF8080 | 3 | 5 | 3 | — | lines | yes |)x",
    R"x(| 18 | 3 | W3 | 294 | 45 | 409 | yes | 1 | — | $00FFFF, $80FF00, $FF8000; $FF8080 | 2 | 3 | 4 | — | lines | yes |)x",
    R"x(| 19 | 3 | W8 | 294 | 45 | 326 | yes | 1 | — | $8000FF, $FF00FF, $FF8000; $FF8080 | 2 | 3 | 3 | — | lines | yes |)x",
    R"x(| 20 | 2 | W8 | 301 | 45 | 307 | yes | 1 | 2 | $FFFF00, $00FF00, $0080FF; $00FFFF | 2 | 5 | 3 | — | lines | yes |)x",
    R"x(| 21 | 2 | W8 | 293 | 100 | 275 | yes | 1 | 9 | $00FFFF, $00FF80, $00FF00; $40FF40 | 2 | 1 | 3 | — | lines | yes |)x",
    R"x(| 22 | 4 | W8 | 294 | 45 | 340 | yes | 1 | — | $8000FF, $FF00FF, $FF8000; $FF8080 | 2 | 2 | 3 | — | lines | yes |)x",
    R"x(| 23 | 1 | W8 | 294 | 45 | 294 | yes | 1 | 7 | $3E3E3E, $808080, $A8A8A8; $D2D2D2 | 2 | 2 | 3 | — | lines | yes |)x",
    R"x(| 24 | 2 | W8 | 294 | 180 | 326 | yes | 1 | 2 | $FFFF00, $00FF00, $0080FF; $00FFFF | 2 | 3 | 3 | — | lines | yes |)x",
    R"x(| 25 | 3 | W8 | 294 | 160 | 326 | yes | 1 | 11 | $FFFF00, $FF8000, $FF0000; $FF4040 | 2 | 4 | 3 | — | lines | yes |)x",
    R"x(| 26 | 2 | W8 | 294 | 160 | 326 | yes | 1 | 2 | $FFFF00, $00FF00, $0080FF; $00FFFF | 2 | 4 | 3 | — | lines | yes |)x",
    R"x(| 27 | 1 | W8 | 294 | 160 | 300 | yes | 1 | 7 | $3E3E3E, $808080, $A8A8A8; $D2D2D2 | 3 | 3 | 2 | — | lines | yes |)x",
    R"x(| 28 | 2 | W8 | 294 | 160 | 326 | yes | 1 | 2 | $FFFF00, $00FF00, $0080FF; $00FFFF | 3 | 5 | 4 | — | lines | yes |)x",
    R"x(| 29 | 1 | W1 | 294 | 45 | 409 | no | 1 | 3 | $00FFFF, $8000FF, $FF8000; $FFFF00 | 2 | 1 | 3 | 1 | marks | yes |)x",
    R"x(| 30 | 4 | W1 | 294 | 26 | 409 | yes | 1 | 4 | $0000FF, $FF00FF, $D7D700; $FF8080 | 2 | 3 | 3 | 1 | marks | yes |)x",
    R"x(| 31 | 4 | W8 | 294 | 26 | 330 | yes | 1 | 4 | $0000FF, $FF00FF, $D7D700; $FF8080 | 2 | 2 | 4 | 1 | marks | yes |)x",
    R"x(| 32 | 2 | W8 | 294 | 26 | 221 | yes | 1 | 2 | $FFFF00, $00FF00, $0080FF; $00FFFF | 2 | 5 | 3 | 1 | marks | yes |)x",
    R"x(| 33 | 2 | W1 | 294 | 135 | 409 | yes | 1 | 2 | $FFFF00, $00FF00, $0080FF; $00FFFF | 2 | 3 | 4 | 1 | marks | yes |)x",
    R"x(| 34 | 2 | W8 | 294 | 26 | 322 | yes | 1 | 8 | $00FFFF, $0080FF, $0000FF; $4040FF | 2 | 3 | 3 | 1 | marks | yes |)x",
    R"x(| 35 | 2 | W8 | 360 | 26 | 361 | yes | −3 | 3 | $00FFFF, $8000FF, $FF8000; $FFFF00 | 2 | 1 | 3 | 1 | marks | yes |)x",
    R"x(| 36 | 2 | W8 | 360 | 26 | 322 | yes | −3 | 8 | $00FFFF, $0080FF, $0000FF; $4040FF | 2 | 1 | 3 | 1 | marks | yes |)x",
    R"x(| 37 | 2 | W4 | 0 | 270 | 386 | yes | −3 | 3 | $00FFFF, $8000FF, $FF8000; $FFFF00 | 2 | 1 | 3 | 1 | marks | yes |)x",
    R"x(| 38 | 4 | W9 | 0 | 90 | 409 | yes | −3 | 3 | $00FFFF, $8000FF, $FF8000; $FFFF00 | 2 | 3 | 3 | 1 | marks | yes |)x",
    R"x(| 39 | 4 | W4 | 0 | 270 | 386 | yes | −3 | 3 | $00FFFF, $8000FF, $FF8000; $FFFF00 | 2 | 1 | 4 | 1 | marks | yes |)x",
    R"x(| 40 | 4 | W4 | 0 | 270 | 386 | yes | −3 | 3 | $00FFFF, $8000FF, $FF8000; $FFFF00 | 2 | 1 | 3 | 1 | marks | yes |)x",
    R"x(| 41 | 1 | W1 | 294 | 45 | 409 | no | 1 | — | $00FFFF, $8000FF, $FF8000; $FFFF00 | 2 | 1 | 3 | 1 | lines | yes |)x",
    R"x(| 42 | 4 | W1 | 294 | 305 | 409 | yes | 1 | 1 | $00FFFF, $FFFF00, $FF00FF; $FF0000 | 2 | 2 | 4 | 1 | lines | yes |)x",
    R"x(| 43 | 3 | W10 | 294 | 52 | 409 | yes | 1 | — | $00FFFF, $8000FF, $FF8000; $FF8080 | 2 | 2 | 3 | 1 | lines | yes |)x",
    R"x(| 44 | 3 | W1 | 294 | 52 | 409 | yes | 1 | — | $00FFFF, $0080FF, $FF8000; $FFFF00 | 2 | 3 | 4 | — | lines | yes |)x",
    R"x(| 45 | 2 | W1 | 294 | 52 | 409 | yes | 1 | 2 | $FFFF00, $00FF00, $0080FF; $0000FF | 2 | 3 | 4 | 1 | lines | yes |)x",
    R"x(| 46 | 3 | W3 | 294 | 52 | 396 | yes | 1 | 3 | $00FFFF, $8000FF, $FF8000; $FFFF00 | 2 | 3 | 3 | 1 | lines | yes |)x",
    R"x(| 47 | 3 | W8 | 294 | 52 | 309 | yes | 1 | 3 | $00FFFF, $8000FF, $FF8000; $FFFF00 | 2 | 3 | 4 | 1 | lines | yes |)x",
    R"x(| 48 | 3 | W8 | 294 | 26 | 290 | yes | 1 | 3 | $00FFFF, $8000FF, $FF8000; $FFFF00 | 2 | 3 | 3 | 1 | lines | yes |)x",
    R"x(| 49 | 3 | W8 | 294 | 52 | 314 | yes | 1 | 8 | $00FFFF, $0080FF, $0000FF; $4040FF | 2 | 3 | 3 | 1 | lines | yes |)x",
    R"x(| 50 | 3 | W8 | 294 | 64 | 346 | yes | 1 | — | $00FFFF, $8000FF, $FF8000; $FFFF00 | 2 | 1 | 3 | 1 | lines | yes |)x",
    R"x(| 51 | 2 | W3 | 294 | 26 | 393 | yes | 1 | 8 | $00FFFF, $0080FF, $0000FF; $4040FF | 2 | 6 | 3 | 1 | lines | yes |)x",
    R"x(| 52 | 2 | W11 | 294 | 52 | 342 | yes | 1 | 2 | $FFFF00, $00FF00, $0080FF; $00FFFF | 2 | 2 | 4 | 1 | lines | yes |)x",
};

// The captions test takes the preset number from cell 0 and the expected caption from cell 3 for
// language 0 or cell 4 for language 1. Spellings such as "Aizwa" are compared literally with the
// joined texts, so a correction here has to go along with one in the text table.
const char *const kNamenzeilen[] = {
    R"x(| 1 | `SetzeRaumbeispielVivianiKurve` | 0 | Viviani-Kurve | Viviani's curve |)x",
    R"x(| 2 | `SetzeRaumbeispielStrecke` | 0 | Strecke | Line segment |)x",
    R"x(| 3 | `SetzeRaumbeispielNormalparabel` | 0 | Normalparabel | Square parabola |)x",
    R"x(| 4 | `SetzeRaumbeispielTrefoilKnoten` | 0 | Trefoil-Knoten | Trefoil knot |)x",
    R"x(| 5 | `SetzeRaumbeispielTorusKnoten1` | 0 | Torus 1-Knoten | Torus 1 knot |)x",
    R"x(| 6 | `SetzeRaumbeispielTorusKnoten2` | 0 | Torus 2-Knoten | Torus 2 knot |)x",
    R"x(| 7 | `SetzeRaumbeispielSpirale` | 0 | Spirale | Spiral |)x",
    R"x(| 8 | `SetzeRaumbeispielSphaerischeSpirale` | 0 | Spherical Spiral | Spherical Spiral |)x",
    R"x(| 9 | `SetzeRaumbeispielHelix` | 0 | Helix | Helix |)x",
    R"x(| 10 | `SetzeRaumbeispielLissajous1` | 0 | Lissajous-Figur 1 | Lissajous curve 1 |)x",
    R"x(| 11 | `SetzeRaumbeispielLissajous2` | 0 | Lissajous-Figur 2 | Lissajous curve 2 |)x",
    R"x(| 12 | `SetzeRaumbeispielLissajous3` | 0 | Lissajous-Figur 3 | Lissajous curve 3 |)x",
    R"x(| 13 | `SetzeRaumbeispielQuadrat` | 1 | Quadrat | Square |)x",
    R"x(| 14 | `SetzeRaumbeispielRotationY` | 1 | Rotationskörper um die y-Achse | Solid of revolution, y-axis |)x",
    R"x(| 15 | `SetzeRaumbeispielRotationX` | 1 | Rotationskörper um die x-Achse | Solid of revolution, x-axis |)x",
    R"x(| 16 | `SetzeRaumbeispielOberflaechenplot` | 1 | Oberflächenplot | Surface plot |)x",
    R"x(| 17 | `SetzeRaumbeispielTorus` | 1 | Torus | Torus |)x",
    R"x(| 18 | `SetzeRaumbeispielEllipsoid` | 1 | Ellipsoid | Ellipsoid |)x",
    R"x(| 19 | `SetzeRaumbeispielKleinscheFlasche` | 1 | Kleinsche Flasche | Klein bottle |)x",
    R"x(| 20 | `SetzeRaumbeispielMoebiusband` | 1 | Möbiusband | Moebius strip |)x",
    R"x(| 21 | `SetzeRaumbeispielNautilus` | 1 | Nautilus | Nautilus |)x",
    R"x(| 22 | `SetzeRaumbeispielPseudoheliceras` | 1 | Pseudoheliceras subcatenatum | Pseudoheliceras subcatenatum |)x",
    R"x(| 23 | `SetzeRaumbeispielBellerophina` | 1 | Bellerophina | Bellerophina |)x",
    R"x(| 24 | `SetzeRaumbeispielMyaArenaria` | 1 | Mya arenaria | Mya arenaria |)x",
    R"x(| 25 | `SetzeRaumbeispielTuritella` | 1 | Turitella | Turitella |)x",
    R"x(| 26 | `SetzeRaumbeispielAstroceras` | 1 | Astroceras | Astroceras |)x",
    R"x(| 27 | `SetzeRaumbeispielEuhoplites` | 1 | Euhoplites | Euhoplites |)x",
    R"x(| 28 | `SetzeRaumbeispielNaticaStellata` | 1 | Natica stellata | Natica stellata |)x",
    R"x(| 29 | `SetzeRaumbeispielPickover1` | 2 | Pickover 1-Attraktor | Pickover 1 attractor |)x",
    R"x(| 30 | `SetzeRaumbeispielPickover2` | 2 | Pickover 2-Attraktor | Pickover 2 attractor |)x",
    R"x(| 31 | `SetzeRaumbeispielPolynomialA` | 2 | Polynomial A-Attraktor | Polynomial A attractor |)x",
    R"x(| 32 | `SetzeRaumbeispielPolynomialB` | 2 | Polynomial B-Attraktor | Polynomial B attractor |)x",
    R"x(| 33 | `SetzeRaumbeispielLorenzFolge1` | 2 | Lorenz 1-Attraktor | Lorenz 1 attractor |)x",
    R"x(| 34 | `SetzeRaumbeispielLorenzFolge2` | 2 | Lorenz 2-Attraktor | Lorenz 2 attractor |)x",
    R"x(| 35 | `SetzeRaumbeispielDeJong1` | 2 | Peter de Jong 1-Attraktor | Peter de Jong 1 attractor |)x",
    R"x(| 36 | `SetzeRaumbeispielDeJong2` | 2 | Peter de Jong 2-Attraktor | Peter de Jong 2 attractor |)x",
    R"x(| 37 | `SetzeRaumbeispielTinkerbell` | 2 | Tinkerbell-Attraktor | Tinkerbell attractor |)x",
    R"x(| 38 | `SetzeRaumbeispielGingerbread` | 2 | Gingerbread Man-Attraktor | Gingerbread Man attractor |)x",
    R"x(| 39 | `SetzeRaumbeispielKakadu` | 2 | Kakadu-Attraktor | Cockatoo attractor |)x",
    R"x(| 40 | `SetzeRaumbeispielKaneko` | 2 | Kaneko-Attraktor | Kaneko attractor |)x",
    R"x(| 41 | `SetzeRaumbeispielLorenz` | 3 | Lorenz-Attraktor | Lorenz system |)x",
    R"x(| 42 | `SetzeRaumbeispielRoessler` | 3 | Rössler-Attraktor | Rössler attractor |)x",
    R"x(| 43 | `SetzeRaumbeispielChua` | 3 | Chua-Attraktor | Chua attractor |)x",
    R"x(| 44 | `SetzeRaumbeispielLotkaVolterra` | 3 | Lotka-Volterra-Attraktor | Lotka-Volterra attractor |)x",
    R"x(| 45 | `SetzeRaumbeispielChen` | 3 | Chen-Attraktor | Chen attractor |)x",
    R"x(| 46 | `SetzeRaumbeispielAizawa` | 3 | Aizwa-Attraktor | Aizwa attractor |)x",
    R"x(| 47 | `SetzeRaumbeispielBouali` | 3 | Bouali-Attraktor | Bouali attractor |)x",
    R"x(| 48 | `SetzeRaumbeispielTSUCS1` | 3 | TSUCS 1-Attraktor | TSUCS 1 attractor |)x",
    R"x(| 49 | `SetzeRaumbeispielDequanLi` | 3 | Dequan Li-Attraktor oder TSUCS 2-Attraktor | Dequan Li attractor or TSUCS 2 attractor |)x",
    R"x(| 50 | `SetzeRaumbeispielHalvorsen` | 3 | Halvorsen-Attraktor | Halvorsen attractor |)x",
    R"x(| 51 | `SetzeRaumbeispielNoseHoover` | 3 | Nose-Hoover-Attraktor | Nose-Hoover attractor |)x",
    R"x(| 52 | `SetzeRaumbeispielArneodo` | 3 | Arneodo-Attraktor | Arneodo attractor |)x",
};

// View variants that the appearance rows refer to by name. W followed by n must stand at index n -
// 1, because the test computes the index from the name. The last cell lists what is switched on; a
// word that is absent is expected to be off, not ignored.
const char *const kAnsichtzeilen[] = {
    R"x(| W1 | "x", "y", "z" | xy grid, axes, numbers, box, faces, coloured |)x",
    R"x(| W2 | empty, "x", "y" | yz grid, axes, numbers, box, faces, coloured |)x",
    R"x(| W3 | "x", "y", "z" | box, faces, coloured |)x",
    R"x(| W4 | "x", "y", "z" | xy grid, axes, numbers, faces, coloured |)x",
    R"x(| W5 | "x", "y", "z" | axes, numbers, faces, coloured |)x",
    R"x(| W6 | "x", "y", "z" | xz grid, axes, faces, coloured |)x",
    R"x(| W7 | "x", "y", "z" | xy grid, axes, faces, coloured |)x",
    R"x(| W8 | "x", "y", "z" | faces, coloured |)x",
    R"x(| W9 | "x", "y", "z" | xy grid, numbers, box, faces, coloured |)x",
    R"x(| W10 | "x", "y", "z" | axes, numbers, box, faces, coloured |)x",
    R"x(| W11 | "x", "y", "z" | axes, faces, coloured |)x",
};

// Splitting "| 1 | x |" at the bars gives an empty piece before the first bar and another after
// the last one. Both are dropped, so cell 0 is the preset number or the variant name. A row must
// therefore start and end with a bar and hold none inside a cell.
QStringList Zellen(const char *zeile)
{
    QStringList zellen = QString::fromUtf8(zeile).split(QLatin1Char('|'));
    zellen.removeFirst();
    zellen.removeLast();
    // Trimming removes the padding next to the bars but not blanks inside quotes, so the term of
    // row 16 keeps its leading blank until Ohne has taken off the quotes.
    for (QString &z : zellen)
        z = z.trimmed();
    return zellen;
}

// This is the long dash for "leave the field alone", a different character from the minus sign
// that Zahl replaces. Cells that may hold it have to be tested here first, since Zahl would report
// it as not a number.
bool IstStrich(const QString &s)
{
    return s == QStringLiteral("—");
}

double Zahl(QString s)
{
    s.replace(QStringLiteral("−"), QStringLiteral("-"));
    // Sign, whole factor and whole divisor are captured separately, and a missing factor or
    // divisor counts as 1. "−12π" gives the factor 12 and a sign, so -12 pi, and "π/2" gives 1 *
    // pi / 2. A fractional factor such as "1.5π" does not match and would be reported below as not
    // a number.
    static const QRegularExpression pi(QStringLiteral("^(-?)(\\d*)π(?:/(\\d+))?$"));
    if (const auto m = pi.match(s); m.hasMatch()) {
        const double k = m.captured(2).isEmpty() ? 1.0 : m.captured(2).toDouble();
        const double d = m.captured(3).isEmpty() ? 1.0 : m.captured(3).toDouble();
        const double v = k * std::numbers::pi / d;
        return m.captured(1).isEmpty() ? v : -v;
    }
    bool ok = false;
    const double v = s.toDouble(&ok);
    EXPECT_TRUE(ok) << s.toStdString();
    return v;
}

// Takes the text between the outer quotes and leaves it otherwise untouched, so blanks that belong
// to a term or a caption survive. A cell without quotes is recorded as a failure but still loses
// its first and last character.
QString Ohne(const QString &inAnfuehrung)
{
    EXPECT_TRUE(inAnfuehrung.startsWith(QLatin1Char('"')) && inAnfuehrung.endsWith(QLatin1Char('"')));
    return inAnfuehrung.mid(1, inAnfuehrung.size() - 2);
}

// "S1330 + \" 1\" + S1376" joined from the text table.
QString Titel(const QString &form)
{
    QString titel;
    // The separator is a plus sign with a blank on both sides. A piece that starts with S is a
    // number in the text table, and a quoted piece is taken literally; since the quote comes
    // first, a literal such as "Spirale" would not be mistaken for a number. The result depends on
    // the language that is active at the time of the call.
    for (const QString &teil : form.split(QStringLiteral(" + "))) {
        if (teil.startsWith(QLatin1Char('S')))
            titel += Sprachtext(teil.mid(1).toInt());
        else
            titel += Ohne(teil);
    }
    return titel;
}

// Sentinel values in every field a preset might write.
void Vorbelegen(TFunktionSpeicher &r, int saat)
{
    // The seed goes into the sentinels so that the two records differ: with seeds 1 and 2 the
    // terms start as "alt1" and "alt2". A value that lands in the wrong record then shows up in
    // the comparison.
    r.Gleichung = QStringLiteral("alt%1").arg(saat);
    r.Zustand = QStringLiteral("zustand%1").arg(saat);
    // A field that a preset begins to write has to be added here if the test is to notice writes
    // that the table does not list. The start value 777.25 plus the seed occurs nowhere in the
    // tables and is exact in binary, so copies compare equal without rounding trouble.
    double *const zahlen[] = {&r.Tvon, &r.Tbis, &r.Tstep, &r.Xvon, &r.Xbis, &r.yvon, &r.ybis,
                              &r.avon, &r.abis, &r.bvon, &r.bbis, &r.cvon, &r.cbis, &r.cstep,
                              &r.xStep, &r.astep, &r.bstep, &r.ystep};
    for (double *z : zahlen)
        *z = 777.25 + saat;
    r.Modus = r.mode = r.id = r.Staerke = r.TrackbarFposition = 91 + saat;
    r.Farbe = 0x010203 + saat;
    r.Farbe2 = 0x040506 + saat;
    r.Farbe3 = 0x070809 + saat;
    r.checked = false;
}

// Keeps the tests independent of each other although they switch the language for the whole
// program. gtest calls TearDown even when an ASSERT has ended the test body early, so the old
// state also returns after a failure.
class RaumBeispiele : public RaumTest
{
protected:
    void SetUp() override
    {
        // The base class sets up first, and the texts, separator and language are saved after
        // that. What TearDown restores is therefore the state the base class has prepared.
        RaumTest::SetUp();
        texte = Sprachtexte;
        trenner = DecimalSeparator();
        sprache = Einstellungen.Sprache;
    }
    void TearDown() override
    {
        // The saved texts are written back directly instead of being loaded again through
        // WaehleSprache. This happens before the base class tears down, in the reverse order of
        // SetUp.
        Sprachtexte = texte;
        SetDecimalSeparator(trenner);
        Einstellungen.Sprache = sprache;
        RaumTest::TearDown();
    }
    // The language is held in two places, the setting and the loaded texts, and both have to
    // change together. Captions depend on both: value 2 changes the order of the words, while the
    // words themselves come from Sprachtexte.
    static void Sprache(int wert)
    {
        Einstellungen.Sprache = wert;
        WaehleSprache(wert);
    }

private:
    // A full copy of the text table by value, so that loading another language into the global
    // array does not touch it.
    std::array<QString, SprachtexteAnzahl> texte;
    QChar trenner;
    std::int32_t sprache = 0;
};

} // namespace

TEST_F(RaumBeispiele, EveryPresetWritesExactlyItsRowAndLeavesTheDashedFieldsAlone)
{
    // The captions among the expected values are joined from the loaded texts, so the language
    // must be fixed before the first row. Language 0 uses the first form of the title cell, the
    // one before "; language 2: ".
    Sprache(0);
    // The loop indexes both tables with nr - 1. These two checks end the test before an index
    // could run past a table that has lost a row.
    ASSERT_EQ(std::size(kTermzeilen), 52u);
    ASSERT_EQ(std::size(kAussehenzeilen), 52u);
    for (int nr = 1; nr <= 52; ++nr) {
        SCOPED_TRACE(nr);
        const QStringList t = Zellen(kTermzeilen[nr - 1]);
        const QStringList a = Zellen(kAussehenzeilen[nr - 1]);
        // The cell counts are asserted because the code below reads fixed indices up to t[7] and
        // a[15]. A failure here ends the whole test, so the presets after the faulty row are not
        // examined in that run.
        ASSERT_EQ(t.size(), 8);
        ASSERT_EQ(a.size(), 16);
        ASSERT_EQ(t[0].toInt(), nr);
        ASSERT_EQ(a[0].toInt(), nr);
        // The kind follows from the number alone: 1 to 12 are curves (0), 13 to 28 surfaces (1),
        // 29 to 40 sequences (2) and 41 to 52 attractors (3). The limits are spelled out here so
        // that RaumbeispielArt is compared with something other than itself.
        const int art = nr <= 12 ? 0 : nr <= 28 ? 1 : nr <= 40 ? 2 : 3;
        EXPECT_EQ(RaumbeispielArt(nr), art);

        TFunktionSpeicher r1, r2;
        Vorbelegen(r1, 1);
        Vorbelegen(r2, 2);
        // The expected records start as copies of the prefilled ones. A field that the row does
        // not mention keeps its sentinel in e1 or e2, so the final comparison also fails when the
        // preset writes a field it should leave alone.
        TFunktionSpeicher e1 = r1, e2 = r2;

        // Terms, ranges, start values, parameters and box.
        e1.Gleichung = Ohne(t[2]);
        // The three terms are spread over the pair: x in Gleichung and y in Zustand of the first
        // record, z in Gleichung of the second. Zustand of the second record is not a term but
        // holds the caption.
        e1.Zustand = Ohne(t[3]);
        e2.Gleichung = Ohne(t[4]);
        QRegularExpressionMatch m;
        if (art == 0) {
            // For "12.566371 → 0, 1000" the captures are 12.566371, 0 and 1000. The start may be
            // larger than the end; the order is kept, because the direction belongs to the preset.
            m = QRegularExpression(QStringLiteral("^(\\S+) → (\\S+), (\\d+)$")).match(t[5]);
            ASSERT_TRUE(m.hasMatch()) << t[5].toStdString();
            e1.Tvon = Zahl(m.captured(1));
            e1.Tbis = Zahl(m.captured(2));
            e1.mode = m.captured(3).toInt();
        } else if (art == 1) {
            // A surface needs two ranges, and the second one goes into the other record: u into
            // Tvon, Tbis and mode of the first, v into avon, abis and mode of the second. Row 17
            // thus expects 50 steps in the first record and 25 in the second.
            m = QRegularExpression(QStringLiteral("^u (\\S+) → (\\S+), (\\d+); v (\\S+) → (\\S+), (\\d+)$")).match(t[5]);
            ASSERT_TRUE(m.hasMatch()) << t[5].toStdString();
            e1.Tvon = Zahl(m.captured(1));
            e1.Tbis = Zahl(m.captured(2));
            e1.mode = m.captured(3).toInt();
            e2.avon = Zahl(m.captured(4));
            e2.abis = Zahl(m.captured(5));
            e2.mode = m.captured(6).toInt();
        } else {
            // Sequences and attractors share one form: start point, leading steps that are not
            // drawn, drawn steps and, for attractors, the step width. Row 41, "(1, 1, 1); 80;
            // 10000; h = 0.01", gives the start point (1, 1, 1), Modus 80, mode 10000 and Tstep
            // 0.01. The z start value is kept in Tvon, next to Xvon and yvon.
            m = QRegularExpression(QStringLiteral("^\\((\\S+), (\\S+), (\\S+)\\); (\\d+); (\\d+)(?:; h = (\\S+))?$")).match(t[5]);
            ASSERT_TRUE(m.hasMatch()) << t[5].toStdString();
            e1.Xvon = Zahl(m.captured(1));
            e1.yvon = Zahl(m.captured(2));
            e1.Tvon = Zahl(m.captured(3));
            e1.Modus = m.captured(4).toInt();
            e1.mode = m.captured(5).toInt();
            // The step width has to be present for attractors and absent for sequences. For a
            // sequence Tstep keeps its sentinel, so a preset that writes it there fails the
            // comparison.
            ASSERT_EQ(art == 3, m.hasCaptured(6));
            if (art == 3)
                e1.Tstep = Zahl(m.captured(6));
        }
        // The position in this array is the position of the letter in "abcdefg": a, b, c are avon,
        // bvon, cvon, then d, e, f are abis, bbis, cbis, and g is cstep. The sentinels are set to
        // 0 first, because a parameter that the row does not name must be written as 0 and not
        // left alone.
        double *const parameter[] = {&e1.avon, &e1.bvon, &e1.cvon, &e1.abis, &e1.bbis, &e1.cbis, &e1.cstep};
        for (double *p : parameter)
            *p = 0;
        // The text "all 0" holds no assignment and would fail the split into name and value, so it
        // is skipped; the zeros are already in place.
        if (t[6] != QStringLiteral("all 0"))
            for (const QString &zuweisung : t[6].split(QStringLiteral(", "))) {
                const QStringList nw = zuweisung.split(QStringLiteral(" = "));
                ASSERT_EQ(nw.size(), 2);
                *parameter[QStringLiteral("abcdefg").indexOf(nw[0])] = Zahl(nw[1]);
            }
        const QStringList box = t[7].split(QStringLiteral("; "));
        ASSERT_EQ(box.size(), 3);
        // The box belongs to the second record, with its z limits in Tvon and Tbis. For surfaces
        // that record also carries the v range, but in avon and abis, so the two do not collide.
        double *const grenzen[] = {&e2.Xvon, &e2.Xbis, &e2.yvon, &e2.ybis, &e2.Tvon, &e2.Tbis};
        for (int k = 0; k < 3; ++k) {
            // Splitting at two dots leaves the decimal points intact: "−1.5..1.5" becomes −1.5 and
            // 1.5.
            const QStringList lohi = box[k].split(QStringLiteral(".."));
            ASSERT_EQ(lohi.size(), 2);
            *grenzen[2 * k] = Zahl(lohi[0]);
            *grenzen[2 * k + 1] = Zahl(lohi[1]);
        }
        // A title without the language 2 part stays in one piece, so index 0 is the right form in
        // both cases.
        const QStringList titel = t[1].split(QStringLiteral("; language 2: "));
        e2.Zustand = Titel(titel[0]);
        e2.checked = true;

        // Appearance.
        const QStringList farben = QString(a[9]).replace(QStringLiteral(";"), QStringLiteral(",")).split(QStringLiteral(", "));
        // The semicolon before the last colour is turned into a comma first, so that one split
        // yields four entries. The first three belong to the first record and the fourth is Farbe
        // of the second.
        ASSERT_EQ(farben.size(), 4);
        TColor *const ziele[] = {&e1.Farbe, &e1.Farbe2, &e1.Farbe3, &e2.Farbe};
        // The dollar sign is cut off and the rest read as hexadecimal, so "$0000FF" becomes 255. A
        // dash leaves the sentinel colour in place.
        for (int k = 0; k < 4; ++k)
            if (!IstStrich(farben[k].trimmed()))
                *ziele[k] = TColor(farben[k].trimmed().mid(1).toInt(nullptr, 16));
        // The first of these four cells holds a number in each row, while the other three may hold
        // a dash and are tested for it. The last of them is a dash for the surfaces 13 to 28,
        // whose second record must therefore keep its old Staerke.
        e1.id = a[10].toInt();
        if (!IstStrich(a[11]))
            e1.TrackbarFposition = a[11].toInt();
        if (!IstStrich(a[12]))
            e2.id = a[12].toInt();
        if (!IstStrich(a[13]))
            e2.Staerke = a[13].toInt();
        // Despite its name, Staerke of the first record does not hold a width here: 1 stands for
        // marks and 0 for connected lines.
        e1.Staerke = a[14] == QStringLiteral("marks") ? 1 : 0;
        e1.checked = a[15] == QStringLiteral("yes");

        TPlot3DSpeicher erwartet = Plot3dSpeicher2;
        Plot3dSpeicher2 = erwartet;
        // The box colours are stored in the global Plot3dSpeicher2, so the expected ones are
        // produced there and copied out before the preset writes to the same place. Of this copy
        // the two colour fields are compared further down.
        SetzeWuerfelfarben(a[1].toInt());
        erwartet = Plot3dSpeicher2;

        SetzeRaumbeispiel(nr, r1, r2);
        // The record comparison below only says that something differs. These fields are compared
        // one by one beforehand so that a failure prints both values.
        EXPECT_EQ(r1.Gleichung, e1.Gleichung);
        EXPECT_EQ(r2.Gleichung, e2.Gleichung);
        EXPECT_EQ(r2.Zustand, e2.Zustand);
        EXPECT_EQ(r1.mode, e1.mode);
        EXPECT_EQ(r1.Farbe3, e1.Farbe3);
        EXPECT_TRUE(r1 == e1);
        EXPECT_TRUE(r2 == e2);

        // The view: box colours, variant, angles, slider and rotation.
        const TPlot3DSpeicher &p = Plot3dSpeicher2;
        EXPECT_EQ(p.ColorBakGnd, erwartet.ColorBakGnd);
        EXPECT_EQ(p.ColorMesh, erwartet.ColorMesh);
        EXPECT_EQ(p.reserv[0], art);
        // "W10" leads to index 9. The check on the next line makes sure that the row found carries
        // that name, in case the variants are reordered.
        const QStringList w = Zellen(kAnsichtzeilen[a[2].mid(1).toInt() - 1]);
        ASSERT_EQ(w[0], a[2]);
        const QStringList namen = w[1].split(QStringLiteral(", "));
        // The word empty stands without quotes in the table and means an axis without a name; the
        // other names are quoted and go through Ohne. In W2 it is the x name that is empty, while
        // y and z are called "x" and "y".
        const auto Name = [](const QString &n) { return n == QStringLiteral("empty") ? QString() : Ohne(n); };
        EXPECT_EQ(p.AxNamex, Name(namen[0]));
        EXPECT_EQ(p.AxNamey, Name(namen[1]));
        EXPECT_EQ(p.Axnamez, Name(namen[2]));
        const QStringList an = w[2].split(QStringLiteral(", "));
        // The field names do not tell what these switches do; the words of the table do. The xz
        // grid, for example, is GrossesGitter3ddown, the axes are Skaliert3Dchecked and the
        // numbers are OhneGitter3Ddown. Entries are compared as whole strings, so a spelling
        // changed in one place alone makes the switch look off.
        EXPECT_EQ(p.GrossesGitter3ddown, an.contains(QStringLiteral("xz grid")));
        EXPECT_EQ(p.KleinesGitter3Ddown, an.contains(QStringLiteral("yz grid")));
        EXPECT_EQ(p.NormalesGitter3Ddown, an.contains(QStringLiteral("xy grid")));
        EXPECT_EQ(p.Skaliert3Dchecked, an.contains(QStringLiteral("axes")));
        EXPECT_EQ(p.OhneGitter3Ddown, an.contains(QStringLiteral("numbers")));
        EXPECT_EQ(p.würfel3Dchecked, an.contains(QStringLiteral("box")));
        EXPECT_EQ(p.farbig3dchecked, an.contains(QStringLiteral("faces")));
        EXPECT_EQ(p.Isometric, an.contains(QStringLiteral("coloured")));
        EXPECT_EQ(p.ViewAngleX, Zahl(a[3]));
        EXPECT_EQ(p.ViewAngleZ, Zahl(a[4]));
        EXPECT_EQ(p.Trackbarvposition, a[5].toInt());
        EXPECT_EQ(p.Rot3DBdown, a[6] == QStringLiteral("yes"));
        // The cell may hold a typographic minus, as in "−3", which toInt would not read. It is
        // therefore parsed by Zahl and then cut to a whole number.
        EXPECT_EQ(p.rotzahl, int(Zahl(a[7])));

        // The kind's own pair of the document.
        const int index = RaumRecordIndex(art);
        // The call without records writes into the global pair that belongs to the preset's kind.
        // One field of each record is enough to show that the right pair was hit, since the
        // contents have been compared in full above.
        SetzeRaumbeispiel(nr);
        EXPECT_EQ(Raumfunktionen[index].Gleichung, e1.Gleichung);
        EXPECT_EQ(Raumfunktionen[index + 1].Zustand, e2.Zustand);
    }
}

TEST_F(RaumBeispiele, NumbersOutsideOneTo52ChangeNothing)
{
    const auto vorher = std::make_unique<TDokument>(Dokument); // too large for the stack
    TFunktionSpeicher r1, r2;
    // 0 and 53 are the direct neighbours of the valid range, and -1 covers negative numbers. Both
    // forms of the call are tried: the given record must stay as constructed and the document must
    // equal the copy taken before.
    for (int nr : {0, 53, -1}) {
        SetzeRaumbeispiel(nr, r1, r2);
        SetzeRaumbeispiel(nr);
    }
    EXPECT_TRUE(r1 == TFunktionSpeicher{});
    EXPECT_TRUE(Dokument == *vorher);
    EXPECT_TRUE(RaumbeispielTitel(53).isEmpty());
}

TEST_F(RaumBeispiele, CaptionsJoinTheTextsOfTheActiveLanguage)
{
    // The index 3 + sprache picks the German column for language 0 and the English one for
    // language 1, so the language numbers and the order of these two columns belong together.
    for (int sprache : {0, 1}) {
        Sprache(sprache);
        for (const char *zeile : kNamenzeilen) {
            const QStringList z = Zellen(zeile);
            SCOPED_TRACE(z[0].toStdString());
            EXPECT_EQ(RaumbeispielTitel(z[0].toInt()).toStdString(), z[3 + sprache].toStdString());
        }
    }
    // Language value 2 puts the word for attractor first (texts of the German list).
    Sprache(2);
    // Preset 31 without language 2 reads text 1340 and then 1362; here the two change places and a
    // blank goes between them. Preset 33 uses a literal in place of its text number, and preset 49
    // drops the second name. Preset 1 has no special form and keeps its caption.
    EXPECT_EQ(RaumbeispielTitel(31), Sprachtext(1362) + QStringLiteral(" ") + Sprachtext(1340));
    EXPECT_EQ(RaumbeispielTitel(33), Sprachtext(1362) + QStringLiteral(" Лоренца 1"));
    EXPECT_EQ(RaumbeispielTitel(49), Sprachtext(1362) + QStringLiteral(" ") + Sprachtext(1324));
    EXPECT_EQ(RaumbeispielTitel(1), Sprachtext(1312));
    for (const char *zeile : kTermzeilen) {
        const QStringList z = Zellen(zeile);
        // For a row with a language 2 form the last piece is that form. Without one the split
        // yields a single piece, so the last is also the first and the ordinary form applies.
        const QStringList formen = z[1].split(QStringLiteral("; language 2: "));
        EXPECT_EQ(RaumbeispielTitel(z[0].toInt()), Titel(formen.last())) << z[0].toStdString();
    }
}

TEST_F(RaumBeispiele, EveryPresetsTermsParseInItsKind)
{
    // Blanks (16) and decimal commas (7, 37, 47) included.
    for (int nr = 1; nr <= 52; ++nr) {
        // The kind is switched before its preset is written and parsed, because the terms use
        // different variables: t for curves, u and v for surfaces, x, y and z for sequences and
        // attractors. The index passed on is that of the first record of the pair.
        Art(RaumbeispielArt(nr));
        SetzeRaumbeispiel(nr);
        EXPECT_TRUE(AnalysiereRaumfunktion(RaumRecordIndex(RaumbeispielArt(nr)))) << nr;
    }
}

TEST_F(RaumBeispiele, TheLastExampleIsTheArneodoAttractor)
{
    // Two terms of the last preset are written out as literals here, so this check does not depend
    // on the tables or on the functions that read them.
    TFunktionSpeicher a1, a2;
    SetzeRaumbeispiel(52, a1, a2);
    EXPECT_EQ(a1.Gleichung, QStringLiteral("y"));
    EXPECT_EQ(a2.Gleichung, QStringLiteral("-a*x-b*y-z+c*x^3"));
}
