// Test helpers for data sources: store a text or number, read a cell back as text.
#pragma once

#include <string>

class CVekDataSource;

void PutText(CVekDataSource& ds, int col, long row, const char* text);
void PutNumber(CVekDataSource& ds, int col, long row, double value);
// The stored text; "-" when nothing is stored, "" for a record without text.
std::string ReadText(CVekDataSource& ds, int col, long row);
// Column col of rows first … last, joined with spaces.
std::string ReadColumn(CVekDataSource& ds, int col, long first, long last);
