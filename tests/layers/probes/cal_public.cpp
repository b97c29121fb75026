// A program linked as zarimek-cal is: the public headers it uses.
#include "calendar/calendar.h"
#include "month/month.h"
#include "month/rules.h"
#include "text/cp932.h"
