// A source of the window layer that reaches into the calendar.
#include "calendar/calendar.h"
#include "platform/zwin.h"
