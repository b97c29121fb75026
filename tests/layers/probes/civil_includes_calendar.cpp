// A civil source that reaches up into the calendar it lies below.
#include "calendar/calendar.h"
#include "civil/civil.h"
