#pragma once

class VPDocumento;

// Draws one mark of a play slip with its top-left corner at (x, y), in twips: shapes 0 to 3
// are a square, a rectangle, an ellipse and a circle in the document's pen and brush, growing
// with the size 0 to 6; shapes 4 to 9 print a symbol ("X", "*", a diamond, a snowflake, "=",
// "+") in the brush colour. A shape outside 0 to 9 draws nothing; a size outside 0 to 6 draws
// no figure and prints a symbol in the font size in force. The print position, font and text
// colour are left as they were.
void VPDisegnaMarcatura(VPDocumento &vp, int forma, int dimensione, float x, float y);
