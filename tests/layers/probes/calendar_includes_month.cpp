// A calendar source that reaches up into the month layer: must not compile.
#include "calendar/calendar.h"
#include "month/month.h"
