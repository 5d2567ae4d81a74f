// The marker line a heading draws in the cell area while a column or row is
// resized or a column is dragged: an inverted focus rectangle, so drawing it a
// second time removes it. An empty rectangle is no marker.
#pragma once

#include "platform/base/Geometry.h"

class CWnd;

// Removes the marker drawn at *marker (if any) and draws it at next.
void VekMoveMarker(CWnd* cellArea, RECT* marker, const RECT& next);
// Removes the marker drawn at *marker (if any); *marker becomes empty.
void VekEraseMarker(CWnd* cellArea, RECT* marker);
