#pragma once
// The faces the program carries with it. Whatever face a caller asks for,
// the window and the printers draw with one of these, so that character
// widths are the same on every machine.
#include "platform/canvas.h"

inline constexpr const char* kFaceFormFixed = "DejaVu Sans Mono";
inline constexpr const char* kFaceFormVariable = "DejaVu Sans";
inline constexpr const char* kFaceReport = "Liberation Mono";  // the width of Courier New
inline constexpr const char* kFacePrintedForm = "Liberation Sans";

// The carried face that draws `font`: a carried face as asked; the printer
// faces the reports name (Courier New and its low-resolution cousins) as
// Liberation Mono; Arial and Helvetica as Liberation Sans; any other face
// by its pitch.
const char* CarriedFace(const CFontSpec& font);
