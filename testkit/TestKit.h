// The headless test kit in one include: the virtual screen (HeadlessScreen), cell
// addressing for grid controls (GridCells) and the GoogleTest fixture
// (HeadlessTest). Link Zorvel::testkit (pkg-config: zorvel-testkit).
#pragma once

#include "testkit/GridCells.h"
#include "testkit/HeadlessScreen.h"
#include "testkit/HeadlessTest.h"
