#include "windows/main_window_glyphs.h"

#include "windows/main_window.h"

namespace {

constexpr TGlyphenText Daneben = TGlyphenText::Daneben;

// Buttons that show a picture; a caption beside it only where the button has one of its own
// (the label lists write it). Pictures that change at run time (histogram and point forms,
// colour swatches, the examples of the fractal panel) are painted by their panels.
constexpr TKnopfglyphe kHauptfensterGlyphen[] = {
    // toolbar
    {"SpeedButton14", "folder", Daneben},
    {"SoundButton", "speaker"},
    {"SpeedButton1", "printer"},
    {"SpeedButton2", "picture_export"},
    {"SpeedButton18", "picture_export"},
    // function panel
    {"BitBtn1", "delete_left"},
    {"CheckedButton", "check_mark"},
    {"SpeedButtonyoutube", "video_help"},
    {"SpeedButton259", "gallery"},
    // family parameter: edit and player
    {"BitBtn20", "delete_left"},
    {"Speedvor", "fast_backward"},
    {"SpeedButton233", "backward"},
    {"SpeedButton234", "stop"},
    {"SpeedButton236", "forward"},
    {"Speedzurueck", "fast_forward"},
    // data panel
    {"SpeedButton279", "gallery"},
    {"SpeedButton280", "gallery"},
    {"SpeedButton281", "gallery"},
    {"SplineDButt", "table_window"},
    {"Speedloesch", "red_cross"},
    {"SpeedButton139", "check_mark"},
    {"ButDef", "domain_brackets"},
    {"SpeedButton282", "axes_fit"},
    {"SpeedButton137", "colour_palette"},
    // stochastics panel: fit the axes automatically (toggles)
    {"SpeedButton198", "axes_fit"},
    {"SpeedButton209", "axes_fit"},
    {"SpeedButton210", "axes_fit"},
    {"SpeedButton263", "gallery"},
    {"SpeedButton264", "gallery"},
    {"SpeedButton265", "gallery"},
    // fractal panel: encyclopedia, web help and gallery of each fractal type
    {"SpeedButton273", "encyclopedia"},
    {"SpeedButton274", "question_mark"},
    {"SpeedButton275", "gallery"},
    {"SpeedButton270", "encyclopedia"},
    {"SpeedButton271", "question_mark"},
    {"SpeedButton272", "gallery"},
    {"SpeedButton268", "encyclopedia"},
    {"SpeedButton269", "question_mark"},
    {"SpeedButton267", "gallery"},
    // geometry panels
    {"Ursprungbutton", "move_origin", Daneben},
    {"Kreisbutton", "circle", Daneben},
    {"SpeedZahl", "axis_numbers", Daneben},
    {"FlaechenB2", "surface_patch", Daneben},
    {"WuerfelB2", "cube", Daneben},
};

} // namespace

void RegistriereHauptfensterGlyphen()
{
    SetzeGlyphenBeimZeigen(TForm1::staticMetaObject, kHauptfensterGlyphen);
}

std::span<const TKnopfglyphe> HauptfensterGlyphen()
{
    return kHauptfensterGlyphen;
}
