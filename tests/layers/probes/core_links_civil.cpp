// A window-layer source with the civil days it may link.
#include "civil/civil.h"
#include "platform/core/dos_date.h"
