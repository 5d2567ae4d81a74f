// The pictures of the standard icons (information, question, warning, error and
// the application), drawn in our own look at any size.
#pragma once

#include "platform/base/Geometry.h"

class CDC;

enum class StockIcon { None, Information, Question, Warning, Error, Application };

// The icon a message box style asks for (MB_ICON... bits).
StockIcon IconForMessageBox(unsigned style);
void DrawStockIcon(CDC& dc, StockIcon icon, const CRect& rect);
