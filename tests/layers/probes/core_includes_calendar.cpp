// A source of the window layer that reaches into the calendar.
#include "platform/zwin.h"
#include "calendar/calendar.h"
