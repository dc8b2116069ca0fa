#pragma once
// The windows of information and properties: the help browser (not modal) and the properties
// dialog (modal). Both are created at start with the other windows.

#include "info/egenskabsform.h"
#include "info/informationsform.h"
