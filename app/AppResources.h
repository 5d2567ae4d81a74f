// The application's resources: strings, menus 128 and 129, accelerators 128,
// toolbar 128, the About box (dialog 100) and bitmaps 154 and 155.
#pragma once

// Registers every resource; calling it again changes nothing.
void RegisterZorvelResources();
