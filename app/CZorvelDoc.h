// CZorvelDoc: a document without contents; saving writes an empty archive and
// opening reads one.
#pragma once

#include "platform/framework/CDocument.h"

class CZorvelDoc : public CDocument {};
