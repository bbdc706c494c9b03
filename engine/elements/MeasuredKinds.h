#pragma once

// Joins the line, help line, point and polygon kinds to the element
// registry by their type names and kind numbers; a second call does
// nothing.
void RegisterMeasuredKinds();
