#pragma once

#include <QPixmap>
#include <QString>

// The pictures of the main window and its dialogs, drawn by tools/make_icons (run it to change
// them).
//
// Image buttons have three pictures, in image-list order:
//   menu bar, 48 high and as wide as the item; the selected picture fills the item with the
//   selected colour so that it joins the caption and strips below it:
//     acts (mn0im1, 71)       overview (mn1im11, 71)  valuesheets (mn1im21, 61)
//     buildingsheets (mn1im31, 61)  landsheet (mn1im41, 61)  tax (mn1im51, 61)
//     closeact (mn1im8, 88)   save (mn2im11, 71)      saveas (mn2im21, 88)
//     print (mn2im31, 61)     preview (mn2im41, 88)   summary (mn2im51, 61)
//     value (mn2im61, 61)     closeform (mn2im81, 88) parties (imCusts, 88)
//     help (Image2, 88)
//   title bar, 32 x 32: messages (imMessages), settings (imSettings), newversion (imNewVer),
//   exit (imExit)
// Single pictures: logo (title bar, 48 x 48), indicator (mn1im<n>2, 15 x 15), modified (pnSave,
// 16 x 16); beside the print settings' choices, 32 x 32 on white: paper_a4, paper_a3, side_one,
// side_two, side_reverse, asset_attached, asset_inside, dest_printer, dest_pdf.
enum class PictureState { Normal, Hover, Pressed };

QPixmap MenuPicture(const QString& name, PictureState state);
QPixmap MenuPicture(const QString& name);
