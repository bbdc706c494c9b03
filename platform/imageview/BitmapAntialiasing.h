#pragma once

// Edge softening of bitmaps that have a transparent colour: the alpha plane
// is computed so the bitmap blends into what lies below it.

#include "platform/imageview/IEBitmap.h"

namespace imageview {

// 24-bit pictures. Pixels of the colour (red, green, blue) are transparent.
// First every drawn pixel next to a transparent one or to the border gets
// alpha 0 (neighbours right, left, below, above); then, row by row in place,
// every pixel gets the mean alpha of its 3x3 block (outside counts 0), and
// transparent pixels 0.
void antialiazeRgb24(TIEBitmap &bitmap, int red, int green, int blue);

// 1-bit pictures: every pixel whose bit differs from a neighbour's, and every
// set pixel within 3 pixels of the border, is an edge pixel; the edge pixel
// and its four neighbours are smoothed to the mean alpha of their 3x3 block,
// in the order the four quadrants are scanned from their corners inwards. The
// point list grows as needed, so large pictures lose no edge.
void antialiazeMono(TIEBitmap &bitmap);

} // namespace imageview
